#pragma once
// The rules of the condition, key-condition and command editors: the selectors over
// names (database rows, palette entries, variables, status and setting rows), the
// ranges and labels that follow a chosen formation, move type or graphic kind, the
// special enable rules, the force rules of a command type, the texts of keyed labels,
// and what a choice does to other members: a new formation or move type resets its
// parameters, a sword type sets the command's time, a new subject or row keeps the
// rows and options that follow it within their tables.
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

  // Palette selectors offer "コモンパレット" only (an entry of the common palette).
  void SetCommonPaletteOnly(bool only) { m_bCommonPaletteOnly = only; }
  // Every control shows its value and none can be edited (flows taken from a parent).
  void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }

 private:
  const cListTextContext& m_names;
  std::span<const cForceRule> m_forces;
  int m_nCharaExcBmpRows;
  bool m_bCommonPaletteOnly = false;
  bool m_bReadOnly = false;
};

}  // namespace mn::flow
