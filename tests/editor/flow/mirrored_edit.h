#pragma once
// A user's edit of a whole form, mirrored through the core rules on a copy of
// the record the form started from. The user first turns every controller (a
// control other controls depend on) to the value that enables the most of them,
// then gives every control still usable a value of its own; the copy takes the
// same changes through the record family's rules. Afterwards the record the
// dialog hands back and the copy must hold the same bytes, and at every step
// each control must be usable exactly when the rules say so.
#include <set>
#include <string>

#include "record/field_record.h"
#include "record/field_rules.h"
#include "ui/field_form.h"

namespace mn::editor::test {

class cMirroredEdit {
 public:
  cMirroredEdit(cFieldForm& form, record::cFieldRecord& expected, const record::iFieldRules& rules);
  // Both phases; the number of controls the user changed.
  int Run();

 private:
  void Controllers();
  void Others();
  void CheckUsable();
  void Set(int index, std::int64_t value);
  std::int64_t BestValue(int index) const;
  record::cFormValues Expected() const { return record::cFormValues(m_form.Fields(), m_expected); }

  cFieldForm& m_form;
  record::cFieldRecord& m_expected;
  const record::iFieldRules& m_rules;
  std::set<std::string> m_controllers;
  int m_nChanges = 0;
};

}  // namespace mn::editor::test
