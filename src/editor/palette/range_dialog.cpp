/*
 * Asks for a range of entries, a destination and an operation in a modal dialog. Ask copies the
 * caller's choice into the working copy m_choice and the operation into m_nOp. OnInitDialog binds
 * the three spin edits and the combo to those working values with their ranges. OnCommand stores
 * the controls back on OK and ends with 1, and only then does Ask write the working copy back to
 * the caller's choice.
 */
#include "palette/range_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/ask_dialogs.h"
#include "ui/spin_edit.h"

namespace mn::editor {

cRangeDialog::cRangeDialog(cWindow* owner)
    : cDialog(owner, true, kPlaceOverOwner), m_pFirst(new cSpinEdit(this)), m_pLast(new cSpinEdit(this)),
      m_pDest(new cSpinEdit(this)), m_pOp(new QComboBox(this)) {
  setWindowTitle(QStringLiteral("データの移動"));
  setObjectName(QStringLiteral("RangeDialog"));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(m_pFirst);
  row->addWidget(new QLabel(QStringLiteral("～"), this));
  row->addWidget(m_pLast);
  row->addWidget(new QLabel(QStringLiteral("番を"), this));
  row->addWidget(m_pDest);
  row->addWidget(new QLabel(QStringLiteral("番へ"), this));
  layout->addLayout(row);
  layout->addWidget(m_pOp);
  AddOkCancel(*this, layout);
}

bool cRangeDialog::Ask(cRangeChoice& choice, int size) {
  m_choice = choice;
  m_nSize = size;
  m_nOp = static_cast<int>(choice.m_eOp);
  if (DoModal() != 1) return false;
  // The combo index maps back onto eRangeOp by position, so the item order given in OnInitDialog
  // must follow the enum.
  m_choice.m_eOp = static_cast<model::eRangeOp>(m_nOp);
  choice = m_choice;
  return true;
}

void cRangeDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  // With size 1 (only entry 0), size - 1 would be 0, below the minimum of 1, so max keeps the
  // range at 1..1. For size 10, first and last run 1..9 and the destination 1..10.
  const int last = std::max(1, m_nSize - 1);
  m_first.Attach(*this, m_pFirst, kRangeFirst, &m_choice.m_nFirst, 1, last, true, 1);
  m_last.Attach(*this, m_pLast, kRangeLast, &m_choice.m_nLast, 1, last, true, 1);
  m_dest.Attach(*this, m_pDest, kRangeDest, &m_choice.m_nDest, 1, std::max(1, m_nSize), true, 1);
  // Listed in the order of model::eRangeOp.
  m_op.Attach(*this, m_pOp, kRangeOp, &m_nOp, 0, std::nullopt, {"移動", "コピー＆挿入", "削除"});
  RefreshAll();
  m_pFirst->setFocus();
}

void cRangeDialog::OnCommand(int command) {
  cDialog::OnCommand(command);
  if (command == kAskOk) {
    // StoreAll must come before End so that m_choice and m_nOp hold the field values when Ask
    // reads them after DoModal.
    StoreAll();
    End(1);
  } else if (command == kAskCancel) {
    End(0);
  }
}

}  // namespace mn::editor
