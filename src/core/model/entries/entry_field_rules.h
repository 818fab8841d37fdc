#pragma once
// The rules of the entry editors' controls, for the form builder: the ranges that
// follow the graphic kind and the block action, the inheritance sources the role
// offers, which controls the entry's values leave editable (entry_rules.h), what a
// changed choice does to other members, and inheritance: after every change the
// flagged groups take the parent's values again. The selectors over names are the flow
// rules'.
#include <string>

#include "flow/flow_field_rules.h"
#include "model/entries/entry_parents.h"
#include "model/entries/entry_rules.h"

namespace mn::model {

using record::cFieldDesc;

// What the line beside a group's "継承→" box says.
struct cGroupHint {
  enum class eSource { None, Inherited, Own };
  eSource m_eSource = eSource::None;  // None: the entry has no parent
  std::string m_strText;              // UTF-8
};

class cEntryFieldRules : public flow::cFlowFieldRules {
 public:
  // kind: kKindBlock, kKindChara or kKindItem, the entry the form is bound to; parents:
  // where its parent is looked up (none: nothing is inherited while editing).
  cEntryFieldRules(int kind, eEntryRole role, const flow::cListTextContext& names, int charaExcBmpRows,
                   const cEntryParents& parents = {})
      : cFlowFieldRules(names, {}, charaExcBmpRows),
        m_names(names), m_nKind(kind), m_eRole(role), m_nCharaExcBmpRows(charaExcBmpRows), m_parents(parents) {}

  // The entry as the editor opened it: a "継承→" box cleared again gives a group back
  // the values the entry had there. Null: the values stay as they are.
  void SetOwnValues(const cEntryBase* own) { m_pOwn = own; }

  record::cFieldState State(const cFieldDesc& field, const record::cFormValues& values) const override;
  bool Changed(const cFieldDesc& field, std::int64_t previous, const record::cFormValues& values) const override;

  // The line of group: nothing without a parent, "継承中" while the group is
  // inherited, else the parent's values of the group's controls on the page of values
  // ("親: ..."), as those controls would show them.
  cGroupHint Hint(int group, const record::cFormValues& values) const;

  int Kind() const { return m_nKind; }
  eEntryRole Role() const { return m_eRole; }
  const cEntryParents& Parents() const { return m_parents; }

 private:
  std::string ValueText(const cFieldDesc& field, const record::cFormValues& values) const;
  // Entries (entry 0 included) of kind's list in palette 1 or 2, as the selectors list them.
  int ListSize(int kind, int palette) const;

  const flow::cListTextContext& m_names;
  int m_nKind;
  eEntryRole m_eRole;
  int m_nCharaExcBmpRows;
  cEntryParents m_parents;
  const cEntryBase* m_pOwn = nullptr;
};

inline constexpr const char* kHintInherited = "継承中";
inline constexpr const char* kHintParent = "親: ";

}  // namespace mn::model
