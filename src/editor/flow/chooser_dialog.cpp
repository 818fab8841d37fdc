/*
 * Lays out one button per choice in a grid filled column by column. Each button feeds its value
 * into RunCommand, and OnCommand ends the modal loop with that value, or with 0 for cancel.
 */
#include "flow/chooser_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ask_dialogs.h"

namespace mn::editor {

cChooserDialog::cChooserDialog(QWidget* owner, const QString& title, const std::vector<cChoice>& choices, int columns)
    : cDialog(nullptr, true) {
  // Re-parenting passes the current window flags along, so the dialog keeps its window flags under
  // the owner.
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Rows are the choice count divided by columns, rounded up: 10 choices in 4 columns give 3 rows,
  // and choice 7 lands at row 7 % 3 = 1, column 7 / 3 = 2.
  const int rows = (static_cast<int>(choices.size()) + columns - 1) / columns;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const cChoice& choice = choices[i];
    auto* button = new QPushButton(choice.m_strText, this);
    button->setAutoDefault(false);
    button->setEnabled(choice.m_bEnabled);
    const int value = choice.m_nValue;
    connect(button, &QPushButton::clicked, this, [this, value] { RunCommand(value); });
    // Down the columns, in the order of the choices.
    grid->addWidget(button, static_cast<int>(i) % rows, static_cast<int>(i) / rows);
    m_apButtons.push_back(button);
    m_anValues.push_back(value);
  }
  layout->addLayout(grid);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  connect(cancel, &QPushButton::clicked, this, [this] { RunCommand(kAskCancel); });
  layout->addWidget(buttons);
}

int cChooserDialog::Choose() { return DoModal(); }

QPushButton* cChooserDialog::Button(int value) const {
  for (std::size_t i = 0; i < m_anValues.size(); ++i)
    if (m_anValues[i] == value) return m_apButtons[i];
  return nullptr;
}

void cChooserDialog::OnCommand(int command) {
  cDialog::OnCommand(command);
  if (command == kAskCancel) {
    End(0);
    return;
  }
  // A value with no button, or one whose button is disabled, is ignored and the dialog stays open.
  if (QPushButton* button = Button(command); button && button->isEnabled()) End(command);
}

}  // namespace mn::editor
