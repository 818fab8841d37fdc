/*
 * cSystemData is a field record. RegisterFields names the scalar members with the file version
 * each first appeared in, and Read reads those fields and then every value and record list in a
 * fixed order. Read then upgrades older files and pads short lists. Write emits the same sequence
 * without version checks, and Dump mirrors it by member name. FieldChild and FieldExtra turn a
 * name plus an index into a list row or element for the settings pages.
 */
#include "model/system/system_data.h"

#include "model/database/record_lists.h"
#include "record/project_file.h"
#include "text/cp932.h"

namespace mn::model {
// Only the lists need filling here; the scalar members take their defaults from their
// initialisers.
cSystemData::cSystemData() { FillDefaultLists(); }

// The order of the Add calls is the order of the fields in the file. A field is registered only
// from the version named, so a version 190 file yields m_b1UpOnClear (185) but not m_nFont (205)
// or m_bStoryRetry (224).
void cSystemData::RegisterFields(int version, record::cFieldRegistrar& r) {
  if (version >= 185) r.Add(m_b1UpOnClear, "m_b1UpOnClear");
  r.Add(m_n1UpScore, "m_n1UpScore");
  r.Add(m_bHideInPause, "m_bHideInPause");
  r.Add(m_bSymbolImages, "m_bSymbolImages");
  if (version >= 205) r.Add(m_nFont, "m_nFont");
  if (version >= 170) r.Add(m_bEvenSpacing, "m_bEvenSpacing");
  if (version >= 113) r.Add(m_bTestFlowsAlways, "m_bTestFlowsAlways");
  if (version >= 184) r.Add(m_bReplaySave, "m_bReplaySave");
  if (version >= 157) r.Add(m_bTitleImage, "m_bTitleImage");
  r.Add(m_bShareLivesStory, "m_bShareLivesStory");
  if (version >= 191) {
    r.Add(m_bMapOnDeath, "m_bMapOnDeath");
    r.Add(m_bLivesOnMap, "m_bLivesOnMap");
  }
  r.Add(m_nChallengeWorlds, "m_nChallengeWorlds");
  r.Add(m_bAllWorlds, "m_bAllWorlds");
  if (version >= 167) {
    r.Add(m_bStoryHighScore, "m_bStoryHighScore");
    r.Add(m_bStoryTotalScore, "m_bStoryTotalScore");
  }
  if (version >= 188) r.Add(m_bStoryResetVars, "m_bStoryResetVars");
  if (version >= 224) r.Add(m_bStoryRetry, "m_bStoryRetry");
  if (version >= 167) {
    r.Add(m_bChallengeHighScore, "m_bChallengeHighScore");
    r.Add(m_bChallengeTotalScore, "m_bChallengeTotalScore");
  }
  if (version >= 188) r.Add(m_bChallengeResetVars, "m_bChallengeResetVars");
  if (version >= 224) r.Add(m_bChallengeRetry, "m_bChallengeRetry");
  if (version >= 188) r.Add(m_bFreeResetVars, "m_bFreeResetVars");
  if (version >= 192) r.Add(m_bTestResetVars, "m_bTestResetVars");
  if (version >= 187) {
    r.Add(m_nBmpDepth, "m_nBmpDepth");
    r.Add(m_nTransR, "m_nTransR");
    r.Add(m_nTransG, "m_nTransG");
    r.Add(m_nTransB, "m_nTransB");
  }
  if (version >= 214) r.Add(m_bOldAutoScroll, "m_bOldAutoScroll");
  // This slot is registered only for versions 221 through 259; for any other version no field of
  // that name is read or written.
  if (version >= 221 && version <= 259) r.Add(m_nLegacy, "legacy");
  if (version >= 261) r.Add(m_bOldGiantFlyer, "m_bOldGiantFlyer");
  if (version >= 272) r.Add(m_bDeathEffectByCommand, "m_bDeathEffectByCommand");
  if (version >= 287) r.Add(m_bInvincibleEffect, "m_bInvincibleEffect");
  if (version >= 289) r.Add(m_bColourAnime, "m_bColourAnime");
  r.Add(m_strTitle, "m_strTitle");
}

void cSystemData::Read(record::cByteReader& in) {
  const int version = in.Version();
  ReadFields(in);
  ReadFlagList(in, m_abStock, "the stock flags");
  // The reset flags exist only from version 501. Older files leave the list as it was, and Upgrade
  // then assigns kStockCount zeros.
  if (version >= 501) ReadFlagList(in, m_abStockReset, "the stock reset flags");
  record::ReadList(m_listStatus, in);
  ReadIntList(in, m_anLives, "the lives");
  if (version >= 191) ReadIntList(in, m_anInfiniteLives, "the infinite lives");
  if (version >= 186) record::ReadList(m_listRanking, in);
  ReadTextList(in, m_astrTerms, "the terms");
  ReadTextList(in, m_astrSePaths, "the sound-effect paths");
  ReadIntList(in, m_anBgm, "the music rows");
  if (version >= 202) ReadFlagList(in, m_abBgmLoop, "the music loop flags");
  record::ReadList(m_listTitleMenu, in);
  record::ReadList(m_listMapMenu, in);
  record::ReadList(m_listOptionMenu, in);
  record::ReadList(m_listIni, in);
  // The legacy value has no use after reading, so it is zeroed whether or not the file held it.
  m_nLegacy = 0;
  // Upgrade must run before CompleteLists: it inserts into and resizes lists, and the completion
  // then pads whatever is still short.
  if (version < record::g_nCurrentVersion) Upgrade(version);
  CompleteLists();
}

// Every list is written whatever its size or age, in exactly the order Read expects them. A file
// written here therefore holds m_abStockReset, m_anInfiniteLives and m_listRanking, which Read
// only looks for from versions 501, 191 and 186.
void cSystemData::Write(record::cByteWriter& out) const {
  WriteFields(out);
  WriteFlagList(out, m_abStock);
  WriteFlagList(out, m_abStockReset);
  record::WriteList(m_listStatus, out);
  WriteIntList(out, m_anLives);
  WriteIntList(out, m_anInfiniteLives);
  record::WriteList(m_listRanking, out);
  WriteTextList(out, m_astrTerms);
  WriteTextList(out, m_astrSePaths);
  WriteIntList(out, m_anBgm);
  WriteFlagList(out, m_abBgmLoop);
  record::WriteList(m_listTitleMenu, out);
  record::WriteList(m_listMapMenu, out);
  record::WriteList(m_listOptionMenu, out);
  record::WriteList(m_listIni, out);
}

// The fields come first, then each list under its member name, matching the keys FieldChild and
// FieldExtra accept.
record::cDumpNode cSystemData::Dump() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_abStock", DumpValues(m_abStock));
  node.Set("m_abStockReset", DumpValues(m_abStockReset));
  node.Set("m_listStatus", DumpList(m_listStatus));
  node.Set("m_anLives", DumpValues(m_anLives));
  node.Set("m_anInfiniteLives", DumpValues(m_anInfiniteLives));
  node.Set("m_listRanking", DumpList(m_listRanking));
  node.Set("m_astrTerms", DumpValues(m_astrTerms));
  node.Set("m_astrSePaths", DumpValues(m_astrSePaths));
  node.Set("m_anBgm", DumpValues(m_anBgm));
  node.Set("m_abBgmLoop", DumpValues(m_abBgmLoop));
  node.Set("m_listTitleMenu", DumpList(m_listTitleMenu));
  node.Set("m_listMapMenu", DumpList(m_listMapMenu));
  node.Set("m_listOptionMenu", DumpList(m_listOptionMenu));
  node.Set("m_listIni", DumpList(m_listIni));
  return node;
}

