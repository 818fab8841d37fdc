#pragma once
// The dialogs that are nothing but forms. cFormDialog edits one record through one
// form; cFormSheet edits one record through a property sheet of form pages. Both work
// on a copy the caller keeps: OK (after the form's checks) hands it back, Cancel drops
// it. A dialog class of its own holds only what a table cannot say.
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "record/field_desc.h"
#include "record/field_rules.h"
#include "ui/ask_dialogs.h"
#include "ui/field_form.h"

class QVBoxLayout;

namespace mn::editor {

class cPropertySheet;

class cFormDialog : public cOkCancelDialog {
 public:
  cFormDialog(QWidget* owner, const QString& title, std::span<const record::cFieldDesc> fields,
              const record::iFieldRules& rules = record::PlainRules(), cFormContext* context = nullptr);
  // Runs the dialog on work; true for OK (work then holds the edited values).
  bool Run(record::cFieldRecord& work);
  // Edits a copy of record and copies it back on OK.
  template <class R>
  bool Edit(R& record) {
    R work = record;
    if (!Run(work)) return false;
    record = std::move(work);
    return true;
  }
  cFieldForm& Form() { return m_form; }
  // The record Run edits, while it runs (null otherwise).
  record::cFieldRecord* Work() const { return m_pWork; }
  // Where a dialog class puts what the table cannot say (below the form, above OK).
  QVBoxLayout* Layout() const { return m_pLayout; }
  void OnInitDialog() override;
  void OnCommand(int command) override;

 private:
  cFieldForm m_form;
  QVBoxLayout* m_pLayout;
  record::cFieldRecord* m_pWork = nullptr;
};

// One page of a form sheet: its form over the sheet's working record.
class cFormPageDialog : public cDialog {
 public:
  cFormPageDialog(std::span<const record::cFieldDesc> fields, const record::iFieldRules& rules,
                  cFormContext* context);
  void SetRecord(record::cFieldRecord* work) { m_pWork = work; }
  // Told after every change on this page (the other pages show the record again).
  void SetChanged(std::function<void()> changed) { m_fnChanged = std::move(changed); }
  // What a window adds to the page at every opening, after the form is bound (a list
  // editor the table cannot say).
  void SetOnInit(std::function<void()> init) { m_fnInit = std::move(init); }
  // Commands the window's own lists take first (true: done); the rest go to the form.
  void SetOnCommand(std::function<bool(int)> command) { m_fnCommand = std::move(command); }
  void OnInitDialog() override;
  void OnCommand(int command) override;
  cFieldForm& Form() { return m_form; }

 private:
  cFieldForm m_form;
  record::cFieldRecord* m_pWork = nullptr;
  std::function<void()> m_fnChanged;
  std::function<void()> m_fnInit;
  std::function<bool(int)> m_fnCommand;
};

class cFormSheet {
 public:
  cFormSheet(QWidget* owner, const QString& caption, std::span<const record::cFormPage> pages,
             const record::iFieldRules& rules = record::PlainRules(), cFormContext* context = nullptr);
  ~cFormSheet();
  // Runs the sheet modally on work. commit runs on OK and on Apply with the edited
  // work; false from it (a failed write, its message shown) keeps the sheet open.
  // True when the sheet closed with OK.
  bool Run(record::cFieldRecord& work, std::function<bool()> commit);
  // Told after every change on any page, once the other pages show the record again.
  void SetChanged(std::function<void()> changed) { m_fnChanged = std::move(changed); }
  // The record changed from outside the sheet: every page shows it again.
  void Reload();
  // What the Button field with key does, on whichever page holds it.
  void SetButton(const std::string& key, const std::function<void()>& handler);
  cPropertySheet& Sheet() { return *m_pSheet; }
  cFormPageDialog& Page(int index) { return *m_apPages[static_cast<std::size_t>(index)]; }
  int PageCount() const { return static_cast<int>(m_apPages.size()); }

 private:
  std::unique_ptr<cPropertySheet> m_pSheet;
  std::vector<std::unique_ptr<cFormPageDialog>> m_apPages;
  std::function<void()> m_fnChanged;
};

}  // namespace mn::editor
