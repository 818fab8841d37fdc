/*
 * Reads, writes and dumps animations and animation sets as field records. Each class registers its
 * scalar fields by file version, and Read and Write put the frame or pattern list after those
 * fields, so the two must keep the same order. A new set starts with the four named patterns, and
 * reading completes a set that has fewer.
 */
#include "model/database/anime.h"

#include "model/database/record_lists.h"
#include "text/cp932.h"

namespace mn::model {

void cAnimeFrame::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nCell, "m_nCell");
  r.Add(m_nTime, "m_nTime");
  r.Add(m_bRunCommands, "m_bRunCommands");
}

// A new animation has one frame.
cAnime::cAnime() : m_listFrames(1) {}

void cAnime::RegisterFields(int version, record::cFieldRegistrar& r) {
  // The sample fields exist only from file version 55; older data keeps the defaults.
  if (version >= 55) {
    r.Add(m_nSampleNo, "m_nSampleNo");
    r.Add(m_nSampleKind, "m_nSampleKind");
    r.Add(m_nSampleStart, "m_nSampleStart");
  }
  r.Add(m_strName, "m_strName");
}

void cAnime::Read(record::cByteReader& in) {
  ReadFields(in);
  record::ReadList(m_listFrames, in);
}

void cAnime::Write(record::cByteWriter& out) const {
  WriteFields(out);
  record::WriteList(m_listFrames, out);
}

record::cDumpNode cAnime::Dump() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_listFrames", DumpList(m_listFrames));
  return node;
}

const char* AnimePatternName(int pattern) {
  static const char* const kNames[kAnimePatternCount] = {"立ち", "立ち移動", "飛行", "飛行移動"};
  // A pattern out of range gives an empty name rather than reading past the table.
  return pattern >= 0 && pattern < kAnimePatternCount ? kNames[pattern] : "";
}

cAnimeSet::cAnimeSet() : m_listPatterns(kAnimePatternCount) {
  for (int i = 0; i < kAnimePatternCount; ++i)
    m_listPatterns[static_cast<std::size_t>(i)].m_strName = text::Cp932(AnimePatternName(i));
}

void cAnimeSet::RegisterFields(int version, record::cFieldRegistrar& r) {
  r.Add(m_nInvincibleOffset, "m_nInvincibleOffset");
  r.Add(m_nBlockOffset, "m_nBlockOffset");
  // A file older than version 119 leaves the flying offset at 0.
  if (version >= 119) r.Add(m_nFlyOffset, "m_nFlyOffset");
  r.Add(m_strName, "m_strName");
}

void cAnimeSet::Read(record::cByteReader& in) {
  ReadFields(in);
  record::ReadList(m_listPatterns, in);
  // The two flying patterns came later; old sets get them with their names.
  if (in.Version() < 128) {
    m_listPatterns.resize(kAnimePatternCount);
    m_listPatterns[kPatternFly].m_strName = text::Cp932(AnimePatternName(kPatternFly));
    m_listPatterns[kPatternFlyMove].m_strName = text::Cp932(AnimePatternName(kPatternFlyMove));
  } else if (m_listPatterns.size() < kAnimePatternCount) {
    // Every user of a set reads all four patterns: a damaged set is completed with
    // the missing named patterns rather than left short.
    for (std::size_t i = m_listPatterns.size(); i < kAnimePatternCount; ++i) {
      m_listPatterns.emplace_back();
      m_listPatterns.back().m_strName = text::Cp932(AnimePatternName(static_cast<int>(i)));
    }
  }
}

void cAnimeSet::Write(record::cByteWriter& out) const {
  WriteFields(out);
  record::WriteList(m_listPatterns, out);
}

record::cFieldRecord* cAnimeSet::FieldChild(std::string_view name, int index) {
  // Only the pattern list has children; any other name, or an index out of range, gives nullptr.
  if (name != "m_listPatterns" || index < 0 || index >= m_listPatterns.Count()) return nullptr;
  return &m_listPatterns[static_cast<std::size_t>(index)];
}

record::cDumpNode cAnimeSet::Dump() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_listPatterns", DumpList(m_listPatterns));
  return node;
}

}  // namespace mn::model
