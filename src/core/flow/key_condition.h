#pragma once
// One key condition of a flow: press-time bounds, judge type and the state of each of
// the 19 keys (stored after the base part as a byte vector).
#include <cstdint>
#include <vector>

#include "record/field_record.h"

namespace mn::flow {

class cKeyCondition : public record::cFieldRecord {
 public:
  enum eKeyState : std::int8_t { kKeyUnused = 0, kKeyPressed = 1, kKeyReleased = 2 };

  std::int8_t m_bFrontBack = 0;
  // The editor accepts 1..999 for both bounds; a new key condition starts at 1..1.
  std::int16_t m_nPressMin = 1;
  std::int16_t m_nPressMax = 1;
  std::int8_t m_bPressEndless = 0;
  std::int8_t m_nKeyJudgeType = 0;
  std::vector<std::int8_t> m_anKeys = std::vector<std::int8_t>(19, 0);

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // Forms reach key i as "m_anKeys[i]".
  record::cFieldRef FieldExtra(std::string_view name, int index) override;
  // Reads the key vector with a bounds-checked count and keeps exactly 19 keys (a
  // shorter stored vector is padded with unused keys, a longer one cut).
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  bool operator==(const cKeyCondition& other) const;
};

}  // namespace mn::flow
