#pragma once
// How far outside the screen an object of one kind may go before it disappears
// ("画面左端＋" margin "(bl)より左なら消滅", and likewise for the other edges).
#include <cstdint>

#include "record/field_record.h"

namespace mn::stage {

class cStageMargin : public record::cFieldRecord {
 public:
  std::int32_t m_bLeft = 0;  // the edge's margin applies
  std::int32_t m_bRight = 0;
  std::int32_t m_bTop = 0;
  std::int32_t m_bBottom = 0;
  std::int32_t m_nLeft = 0;  // blocks, 0..99
  std::int32_t m_nRight = 0;
  std::int32_t m_nTop = 0;
  std::int32_t m_nBottom = 0;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Set(std::int32_t enabled, std::int32_t margin);
};

// The stage's five margin records, in stored order.
enum eMarginKind : int {
  kMarginEnemy = 0,     // enemies that are not blocks
  kMarginEnemyBlock,    // enemies that are blocks
  kMarginItem,
  kMarginHeroShot,
  kMarginEnemyShot,
  kMarginCount
};

}  // namespace mn::stage
