/*
 * Reads, upgrades and writes the project options record. A file holds the registered fields, then
 * from version 120 the three default entries, then for versions 71 to 129 eleven legacy
 * inheritance records that are read and discarded, and finally the nine inheritance flag vectors.
 * Read ends with Upgrade, which inserts and resizes flags so that older vectors match the current
 * group counts. The load functions read into a copy, so a failed read leaves the options as they
 * were.
 */
#include "model/options/project_option.h"

#include "record/project_file.h"
#include "record/record_file.h"

namespace mn::model {
namespace {

// Inheritance settings of versions 71 to 129, stored between the default entries and
// the flag vectors and dropped on reading.
class cLegacyInheritRecord : public record::cFieldRecord {
 public:
  // Each record holds only the values its version registers: m_nValue1 appears from 72 and
  // m_nValue6 from 122. The values are never used after reading.
  void RegisterFields(int version, record::cFieldRegistrar& r) override {
    if (version >= 72) r.Add(m_anValues[0], "m_nValue1");
    r.Add(m_anValues[1], "m_nValue2");
    r.Add(m_anValues[2], "m_nValue3");
    r.Add(m_anValues[3], "m_nValue4");
    r.Add(m_anValues[4], "m_nValue5");
    if (version >= 122) r.Add(m_anValues[5], "m_nValue6");
  }

 private:
  std::int32_t m_anValues[6] = {};
};

constexpr int kLegacyRecords = 11;
constexpr int kGroupCounts[3] = {cEdBlock::kGroupCount, cEdChara::kGroupCount, cEdItem::kGroupCount};

const char* const kStageNames[3] = {"m_nDefPaletteStage[block]", "m_nDefPaletteStage[chara]", "m_nDefPaletteStage[item]"};
const char* const kCommonPlaceNames[3] = {"m_nDefPaletteCommonPlace[block]", "m_nDefPaletteCommonPlace[chara]",
                                          "m_nDefPaletteCommonPlace[item]"};
const char* const kStagePlaceNames[3] = {"m_nDefPaletteStagePlace[block]", "m_nDefPaletteStagePlace[chara]",
                                         "m_nDefPaletteStagePlace[item]"};

// Inserts value at index into the vectors of one kind: 0 for "ステージ", 1 for the two
// placing situations.
void InsertForKind(std::array<cInheritFlags, 9>& vectors, int kind, int size, int index) {
  // Vectors sit at situation * 3 + kind. The new flag is 0 in the stage situation and 1 in both
  // placing situations, the same split DefaultFlags starts from.
  for (int situation = 0; situation < 3; ++situation)
    InsertInheritFlag(vectors[static_cast<std::size_t>(situation * 3 + kind)], size, index,
                      static_cast<std::int8_t>(situation == kSituationStage ? 0 : 1));
}

// Truncates or pads with 0 all three vectors of kind, placing situations included.
void ResizeKind(std::array<cInheritFlags, 9>& vectors, int kind, int size) {
  for (int situation = 0; situation < 3; ++situation)
    vectors[static_cast<std::size_t>(situation * 3 + kind)].resize(static_cast<std::size_t>(size), std::int8_t{0});
}

}  // namespace

cProjectOption::cProjectOption() {
  m_entryDefBlock.m_nGraphicNo = 1;
  m_entryDefChara.m_nGraphicNo = 1;
  m_entryDefItem.m_nGraphicNo = 1;
  // All nine vectors start from the built-in defaults; a file read later replaces those it stores.
  for (int situation = 0; situation < 3; ++situation)
    for (int kind = 0; kind < 3; ++kind) DefInherit(situation, kind) = DefaultFlags(situation, kind);
}

cInheritFlags cProjectOption::DefaultFlags(int situation, int kind) {
  cInheritFlags flags(static_cast<std::size_t>(kGroupCounts[kind]),
                      static_cast<std::int8_t>(situation == kSituationStage ? 0 : 1));
  if (situation == kSituationStage) return flags;
  if (kind == kKindChara) {
    // Groups 4, 5, 33 and 35 are the appearance conditions, facing right, group and carried items
    // in the character labels. For example, common-placed characters get 37 flags, all 1 except
    // these four.
    for (int group : {4, 5, 33, 35}) flags[static_cast<std::size_t>(group)] = 0;
  } else {
    flags[1] = 0;  // appearance conditions of blocks and items
  }
  return flags;
}

void cProjectOption::NormaliseDefaults(const cEntryContext& context) {
  m_entryDefBlock.Normalise(context);
  m_entryDefBlock.ValidateRefs(context.m_palettes);
  m_entryDefChara.Normalise(context);
  m_entryDefChara.ValidateRefs(context.m_palettes);
  m_entryDefItem.Normalise(context);
  m_entryDefItem.ValidateRefs(context.m_palettes);
}

// Any situation other than the first two, out-of-range values included, reads the stage-placing
// default.
int cProjectOption::DefPalette(int situation, int kind) const {
  const auto k = static_cast<std::size_t>(kind);
  if (situation == kSituationStage) return m_nDefPaletteStage[k];
  if (situation == kSituationCommonPlace) return m_nDefPaletteCommonPlace[k];
  return m_nDefPaletteStagePlace[k];
}

void cProjectOption::RegisterFields(int version, record::cFieldRegistrar& r) {
  // Registration order is the stored order, and each field is gated by the version that first
  // stored it. So the common-placing palettes appear only from 70, while the other two start at
  // 51.
  if (version < 130) r.Add(m_nLegacy, "legacy");
  if (version >= 51)
    for (std::size_t k = 0; k < 3; ++k) r.Add(m_nDefPaletteStage[k], kStageNames[k]);
  if (version >= 70)
    for (std::size_t k = 0; k < 3; ++k) r.Add(m_nDefPaletteCommonPlace[k], kCommonPlaceNames[k]);
  if (version >= 51)
    for (std::size_t k = 0; k < 3; ++k) r.Add(m_nDefPaletteStagePlace[k], kStagePlaceNames[k]);
  r.Add(m_bAutoGameExe, "m_bAutoGameExe");
  if (version >= 142) r.Add(m_nOldStageMode, "m_nOldStageMode");
  // Pre-130 files carry three texts, each read into the same m_strLegacy, which Read then clears.
  if (version < 130)
    for (int i = 0; i < 3; ++i) r.Add(m_strLegacy, "legacy");
  r.Add(m_strGameExe, "m_strGameExe");
}

void cProjectOption::Read(record::cByteReader& in) {
  const int version = in.Version();
  ReadFields(in);
  // Before version 120 the default entries are not stored, so they keep the values options already
  // had.
  if (version >= 120) {
    m_entryDefBlock.Read(in);
    m_entryDefChara.Read(in);
    m_entryDefItem.Read(in);
  }
  if (version >= 71 && version <= 129) {
    cLegacyInheritRecord legacy;
    for (int i = 0; i < kLegacyRecords; ++i) legacy.Read(in);
  }
  if (version >= 50) {
    for (std::size_t i = 0; i < m_abbDefInherit.size(); ++i)
      if (version >= 70 || i < 3 || i >= 6) ReadInheritFlags(m_abbDefInherit[i], in);
  }
  Upgrade(version);
  m_nLegacy = 0;
  m_strLegacy.clear();
}

void cProjectOption::Upgrade(int version) {
  // Steps run from the oldest version to the newest, and each insert index counts in the layout
  // left by the steps before it. Reordering the steps would shift flags into other groups.
  auto& v = m_abbDefInherit;
  if (version <= 80) ResizeKind(v, kKindChara, cEdChara::kGroupCount);
  if (version < 88) {
    InsertForKind(v, kKindBlock, cEdBlock::kGroupCount, 5);
    InsertForKind(v, kKindChara, cEdChara::kGroupCount, 14);
    InsertForKind(v, kKindItem, cEdItem::kGroupCount, 7);
  }
  if (version < 92) ResizeKind(v, kKindBlock, cEdBlock::kGroupCount);
  if (version < 105) InsertForKind(v, kKindChara, cEdChara::kGroupCount, 3);
  if (version < 142) m_nOldStageMode = 0;
  if (version < 168) InsertForKind(v, kKindChara, cEdChara::kGroupCount, 27);
  if (version <= 200) InsertForKind(v, kKindChara, cEdChara::kGroupCount, 24);
  if (version < 210) InsertForKind(v, kKindChara, cEdChara::kGroupCount, 21);
  // Default entries never keep inheritance flags, whatever version was read.
  m_entryDefBlock.ClearInheritFlags();
  m_entryDefChara.ClearInheritFlags();
  m_entryDefItem.ClearInheritFlags();
}

void cProjectOption::Write(record::cByteWriter& out) const {
  WriteFields(out);
  m_entryDefBlock.Write(out);
  m_entryDefChara.Write(out);
  m_entryDefItem.Write(out);
  // All nine vectors are written, and the entries are always present, unlike the version-gated
  // reading.
  for (const cInheritFlags& flags : m_abbDefInherit) WriteInheritFlags(flags, out);
}

record::cDumpNode cProjectOption::Dump() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_entryDefBlock", m_entryDefBlock.Dump());
  node.Set("m_entryDefChara", m_entryDefChara.Dump());
  node.Set("m_entryDefItem", m_entryDefItem.Dump());
  record::cDumpNode vectors = record::cDumpNode::Array();
  for (const cInheritFlags& flags : m_abbDefInherit) {
    record::cDumpNode list = record::cDumpNode::Array();
    for (std::int8_t flag : flags) list.m_items.push_back(record::cDumpNode::Integer(flag));
    vectors.m_items.push_back(std::move(list));
  }
  node.Set("m_abbDefInherit", std::move(vectors));
  return node;
}

