/*
 * Builds the two modal input boxes and runs one question with each. Ask copies the caller's value
 * and limits into members, and DoModal calls OnInitDialog, which binds the field to those members.
 * The OK and Cancel buttons send kAskOk or kAskCancel to OnCommand, which ends the box with End(1)
 * or End(0). Only on OK is the field written back into the member and from there into the caller's
 * variable. On Cancel, or when the box is closed, the caller's variable stays as it was.
 */
#include "ui/ask_dialogs.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mn::editor {

void AddOkCancel(cDialog& dialog, QVBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  // Default button: Enter in the field presses OK.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.RunCommand(kAskOk); });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.RunCommand(kAskCancel); });
  layout->addWidget(buttons);
}

cAskValueDialog::cAskValueDialog(cWindow* owner)
    : cDialog(owner, true, kPlaceOverOwner), m_pField(new cSpinEdit(this)) {
  setWindowTitle(QStringLiteral("値の入力"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pField);
  AddOkCancel(*this, layout);
}

bool cAskValueDialog::Ask(const QString& caption, int& value, int min, int max) {
  setWindowTitle(caption);
  m_nValue = value;
  m_nMin = min;
  m_nMax = max;
  // Only OK ends the box with 1; Cancel, Escape and the close button all go through End(0), so
  // anything but 1 leaves value untouched.
  if (DoModal() != 1) return false;
  value = m_nValue;
  return true;
}

void cAskValueDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  // The binding is made here, not in the constructor: the base OnInitDialog clears the registered
  // controls at every opening, and the range must be the one this Ask just set.
  m_value.Attach(*this, m_pField, kAskField, &m_nValue, m_nMin, m_nMax, true, 1);
  m_pField->setFocus();
  // The whole number is selected so that typing replaces it.
  m_pField->Edit()->selectAll();
}

void cAskValueDialog::OnCommand(int command) {
  cDialog::OnCommand(command);
  if (command == kAskOk) {
    // StoreAll must come before End, because End clears the registered controls and a later
    // StoreAll would write nothing.
    StoreAll();
    End(1);
  } else if (command == kAskCancel) {
    End(0);
  }
}

cAskTextDialog::cAskTextDialog(cWindow* owner)
    : cDialog(owner, true, kPlaceOverOwner), m_pField(new QLineEdit(this)) {
  setWindowTitle(QStringLiteral("文字列の入力"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pField);
  AddOkCancel(*this, layout);
}

bool cAskTextDialog::Ask(const QString& caption, std::string& text, int maxBytes) {
  setWindowTitle(caption);
  m_strText = text;
  m_nMaxBytes = maxBytes;
  if (DoModal() != 1) return false;
  text = m_strText;
  return true;
}

void cAskTextDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  // maxBytes from Ask goes to the text binding, which enforces it on the field.
  m_text.Attach(*this, m_pField, kAskField, &m_strText, m_nMaxBytes);
  m_pField->setFocus();
  m_pField->selectAll();
}

void cAskTextDialog::OnCommand(int command) {
  cDialog::OnCommand(command);
  if (command == kAskOk) {
    // As with the value box, the field is stored before End drops the registrations.
    StoreAll();
    End(1);
  } else if (command == kAskCancel) {
    End(0);
  }
}

bool AskValue(cWindow* owner, const QString& caption, int& value, int min, int max) {
  cAskValueDialog dialog(owner);
  return dialog.Ask(caption, value, min, max);
}

bool AskText(cWindow* owner, const QString& caption, std::string& text, int maxBytes) {
  cAskTextDialog dialog(owner);
  return dialog.Ask(caption, text, maxBytes);
}

}  // namespace mn::editor
