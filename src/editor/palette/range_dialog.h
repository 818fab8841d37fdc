#pragma once
// "データの移動": entries first "～" last "番を" destination "番へ", moved, copied and
// inserted, or deleted. The values are bound to a working copy of the choices, which
// the caller gets back on OK.
#include "palette/palette_windows.h"
#include "ui/combo_ctrl.h"
#include "ui/dialog.h"
#include "ui/edit_val.h"

namespace mn::editor {

// OK and Cancel are kAskOk and kAskCancel (ask_dialogs.h).
enum eRangeIds : int { kRangeFirst = 1100, kRangeLast, kRangeDest, kRangeOp };

class cRangeDialog : public cDialog {
 public:
  explicit cRangeDialog(cWindow* owner);
  // size counts entry 0: first and last range over 1..size-1, the destination 1..size.
  // choice in and out; true for OK.
  bool Ask(cRangeChoice& choice, int size);
  void OnInitDialog() override;
  void OnCommand(int command) override;

  cSpinEdit* FirstField() const { return m_pFirst; }
  cSpinEdit* LastField() const { return m_pLast; }
  cSpinEdit* DestField() const { return m_pDest; }
  QComboBox* OpField() const { return m_pOp; }

 private:
  cSpinEdit* m_pFirst;
  cSpinEdit* m_pLast;
  cSpinEdit* m_pDest;
  QComboBox* m_pOp;
  cEditVal<int> m_first;
  cEditVal<int> m_last;
  cEditVal<int> m_dest;
  cComboCtrl m_op;
  cRangeChoice m_choice;
  int m_nOp = 0;
  int m_nSize = 2;
};

}  // namespace mn::editor
