#pragma once
// One behaviour program of a character: when it runs (trigger), under which state
// (basic conditions) and keys (key conditions), and what it does (commands).
#include <cstdint>

#include "flow/condition.h"
#include "flow/flow_command.h"
#include "flow/flow_context.h"
#include "flow/key_condition.h"
#include "record/checked_container.h"
#include "record/field_record.h"

namespace mn::flow {

class cFlow : public record::cFieldRecord {
 public:
  std::int8_t m_nID = 0;
  std::int8_t m_nGroup = 0;
  std::int8_t m_bTestPlayOnly = 0;
  std::int8_t m_nJudgeType = 0;
  std::int8_t m_bLatch = 0;
  std::int8_t m_nTrigger = 0;
  std::int8_t m_nKeyEase = 3;
  std::int8_t m_bRepeatOnHold = 0;

  record::cCheckedVector<cCondition> m_listConditions;
  record::cCheckedVector<cKeyCondition> m_listKeyConditions;
  record::cCheckedVector<cFlowCommand> m_listCommands;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // Base part, the three lists, then the upgrades. Flows nest inside commands; a file
  // that nests them deeper than kMaxFlowNesting is refused.
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  bool IsEmpty() const {
    return m_listConditions.empty() && m_listKeyConditions.empty() && m_listCommands.empty();
  }
  // Clamps references of its commands; never removes anything.
  void Validate(const cDatabaseSizes& sizes);
  void ValidatePaletteRefs(const cPaletteSizes& sizes);

  bool operator==(const cFlow& other) const;
};

using cFlowList = record::cCheckedVector<cFlow>;

// Deepest nesting of flows (a character's flows are level 1, flows inside one of their
// commands level 2, ...) that a file may hold. Real data use two levels.
inline constexpr int kMaxFlowNesting = 8;

// Validation of a character's flow list: each flow is validated, then a flow whose
// three lists are all empty is removed.
void ValidateCharaFlows(cFlowList& flows, const cDatabaseSizes& sizes);
void ValidatePaletteRefs(cFlowList& flows, const cPaletteSizes& sizes);

}  // namespace mn::flow
