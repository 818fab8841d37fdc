/*
 * Binds a combo box to an integer through a cComboMap. Load turns the variable into a position,
 * and Store turns the current position back into data through DataAt. A user's choice, signalled
 * by activated (which programmatic changes do not emit), stores the value and notifies the dialog.
 * Fill, SetItems, SetMin and Adjust rebuild the list or correct the selection with signals
 * blocked. SetMin and Adjust work only with an offset map and show an error for a table map.
 */
#include "ui/combo_ctrl.h"

#include <QSignalBlocker>
#include <algorithm>

#include "ui/message_box.h"

namespace mn::editor {
namespace {
constexpr int kMaxComboWidth = 240;
}  // namespace

void cComboCtrl::AttachCombo(cDialog& owner, QComboBox* combo, int id, cComboMap map,
                             const std::vector<std::string>& texts) {
  AttachBase(owner, combo, id, kKindCombo);
  m_pCombo = combo;
  m_map = std::move(map);
  Fill(texts);
  Connect(combo, &QComboBox::activated, [this] { UserChanged(); });
  Load();
}

void cComboCtrl::Fill(const std::vector<std::string>& texts) {
  const QSignalBlocker block(m_pCombo);
  m_pCombo->clear();
  for (const std::string& text : texts) m_pCombo->addItem(QString::fromStdString(text));
  // A crowded row never cuts the choices short: the combo keeps the width of its longest
  // text, within reason (a long list of names scrolls its popup instead).
  m_pCombo->setMinimumWidth(std::min(m_pCombo->sizeHint().width(), kMaxComboWidth));
}

int cComboCtrl::DataAt(int position) const {
  const std::optional<int> data = m_map.PosToData(position);
  if (data) return *data;
  ShowFrameworkError("コンボボックスのPosToDataに失敗！");
  // After the error is shown, 255 is still returned, and Store writes it into the variable.
  return 255;
}

void cComboCtrl::Load() {
  const QSignalBlocker block(m_pCombo);
  const int position = m_map.DataToPos(m_fnGet());
  // A position at or beyond the item count selects no item.
  m_pCombo->setCurrentIndex(position < m_pCombo->count() ? position : -1);
}

void cComboCtrl::Store() {
  const int position = m_pCombo->currentIndex();
  if (position >= 0) m_fnSet(DataAt(position));
}

void cComboCtrl::SetItems(const std::vector<std::string>& texts) {
  // The value is read before Fill, because clear() changes the selection. It is then selected
  // again in the new list, and Adjust pulls it into range.
  const int data = m_fnGet();
  Fill(texts);
  const QSignalBlocker block(m_pCombo);
  const int position = m_map.DataToPos(data);
  m_pCombo->setCurrentIndex(position < m_pCombo->count() ? position : -1);
  Adjust();
}

void cComboCtrl::SetMin(int offset) {
  if (m_map.HasTable()) {
    ShowFrameworkError("SetMin Err 変換テーブルポインタには未対応です");
    return;
  }
  m_map.SetOffset(offset);
  // Raising the offset also raises a variable now below it. Example: offset 3 with value 1 makes
  // the value 3, at position 0.
  if (m_fnGet() < offset) m_fnSet(offset);
  Load();
  Adjust();
}

void cComboCtrl::Adjust() {
  if (m_map.HasTable()) {
    ShowFrameworkError("Adjust Err 変換テーブルポインタには未対応です");
    return;
  }
  const int count = m_pCombo->count();
  if (count == 0) return;
  const QSignalBlocker block(m_pCombo);
  const int position = m_pCombo->currentIndex();
  // No selection, or data below the offset, falls back to the first item. Only the display
  // changes; the variable is not stored here.
  if (position < 0 || DataAt(position) < m_map.Offset()) m_pCombo->setCurrentIndex(0);
  else if (DataAt(position) > DataAt(count - 1)) m_pCombo->setCurrentIndex(count - 1);
}

}  // namespace mn::editor
