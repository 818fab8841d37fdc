#pragma once
// The rules of the entry editors' controls, for the form builder: the ranges that
// follow the graphic kind and the block action, the inheritance sources the role
// offers, which controls the entry's values leave editable (entry_rules.h), and what a
// changed choice does to other members. The selectors over names are the flow rules'.
#include "flow/flow_field_rules.h"
#include "model/entries/entry_rules.h"

namespace mn::model {

using record::cFieldDesc;

class cEntryFieldRules : public flow::cFlowFieldRules {
 public:
  // kind: kKindBlock, kKindChara or kKindItem, the entry the form is bound to.
  cEntryFieldRules(int kind, eEntryRole role, const flow::cListTextContext& names, int charaExcBmpRows)
      : cFlowFieldRules(names, {}, charaExcBmpRows), m_nKind(kind), m_eRole(role), m_nCharaExcBmpRows(charaExcBmpRows) {}

  record::cFieldState State(const cFieldDesc& field, const record::cFormValues& values) const override;
  bool Changed(const cFieldDesc& field, std::int64_t previous, const record::cFormValues& values) const override;

 private:
  int m_nKind;
  eEntryRole m_eRole;
  int m_nCharaExcBmpRows;
};

}  // namespace mn::model
