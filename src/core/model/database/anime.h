#pragma once
// Animations: a list of frames over the cells of one graphic. An animation set is the
// basic animation of a character: four fixed patterns with cell offsets for the
// invincible, block and flying states.
#include <cstdint>
#include <string>

#include "record/checked_container.h"
#include "record/field_record.h"

namespace mn::model {

class cAnimeFrame : public record::cFieldRecord {
 public:
  std::int32_t m_nCell = 0;
  std::int32_t m_nTime = 1;  // 1/10 s
  std::int32_t m_bRunCommands = 0;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

class cAnime : public record::cFieldRecord {
 public:
  cAnime();

  // Only the editor's preview uses the three sample fields.
  std::int16_t m_nSampleNo = 0;
  std::int8_t m_nSampleKind = 1;  // graphic kind, 1 = character
  std::int16_t m_nSampleStart = 0;
  std::string m_strName;
  record::cCheckedVector<cAnimeFrame> m_listFrames;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;
};

enum eAnimePattern : int {
  kPatternStand = 0,
  kPatternStandMove,
  kPatternFly,
  kPatternFlyMove,
  kAnimePatternCount
};

// The fixed pattern names, UTF-8 (stored through text::Cp932).
const char* AnimePatternName(int pattern);

class cAnimeSet : public record::cFieldRecord {
 public:
  cAnimeSet();

  std::int32_t m_nInvincibleOffset = 4;
  std::int32_t m_nBlockOffset = 8;
  std::int32_t m_nFlyOffset = 0;
  std::string m_strName;
  record::cCheckedVector<cAnime> m_listPatterns;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;
  // "m_listPatterns[i]": the pattern, for the forms that edit its sample fields.
  record::cFieldRecord* FieldChild(std::string_view name, int index) override;
};

}  // namespace mn::model
