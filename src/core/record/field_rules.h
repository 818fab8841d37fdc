#pragma once
// What a form's controls show while the user edits: which can be edited, their ranges,
// labels and option texts, and the follow-up changes a choice makes to other members.
// Each record family answers what depends on other values through one rules object;
// the base answers from the descriptors and their enable masks alone.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "record/field_desc.h"
#include "record/field_ref.h"

namespace mn::record {

class cFieldRecord;

// The members of a form's controls, read from the record they are bound to. A key names
// the first control with that key (its sub-record included); asked for a sub-record,
// the first control with that key in the same sub-record comes first, so that the
// rows of a list ("m_listRanking[2]") each follow their own controller.
class cFormValues {
 public:
  cFormValues(std::span<const cFieldDesc> fields, cFieldRecord& record)
      : m_fields(fields), m_pRecord(&record) {}
  cFieldRef Ref(const char* key, const char* subRecord = nullptr) const;
  // The value of key, or fallback when no control has it.
  std::int64_t Value(const char* key, std::int64_t fallback = 0, const char* subRecord = nullptr) const;
  bool Has(const char* key) const { return static_cast<bool>(Ref(key)); }
  cFieldRecord& Record() const { return *m_pRecord; }
  std::span<const cFieldDesc> Fields() const { return m_fields; }

 private:
  std::span<const cFieldDesc> m_fields;
  cFieldRecord* m_pRecord;
};

struct cFieldState {
  bool m_bEnabled = true;
  // Numbers: the range; selectors: m_nMin is the value of the first option (with a
  // value table: the lowest value).
  std::int64_t m_nMin = 0;
  std::int64_t m_nMax = 0;
  double m_dMin = 0;
  double m_dMax = 0;
  std::string m_strLabel;              // UTF-8
  std::vector<std::string> m_options;  // selectors: the texts (UTF-8), in order
  // Variable selectors: the scope shown (0 common, 1 stage, 2 character).
  int m_nVarScope = -1;
  // The button beside the control ("一覧" of a graphic, "_" of a variable) can be used.
  bool m_bSideButton = true;
};

class iFieldRules {
 public:
  virtual ~iFieldRules() = default;
  // What field shows now. The base: the descriptor's range, label and options, enabled
  // while its masks hold and it is not show-only or locked by a force rule.
  virtual cFieldState State(const cFieldDesc& field, const cFormValues& values) const;
  // After the user changed field from previous to its value now, the changes it makes
  // to other members: the base applies the force rules whose controller it is. True
  // when anything else changed.
  virtual bool Changed(const cFieldDesc& field, std::int64_t previous, const cFormValues& values) const;
  virtual std::span<const cForceRule> Forces() const { return {}; }

 protected:
  // The parts of the base State, for rules that answer some kinds themselves.
  static bool MasksHold(const cFieldDesc& field, const cFormValues& values);
  bool Locked(const cFieldDesc& field, const cFormValues& values) const;
};

// Rules of records whose controls depend on nothing but their masks.
const iFieldRules& PlainRules();

// Range of field as its descriptor gives it (Options: one value per option).
void DescriptorRange(const cFieldDesc& field, cFieldState& state);

// Moves the number ref into the state's range when its control edits a number and is
// enabled (a range that narrowed after another choice). True when the value changed.
bool ClampToState(const cFieldDesc& field, const cFieldState& state, const cFieldRef& ref);

}  // namespace mn::record