bool ReadProjectOptionBytes(cProjectOption& options, const record::cOpenedFile& file,
                            const cEntryContext& context, std::string* error) {
  // Reading into a copy of options lets members an old file lacks keep their values, and leaves
  // options untouched when the read fails.
  cProjectOption fresh(options);
  if (!record::ReadRecordBytes(fresh, file, error)) return false;
  fresh.NormaliseDefaults(context);
  options = std::move(fresh);
  return true;
}

bool LoadProjectOptions(cProjectOption& options, const cEntryContext& context, record::cLoadWarnings& warnings,
                        bool writeBack) {
  auto read = [&options, &context](const std::string& path, std::string& error) {
    record::cOpenedFile file;
    return record::OpenForRead(path, file, &error) && ReadProjectOptionBytes(options, file, context, &error);
  };
  // Without writeBack, each failed path adds its error as a warning before the next path is tried,
  // and nothing is written.
  if (!writeBack) {
    std::string error;
    if (read(kProjectOptionPath, error)) return true;
    warnings.Add(error);
    if (read(kDefaultProjectOptionPath, error)) return true;
    warnings.Add(error);
    return false;
  }
  const record::eLoadSource source = record::LoadProjectFile(
      kProjectOptionPath, kDefaultProjectOptionPath, read, {},
      [&options](const std::string& path, std::string& error) { return record::SaveRecord(options, path, &error); },
      warnings);
  // Only a load that fell back to the built-in values counts as a failure.
  return source != record::eLoadSource::Defaults;
}

bool SaveProjectOptions(cProjectOption& options, const cEntryContext& context, std::string& error) {
  options.NormaliseDefaults(context);
  return record::SaveRecord(options, kProjectOptionPath, &error);
}

}  // namespace mn::model
