#pragma once
// The record list editor without its widget: which rows exist, which are selected,
// and what each edit command does to the bound vector, the selection and the detail
// record. Refused operations beep and change nothing. The widget (cListEditor) shows
// RowText for each row and mirrors the selection kept here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/beeper.h"
#include "ui/list_commands.h"
#include "ui/record_list_access.h"

namespace mn::editor {

enum eListOperation : int { kOpCut = 0, kOpCopy = 1, kOpPaste = 2, kOpAppend = 3, kOpInsert = 4,
                            kOpClear = 5, kOpDelete = 6, kOpNone = -1 };

struct cListOptions {
  bool m_bMultiSelect = false;
  bool m_bNumbering = false;
  int m_nMinCount = 0;
  int m_nMaxCount = 999;
  int m_nOffset = 0;          // records before it are never shown or touched
  bool m_bEndLine = false;    // a row of 64 '-' after the last record
  bool m_bAllowNoSelection = false;
};

class cListLogic {
 public:
  explicit cListLogic(iBeeper& beeper = SystemBeeper()) : m_pBeeper(&beeper) {}

  // Takes the rows to edit; selects row 0 (copying it to the detail) when there are
  // records. access must outlive the list or be attached again.
  void Attach(cRecordListAccess* access, const cListOptions& options);
  void SetBeeper(iBeeper& beeper) { m_pBeeper = &beeper; }

  int ShownRecords() const;
  int RowCount() const { return ShownRecords() + (m_options.m_bEndLine ? 1 : 0); }
  bool IsEndLine(int row) const { return m_options.m_bEndLine && row == ShownRecords(); }
  std::string RowText(int row) const;  // CP932
  // -1 without rows; the caret (single select) or the caret when it is selected.
  int CurrentSelection() const;
  // offset + current selection, or -1 for none or the end line.
  int CurrentRecordIndex() const;
  bool IsSelected(int row) const;

  int Caret() const { return m_nCaret; }
  int Anchor() const { return m_nAnchor; }
  int TopRow() const { return m_nTopRow; }
  void SetTopRow(int row) { m_nTopRow = row; }
  const cListOptions& Options() const { return m_options; }
  int LastOperation() const { return m_nLastOperation; }

  // The user changed the selection in the widget: caret, anchor and (multi-select) the
  // selected rows are taken as they are now; ReadSelection then applies the rules.
  void SetUserSelection(int caret, int anchor, const std::vector<int>& selectedRows);

  void Select(int row, bool copyToDetail);
  int ReadSelection();
  int CommitDetail();
  void RestoreSelection();
  // A right click on row (the widget's own hit test): the row becomes the selection.
  int HitRow(int row);

  int Copy();
  int Cut();
  int Paste();
  int Append();
  int Insert();
  int Clear();
  int Delete(int row, bool caretOnly);
  int SetDataCount(int count);

  // Command slots: the keyboard set and the popup set.
  cListSlots m_anKeyCommands{};
  cListSlots m_anPopupCommands{};
  // A command for this list: only with the focus and a known non-zero ID. handled is
  // false for commands of others; result is the operation's result.
  bool DispatchCommand(std::uint16_t command, bool hasFocus, int* result = nullptr);
  int RunSlot(int slot);

 private:
  int Refuse();
  void SizeFlags();
  void SelectOnly(int row);
  void DetailFromCaret();
  // Rows of selected records in row order (single select: the current selection); the
  // end line is never among them.
  std::vector<int> SelectedRecordRows() const;

  cRecordListAccess* m_pAccess = nullptr;
  iBeeper* m_pBeeper;
  cListOptions m_options;
  int m_nCaret = -1;
  int m_nAnchor = -1;
  int m_nTopRow = 0;
  int m_nPrevCaret = -1;
  std::vector<int> m_anFlags;
  std::vector<int> m_anPrevFlags;
  int m_nLastOperation = 0;
};

}  // namespace mn::editor
