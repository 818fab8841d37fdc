/*
 * Holds a list's selection state and carries out its edit commands on records reached through a
 * cRecordListAccess, adding m_nOffset to a row to get its record index. Each edit command checks
 * that editing is allowed and the count limits, changes the records, moves the caret, and copies
 * the caret's record into the detail. A refused command goes through Refuse, which beeps and
 * returns 0. In multi-select mode m_anFlags marks the selected rows. RestoreSelection, run after
 * changes, resizes the flags and falls back to the selection kept in m_anPrevFlags and
 * m_nPrevCaret, or to row 0.
 */
#include "ui/list_logic.h"

#include <algorithm>
#include <string>

namespace mn::editor {

namespace {
const std::string kEndLine(64, '-');

// For example, 7 gives 1, 10 gives 2 and 120 gives 3; zero and negative values give 1.
int Digits(int n) {
  int digits = 1;
  while (n >= 10) {
    n /= 10;
    ++digits;
  }
  return digits;
}
}  // namespace

void cListLogic::Attach(cRecordListAccess* access, const cListOptions& options) {
  m_pAccess = access;
  m_options = options;
  // With no minimum count and no end line the list can have no rows, so an empty selection is
  // forced to be allowed.
  if (m_options.m_nMinCount <= 0 && !m_options.m_bEndLine) m_options.m_bAllowNoSelection = true;
  m_nCaret = m_nAnchor = m_nPrevCaret = -1;
  m_nTopRow = 0;
  // Clearing the previous flags keeps RestoreSelection from bringing back a selection from an
  // earlier binding.
  m_anFlags.assign(static_cast<std::size_t>(RowCount()), 0);
  m_anPrevFlags.clear();
  if (ShownRecords() > 0) Select(0, true);
  else if (m_pAccess) m_pAccess->DetailDefault();
  RestoreSelection();
}

int cListLogic::ShownRecords() const {
  // Records before the offset are not rows: 5 records with offset 2 give 3 rows, and fewer records
  // than the offset give 0.
  return m_pAccess ? std::max(0, m_pAccess->Size() - m_options.m_nOffset) : 0;
}

std::string cListLogic::RowText(int row) const {
  if (IsEndLine(row)) return kEndLine;
  std::string text = m_pAccess->LineText(m_options.m_nOffset + row);
  if (!m_options.m_bNumbering) return text;
  std::string number = std::to_string(row + 1);
  // Numbers are 1-based and zero-padded to the width of the record count, so with 120 records row
  // 4 reads 005.
  const int width = Digits(ShownRecords());
  if (static_cast<int>(number.size()) < width)
    number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
  return number + " " + text;
}

bool cListLogic::IsSelected(int row) const {
  if (row < 0 || row >= RowCount()) return false;
  if (!m_options.m_bMultiSelect) return row == m_nCaret;
  // The flag vector can lag behind RowCount after the records change, hence the size check.
  return static_cast<std::size_t>(row) < m_anFlags.size() &&
         m_anFlags[static_cast<std::size_t>(row)] != 0;
}

int cListLogic::CurrentSelection() const {
  if (RowCount() == 0) return -1;
  if (!m_options.m_bMultiSelect) return m_nCaret;
  return IsSelected(m_nCaret) ? m_nCaret : -1;
}

int cListLogic::CurrentRecordIndex() const {
  const int row = CurrentSelection();
  if (row < 0 || IsEndLine(row)) return -1;
  return m_options.m_nOffset + row;
}

int cListLogic::Refuse() {
  m_pBeeper->Beep();
  return 0;
}

void cListLogic::SizeFlags() { m_anFlags.resize(static_cast<std::size_t>(RowCount()), 0); }

void cListLogic::SelectOnly(int row) {
  m_anFlags.assign(static_cast<std::size_t>(RowCount()), 0);
  m_nCaret = m_nAnchor = row;
  if (row >= 0 && row < RowCount()) m_anFlags[static_cast<std::size_t>(row)] = 1;
}

void cListLogic::DetailFromCaret() {
  // No caret, or a caret on the end line, gives the detail its default.
  if (m_nCaret >= 0 && m_nCaret < ShownRecords())
    m_pAccess->DetailFrom(m_options.m_nOffset + m_nCaret);
  else
    m_pAccess->DetailDefault();
}

std::vector<int> cListLogic::SelectedRecordRows() const {
  std::vector<int> rows;
  if (!m_options.m_bMultiSelect) {
    const int row = CurrentSelection();
    if (row >= 0 && row < ShownRecords()) rows.push_back(row);
    return rows;
  }
  for (int row = 0; row < ShownRecords(); ++row)
    if (IsSelected(row)) rows.push_back(row);
  return rows;
}

void cListLogic::SetUserSelection(int caret, int anchor, const std::vector<int>& selectedRows) {
  m_nCaret = caret;
  m_nAnchor = anchor;
  if (!m_options.m_bMultiSelect) return;
  m_anFlags.assign(static_cast<std::size_t>(RowCount()), 0);
  for (int row : selectedRows)
    if (row >= 0 && row < RowCount()) m_anFlags[static_cast<std::size_t>(row)] = 1;
}

void cListLogic::Select(int row, bool copyToDetail) {
  m_nCaret = row;
  // A row of -1 becomes row 0 unless an empty selection is allowed. A row past the end then
  // becomes -1, so an empty list ends with -1 either way.
  if (m_nCaret == -1 && !m_options.m_bAllowNoSelection) m_nCaret = 0;
  if (m_nCaret >= RowCount()) m_nCaret = -1;
  if (copyToDetail && m_pAccess && m_nCaret >= 0 && !IsEndLine(m_nCaret))
    m_pAccess->DetailFrom(m_options.m_nOffset + m_nCaret);
  // The caret row is added to the existing multi-selection, which is not cleared.
  if (m_options.m_bMultiSelect && m_nCaret >= 0) {
    SizeFlags();
    m_anFlags[static_cast<std::size_t>(m_nCaret)] = 1;
    m_nAnchor = m_nCaret;
  }
}

int cListLogic::ReadSelection() {
  // A caret that is off the selection moves to the first selected row.
  if (m_options.m_bMultiSelect && !IsSelected(m_nCaret)) {
    const auto first = std::find(m_anFlags.begin(), m_anFlags.end(), 1);
    if (first != m_anFlags.end()) m_nCaret = m_nAnchor = static_cast<int>(first - m_anFlags.begin());
  }
  if (m_nCaret < 0 || m_nCaret >= RowCount() || IsEndLine(m_nCaret)) {
    if (m_pAccess) m_pAccess->DetailDefault();
    return 0;
  }
  m_pAccess->DetailFrom(m_options.m_nOffset + m_nCaret);
  return 1;
}

int cListLogic::CommitDetail() {
  // Returns 0 without a beep when there is no editable record under the caret.
  if (!m_pAccess || !m_pAccess->CanEdit() || m_nCaret < 0 || m_nCaret >= ShownRecords())
    return 0;
  m_pAccess->DetailTo(m_options.m_nOffset + m_nCaret);
  RestoreSelection();
  return 1;
}

void cListLogic::RestoreSelection() {
  const int rows = RowCount();
  if (m_options.m_bMultiSelect) {
    SizeFlags();
    const bool none = std::find(m_anFlags.begin(), m_anFlags.end(), 1) == m_anFlags.end();
    // The kept selection comes back only when nothing is selected and the row count equals the one
    // it was kept with.
    if (none && m_anFlags.size() == m_anPrevFlags.size() && !m_anPrevFlags.empty()) {
      m_anFlags = m_anPrevFlags;
      m_nCaret = m_nPrevCaret;
    }
    const bool stillNone = std::find(m_anFlags.begin(), m_anFlags.end(), 1) == m_anFlags.end();
    if (stillNone && rows > 0) {
      m_anFlags[0] = 1;
      m_nCaret = 0;
    }
    if (m_nCaret >= rows) m_nCaret = rows > 0 ? 0 : -1;
    m_nAnchor = m_nCaret;
    m_anPrevFlags = m_anFlags;
  } else if (!m_options.m_bAllowNoSelection) {
    // Here -1 takes the previous caret, or 0. For example, a previous caret of 2 is restored with
    // 3 rows, but with 2 rows it goes on to 0.
    if (m_nCaret == -1) m_nCaret = m_nPrevCaret >= 0 ? m_nPrevCaret : 0;
    if (m_nCaret >= rows) m_nCaret = 0;
    if (rows == 0) m_nCaret = -1;
  } else if (m_nCaret >= rows) {
    m_nCaret = -1;
  }
  m_nPrevCaret = m_nCaret;
}

int cListLogic::HitRow(int row) {
  if (row < 0 || row >= RowCount()) return 0;
  if (m_options.m_bMultiSelect) {
    // Right-clicking a row that is already selected keeps the whole multi-selection for the popup
    // commands; any other row becomes the only selection.
    if (!IsSelected(row)) SelectOnly(row);
    m_nAnchor = row;
  }
  m_nCaret = row;
  DetailFromCaret();
  return 1;
}

int cListLogic::Copy() {
  if (!m_pAccess || !m_pAccess->CanEdit()) return Refuse();
  std::vector<int> rows = SelectedRecordRows();
  if (rows.empty()) return Refuse();
  for (int& row : rows) row += m_options.m_nOffset;
  m_pAccess->CopyToClipboard(rows);
  m_nLastOperation = kOpCopy;
  return 1;
}

int cListLogic::Cut() {
  if (!Copy()) return 0;
  // If Delete is refused, the copied records stay in the clipboard and the last operation remains
  // kOpCopy.
  if (!Delete(-1, false)) return 0;
  m_nLastOperation = kOpCut;
  return 1;
}

int cListLogic::Paste() {
  if (!m_pAccess || !m_pAccess->CanEdit()) return Refuse();
  const int caret = CurrentSelection();
  if (caret < 0) return Refuse();
  // With offset 2 and m_nMaxCount 10, a vector that already holds 12 records refuses.
  if (m_pAccess->Size() >= m_options.m_nOffset + m_options.m_nMaxCount) return Refuse();
  // On the end line the caret equals ShownRecords, so the insertion index is the vector's size.
  m_pAccess->InsertClipboard(m_options.m_nOffset + caret);
  m_nCaret = caret;
  if (m_options.m_bMultiSelect) SelectOnly(caret);
  DetailFromCaret();
  m_nLastOperation = kOpPaste;
  return 1;
}

int cListLogic::Append() {
  if (!m_pAccess || !m_pAccess->CanEdit()) return Refuse();
  if (m_pAccess->Size() >= m_options.m_nOffset + m_options.m_nMaxCount) return Refuse();
  m_pAccess->InsertDefault(m_pAccess->Size());
  m_nCaret = ShownRecords() - 1;
  if (m_options.m_bMultiSelect) SelectOnly(m_nCaret);
  DetailFromCaret();
  m_nLastOperation = kOpAppend;
  return 1;
}

int cListLogic::Insert() {
  if (!m_pAccess || !m_pAccess->CanEdit()) return Refuse();
  int caret = CurrentSelection();
  // Unlike Paste, Insert with no selection still proceeds and inserts at row 0.
  if (caret < 0) caret = 0;
  if (m_pAccess->Size() >= m_options.m_nOffset + m_options.m_nMaxCount) return Refuse();
  m_pAccess->InsertDefault(m_options.m_nOffset + caret);
  m_nCaret = caret;
  if (m_options.m_bMultiSelect) SelectOnly(caret);
  DetailFromCaret();
  m_nLastOperation = kOpInsert;
  return 1;
}

int cListLogic::Clear() {
  if (!m_pAccess || !m_pAccess->CanEdit()) return Refuse();
  std::vector<int> rows = SelectedRecordRows();
  if (rows.empty()) return Refuse();
  for (int row : rows) m_pAccess->Reset(m_options.m_nOffset + row);
  DetailFromCaret();
  m_nLastOperation = kOpClear;
  return 1;
}

int cListLogic::Delete(int row, bool caretOnly) {
  if (!m_pAccess || !m_pAccess->CanEdit()) return Refuse();
  const int offset = m_options.m_nOffset;
  const int minimum = offset + m_options.m_nMinCount;
  if (!m_options.m_bMultiSelect) {
    const int caret = row == -1 ? CurrentSelection() : row;
    if (caret < 0 || caret >= ShownRecords()) return Refuse();
    // At least m_nMinCount records must remain, so offset 0, minimum 1 and a single record
    // refuses.
    if (minimum >= m_pAccess->Size()) return Refuse();
    m_pAccess->Erase(offset + caret);
    // The caret keeps its row number, which now shows the following record.
    m_nCaret = caret;
  } else {
    if (minimum >= m_pAccess->Size()) return Refuse();
    std::vector<int> rows;
    if (caretOnly) {
      if (IsSelected(m_nCaret) && m_nCaret < ShownRecords()) rows.push_back(m_nCaret);
    } else {
      rows = SelectedRecordRows();
    }
    int erased = 0;
    int caret = m_nCaret;
    for (int selected : rows) {
      // Deletion stops once the minimum is reached, so only part of the selection may be erased.
      if (minimum >= m_pAccess->Size()) break;
      const int now = selected - erased;  // rows above have moved up
      m_pAccess->Erase(offset + now);
      // Each erased row above the caret moves it up: with rows 1 and 3 selected and the caret at
      // 4, the caret ends at 2.
      if (selected < m_nCaret) --caret;
      ++erased;
    }
    if (erased == 0) return Refuse();
    m_nCaret = caret;
  }
  // A caret past the last record moves to the new last one, or to -1 when none remain.
  if (m_nCaret >= ShownRecords()) m_nCaret = ShownRecords() - 1;
  if (m_options.m_bMultiSelect) SelectOnly(m_nCaret);
  DetailFromCaret();
  m_nLastOperation = kOpDelete;
  return 1;
}

int cListLogic::SetDataCount(int count) {
  if (!m_pAccess || !m_pAccess->CanEdit()) return Refuse();
  if (count < m_options.m_nMinCount || count > m_options.m_nMaxCount) return Refuse();
  m_pAccess->Resize(m_options.m_nOffset + count);
  // Unlike Delete, a caret beyond the new count goes to row 0, and the last operation is left
  // unchanged.
  if (m_nCaret >= ShownRecords()) m_nCaret = ShownRecords() > 0 ? 0 : -1;
  if (m_options.m_bMultiSelect) SelectOnly(m_nCaret);
  DetailFromCaret();
  return 1;
}

int cListLogic::RunSlot(int slot) {
  switch (slot) {
    case kSlotCut: return Cut();
    case kSlotCopy: return Copy();
    case kSlotPaste: return Paste();
    case kSlotAppend: return Append();
    case kSlotInsert: return Insert();
    case kSlotClear: return Clear();
    case kSlotDelete: return Delete(-1, false);
    default: return 0;
  }
}

bool cListLogic::DispatchCommand(std::uint16_t command, bool hasFocus, int* result) {
  if (!hasFocus || command == 0) return false;
  const int slot = ListCommandSlot(m_anKeyCommands, m_anPopupCommands, command);
  if (slot < 0) return false;
  // A known ID counts as handled even when its operation is refused; the result is then 0.
  const int r = RunSlot(slot);
  if (result) *result = r;
  return true;
}

}  // namespace mn::editor
