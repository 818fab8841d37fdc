#pragma once
// The one form builder: a table of core field descriptors becomes labelled controls,
// each bound by name to its member of one record through the record's field registrar
// (a parameter "P<n>", a member of a sub-record, an element of a list). The rules of the
// record's family decide what is enabled, the ranges, labels and option texts that
// follow other choices, and what a choice changes elsewhere; the form only shows them.
// Build once (in the dialog's constructor); Bind at every opening (in OnInitDialog) to
// the record the dialog edits: its working copy or a list's detail record.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "record/field_desc.h"
#include "record/field_record.h"
#include "record/field_rules.h"
#include "ui/field_widgets.h"

class QWidget;

namespace mn::editor {

class cControl;
class cDialog;
class cFormContext;

class cFieldForm {
 public:
  // fields, rules and context outlive the form. Without a context the selectors over
  // names stay empty and the side buttons are disabled. Controls get the IDs firstId,
  // firstId + 1, ... in table order.
  explicit cFieldForm(std::span<const record::cFieldDesc> fields,
                      const record::iFieldRules& rules = record::PlainRules(), cFormContext* context = nullptr,
                      int firstId = 2000);
  ~cFieldForm();
  cFieldForm(const cFieldForm&) = delete;
  cFieldForm& operator=(const cFieldForm&) = delete;

  // Creates the widgets in a new child of parent and returns it.
  QWidget* Build(QWidget* parent);
  // Binds every control to its member of record and registers it with dialog. A
  // descriptor that names no member of the record is a programming error: it is
  // reported and its control stays disabled.
  void Bind(cDialog& dialog, record::cFieldRecord& record);
  bool Bound() const { return m_pRecord != nullptr; }
  // The record changed from outside the form: every control shows it again.
  void Reload();
  // What OK checks: every code text through the checker, its messages shown one after
  // another. False keeps the dialog open.
  bool CheckOnOk(QWidget* owner) const;
  // What a Button field (by its key) does when pressed.
  void SetButton(const char* key, std::function<void()> handler);
  // A field of the form changed its member outside its control (a side button).
  void MemberChanged(int index);

  std::span<const record::cFieldDesc> Fields() const { return m_fields; }
  int IndexOf(const char* key) const;  // -1 when no field has key
  const cFieldWidgets& Widgets(int index) const { return m_aWidgets[static_cast<std::size_t>(index)]; }
  cControl* Control(int index) const;
  const record::cFieldState& State(int index) const;
  record::cFieldRef Ref(int index) const;
  int IdOf(int index) const { return m_nFirstId + index; }
  record::cFormValues Values() const;

 private:
  struct cBound;
  void BindField(int index);
  void OnControlChanged(cControl* control);
  void ApplyStates(bool clamp);
  void Snapshot();
  void OnSideButton(int index);
  // "使用箇所" beside a variable selector.
  void OnUsesButton(int index);
  bool SideButtonEnabled(int index) const;

  std::span<const record::cFieldDesc> m_fields;
  const record::iFieldRules& m_rules;
  cFormContext* m_pContext;
  int m_nFirstId;
  std::vector<cFieldWidgets> m_aWidgets;
  std::vector<std::unique_ptr<cBound>> m_aBound;
  std::map<std::string, std::function<void()>> m_buttons;
  cDialog* m_pDialog = nullptr;
  record::cFieldRecord* m_pRecord = nullptr;
  bool m_bBusy = false;
};

}  // namespace mn::editor
