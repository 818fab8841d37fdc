#pragma once
// The rules of the condition, key-condition and command editors: the selectors over
// names (database rows, palette entries, variables, status and setting rows), the
// ranges and labels that follow a chosen formation, move type or graphic kind, the
// special enable rules, the force rules of a command type, and what a new formation or
// move type does to its parameters.
#include <span>

#include "flow/field_desc.h"
#include "flow/flow_context.h"
#include "record/field_rules.h"

namespace mn::flow {

class cFlowFieldRules : public record::iFieldRules {
 public:
  // names: what the selectors list; forces: the command type's force rules (none for
  // conditions); charaExcBmpRows: rows of the exclusive-bitmap table (row 0 included).
  cFlowFieldRules(const cListTextContext& names, std::span<const cForceRule> forces, int charaExcBmpRows)
      : m_names(names), m_forces(forces), m_nCharaExcBmpRows(charaExcBmpRows) {}

  record::cFieldState State(const cFieldDesc& field, const record::cFormValues& values) const override;
  bool Changed(const cFieldDesc& field, std::int64_t previous, const record::cFormValues& values) const override;
  std::span<const cForceRule> Forces() const override { return m_forces; }

  // The scope a variable selector shows now: 0 common, 1 stage, 2 character.
  static int VariableScope(const cFieldDesc& field, const record::cFormValues& values);

 private:
  const cListTextContext& m_names;
  std::span<const cForceRule> m_forces;
  int m_nCharaExcBmpRows;
};

}  // namespace mn::flow