namespace {

// Gives a bounds-checked pointer to row index, or nullptr when index is negative or past the end;
// for a five-row list, index 5 gives nullptr.
template <class R>
record::cFieldRecord* Row(record::cCheckedVector<R>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// Only the record lists are reachable here; any other name, or an out-of-range index, gives
// nullptr.
record::cFieldRecord* cSystemData::FieldChild(std::string_view name, int index) {
  if (name == "m_listStatus") return Row(m_listStatus, index);
  if (name == "m_listRanking") return Row(m_listRanking, index);
  if (name == "m_listTitleMenu") return Row(m_listTitleMenu, index);
  if (name == "m_listMapMenu") return Row(m_listMapMenu, index);
  if (name == "m_listOptionMenu") return Row(m_listOptionMenu, index);
  if (name == "m_listIni") return Row(m_listIni, index);
  return nullptr;
}

// The value lists are reached through ListElement; names not listed give an empty cFieldRef.
record::cFieldRef cSystemData::FieldExtra(std::string_view name, int index) {
  if (name == "m_abStock") return ListElement(m_abStock, index);
  if (name == "m_abStockReset") return ListElement(m_abStockReset, index);
  if (name == "m_anLives") return ListElement(m_anLives, index);
  if (name == "m_anInfiniteLives") return ListElement(m_anInfiniteLives, index);
  if (name == "m_astrTerms") return ListElement(m_astrTerms, index);
  if (name == "m_astrSePaths") return ListElement(m_astrSePaths, index);
  if (name == "m_anBgm") return ListElement(m_anBgm, index);
  if (name == "m_abBgmLoop") return ListElement(m_abBgmLoop, index);
  return {};
}

// The result of LoadProjectRecord is not inspected, so the function returns true in every case.
// Any fallback that happens is reported only through warnings.
bool LoadSystemData(cSystemData& system, record::cLoadWarnings& warnings) {
  record::LoadProjectRecord<cSystemData>(system, kSystemDataPath, kDefaultSystemDataPath,
                                         [](cSystemData& s) { s.ApplyDefaults(); }, warnings);
  return true;
}

// On failure SaveRecord is given error to fill in, and its result is returned as is.
bool SaveSystemData(const cSystemData& system, std::string& error) {
  return record::SaveRecord(system, kSystemDataPath, &error);
}

}  // namespace mn::model
