/*
 * Shows a cFieldForm in three ways: as a modal OK/Cancel dialog over one record, as one page of a
 * property sheet, and as a sheet whose pages all edit the same record. Each form is built in its
 * constructor but bound only in OnInitDialog, to the record that Run or SetRecord set beforehand.
 * That record is detached again after the run.
 */
#include "ui/form_dialog.h"

#include <QVBoxLayout>

#include "ui/property_sheet.h"

namespace mn::editor {

cFormDialog::cFormDialog(QWidget* owner, const QString& title, std::span<const record::cFieldDesc> fields,
                         const record::iFieldRules& rules, cFormContext* context)
    : cOkCancelDialog(nullptr, true), m_form(fields, rules, context), m_pLayout(new QVBoxLayout(this)) {
  // Giving the parent while keeping the current window flags leaves the dialog a window of its own
  // instead of an embedded child.
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(title);
  m_pLayout->addWidget(m_form.Build(this));
  AddOkCancel(*this, m_pLayout);
}

bool cFormDialog::Run(record::cFieldRecord& work) {
  m_pWork = &work;
  // A result of 1 is OK. Clearing m_pWork means an opening without Run binds nothing.
  const bool ok = DoModal() == 1;
  m_pWork = nullptr;
  return ok;
}

void cFormDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  if (m_pWork) m_form.Bind(*this, *m_pWork);
}

void cFormDialog::OnCommand(int command) {
  // The checks of OK come before the values are taken.
  if (command == kAskOk && !m_form.CheckOnOk(this)) return;
  // This is reached only after OK's checks pass, or for any other command.
  cOkCancelDialog::OnCommand(command);
}

cFormPageDialog::cFormPageDialog(std::span<const record::cFieldDesc> fields, const record::iFieldRules& rules,
                                 cFormContext* context)
    : cDialog(nullptr, false), m_form(fields, rules, context) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_form.Build(this));
}

void cFormPageDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  // A page without a record keeps its controls unbound.
  if (!m_pWork) return;
  m_form.Bind(*this, *m_pWork);
  AddChangeHook([this](cControl*) {
    if (m_fnChanged) m_fnChanged();
  });
  // m_fnInit runs after the form is bound, so it sees the controls filled.
  if (m_fnInit) m_fnInit();
}

void cFormPageDialog::OnCommand(int command) {
  // A command handler that returns true consumes the command.
  if (m_fnCommand && m_fnCommand(command)) return;
  cDialog::OnCommand(command);
}

cFormSheet::cFormSheet(QWidget* owner, const QString& caption, std::span<const record::cFormPage> pages,
                       const record::iFieldRules& rules, cFormContext* context)
    : m_pSheet(std::make_unique<cPropertySheet>(owner, false, caption)) {
  for (const record::cFormPage& page : pages) {
    // Each page gets a form of its own over its fields, and all pages share the same rules and
    // context.
    m_apPages.push_back(std::make_unique<cFormPageDialog>(page.m_fields, rules, context));
    m_pSheet->AddPage(m_apPages.back().get(), QString::fromUtf8(page.m_szTitle));
  }
}

// The sheet is destroyed first, while the pages it shows still exist.
cFormSheet::~cFormSheet() { m_pSheet.reset(); }

void cFormSheet::SetButton(const std::string& key, const std::function<void()>& handler) {
  // A key goes only to the pages whose form has a field with that key.
  for (auto& page : m_apPages)
    if (page->Form().IndexOf(key.c_str()) >= 0) page->Form().SetButton(key.c_str(), handler);
}

void cFormSheet::Reload() {
  // Pages never opened have not been bound, so they are skipped.
  for (auto& page : m_apPages)
    if (page->Form().Bound()) page->Form().Reload();
}

bool cFormSheet::Run(record::cFieldRecord& work, std::function<bool()> commit) {
  for (auto& page : m_apPages) {
    page->SetRecord(&work);
    cFormPageDialog* changed = page.get();
    // All pages edit the same record, so a change on one page reloads every other bound page
    // before the sheet's own hook runs.
    page->SetChanged([this, changed] {
      for (auto& other : m_apPages)
        if (other.get() != changed && other->Form().Bound()) other->Form().Reload();
      if (m_fnChanged) m_fnChanged();
    });
  }
  m_pSheet->SetCommit([this, commit = std::move(commit)] {
    for (auto& page : m_apPages)
      if (!page->Form().CheckOnOk(m_pSheet.get())) return false;
    return commit ? commit() : true;
  });
  const bool ok = m_pSheet->Run() == 1;
  for (auto& page : m_apPages) page->SetRecord(nullptr);
  return ok;
}

}  // namespace mn::editor
