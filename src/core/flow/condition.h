#pragma once
// One basic condition: a test on the game state, used in flows and in the appearance
// conditions of palette entries. No texts, no sub-lists.
#include <cstdint>

#include "record/field_record.h"

namespace mn::flow {

enum eConditionKind : std::int8_t {
  kCondCommonVar = 1,
  kCondStageVar = 2,
  kCondCharaVar = 3,
  kCondStatus = 4,
  kCondSetting = 5,
  kCondState = 6,
  kCondDistance = 7,
  kConditionKindCount = 7,
};

class cCondition : public record::cFieldRecord {
 public:
  std::int8_t m_nKind = 0;
  std::int32_t m_nValue = 0;
  std::int32_t m_nRandMin = 0;
  std::int32_t m_nRandMax = 0;
  std::int8_t m_nSubject = 0;
  std::int8_t m_nStatus = 0;
  std::int8_t m_nLeftKind = 0;
  std::int8_t m_nLeftScope = 0;
  std::int16_t m_nVar = 0;
  std::int8_t m_nRightKind = 0;
  std::int8_t m_nRightSubject = 0;
  std::int8_t m_nRightStatus = 0;
  std::int8_t m_nRightScope = 0;
  std::int16_t m_nRightVar = 0;
  std::int8_t m_nCompare = 0;
  std::int8_t m_bPercent = 0;
  std::int8_t m_nDirection = 0;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // Base part with the member list of the file's version, then the upgrades.
  void Read(record::cByteReader& in) override;

  // The values the kind's editor starts a new condition with.
  static cCondition New(int kind);

  bool operator==(const cCondition& other) const { return EqualFields(other); }

 private:
  void Upgrade(int version);
  std::int16_t m_anDiscarded[2] = {0, 0};  // two values of the old layout, read and dropped
};

}  // namespace mn::flow
