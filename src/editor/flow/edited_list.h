#pragma once
// A list of conditions, key conditions or commands as the flow editors edit it:
// the record list editor's commands, plus what a plain list cannot say.
// Inserting opens the chooser and the record's editor and inserts only what the
// editor confirmed (never an empty record); a double click edits the record
// under the caret (on the end line it inserts); a paste may be refused with a
// message; the clipboard is the session's.
#include <QListWidget>
#include <functional>
#include <optional>
#include <vector>

#include "record/checked_container.h"
#include "ui/beeper.h"
#include "ui/dialog.h"
#include "ui/list_editor.h"

namespace mn::editor {

template <class R>
class cEditedList {
 public:
  // A new record from the chooser and its editor; nothing when cancelled.
  using cNewFn = std::function<std::optional<R>(QWidget* owner)>;
  // The record's editor on a copy; true for OK.
  using cEditFn = std::function<bool(QWidget* owner, R& record)>;
  // True refuses the paste of these records (after showing why).
  using cRefuseFn = std::function<bool(const std::vector<R>& clipboard)>;

  void SetActions(cNewFn fnNew, cEditFn fnEdit, cRefuseFn fnRefuse = {}) {
    m_fnNew = std::move(fnNew);
    m_fnEdit = std::move(fnEdit);
    m_fnRefuse = std::move(fnRefuse);
  }
  void SetBeeper(iBeeper& beeper) {
    m_pBeeper = &beeper;
    m_list.SetBeeper(beeper);
  }

  // At every opening of the owner: the widget, the control ID (also the command
  // of a double click), the command set 1..4 of its keys and popup menu, the
  // records and how many the list may hold.
  void Attach(cDialog& owner, QListWidget* widget, int id, int commandSet, record::cCheckedVector<R>* records,
              LineTextFn<R> lineText, int maxCount, std::vector<R>& clipboard) {
    m_pOwner = &owner;
    m_pWidget = widget;
    m_nId = id;
    m_nCommandSet = commandSet;
    m_pRecords = records;
    m_fnLineText = std::move(lineText);
    m_nMaxCount = maxCount;
    m_pClipboard = &clipboard;
    Reload();
    QObject::disconnect(m_doubleClick);
    m_doubleClick =
        QObject::connect(widget, &QListWidget::itemDoubleClicked, widget, [this] { m_pOwner->RunCommand(m_nId); });
  }
  // The bound records were replaced (another flow was selected): show them
  // again from the top, keeping the clipboard.
  void Reload() {
    if (!m_pOwner) return;
    cListOptions options;
    options.m_nMaxCount = m_nMaxCount;
    options.m_bEndLine = true;
    m_list.Attach<R>(*m_pOwner, m_pWidget, m_nId, nullptr, m_pRecords, nullptr, m_fnLineText, options);
    m_list.SetListAccelerators(kListVariable, m_nCommandSet);
    m_list.SetListPopup(kListVariable, m_nCommandSet);
    m_list.template ShareClipboard<R>(*m_pClipboard);
  }

  // For the owner's OnCommand: the double click, and the insert and paste
  // commands of this list while it has the focus, are done here (true); other
  // commands are not.
  bool OnCommand(int command) {
    if (!m_pOwner || !m_list.List()) return false;
    if (command == m_nId) {
      Edit();
      return true;
    }
    if (command <= 0 || command > 0xFFFF || !m_list.List()->hasFocus()) return false;
    const int slot = ListCommandSlot(m_list.Logic().m_anKeyCommands, m_list.Logic().m_anPopupCommands,
                                     static_cast<std::uint16_t>(command));
    if (slot == kSlotInsert) return Insert(), true;
    if (slot == kSlotPaste) return Paste(), true;
    return false;
  }

  // 1 done, 0 cancelled or refused (a refusal beeps or shows its message).
  int Insert() {
    if (!m_fnNew || m_list.Logic().ShownRecords() >= m_list.Logic().Options().m_nMaxCount) return Refuse();
    std::optional<R> made = m_fnNew(m_list.List());
    if (!made || !m_list.Insert()) return 0;
    m_pRecords->At(m_list.CurrentRecordIndex()) = std::move(*made);
    return Edited();
  }
  int Edit() {
    const int index = m_list.CurrentRecordIndex();
    if (index < 0) return m_list.Logic().IsEndLine(m_list.Logic().Caret()) ? Insert() : 0;
    if (!m_fnEdit) return 0;
    R work = m_pRecords->At(index);
    if (!m_fnEdit(m_list.List(), work)) return 0;
    m_pRecords->At(index) = std::move(work);
    return Edited();
  }
  int Paste() {
    const std::vector<R>* clipboard = m_list.template Clipboard<R>();
    if (clipboard && m_fnRefuse && m_fnRefuse(*clipboard)) return 0;
    return m_list.Paste() ? Edited() : 0;
  }

  cListEditor& List() { return m_list; }
  void SetEnabled(bool enabled) {
    if (m_list.List()) m_list.List()->setEnabled(enabled);
  }

 private:
  int Refuse() {
    m_pBeeper->Beep();
    return 0;
  }
  int Edited() {
    m_list.Rebuild();
    m_list.RestoreSelection();
    m_pOwner->OnListEdited(m_list);
    return 1;
  }

  cListEditor m_list;
  cDialog* m_pOwner = nullptr;
  QListWidget* m_pWidget = nullptr;
  int m_nId = 0;
  int m_nCommandSet = 1;
  record::cCheckedVector<R>* m_pRecords = nullptr;
  LineTextFn<R> m_fnLineText;
  int m_nMaxCount = 999;
  std::vector<R>* m_pClipboard = nullptr;
  cNewFn m_fnNew;
  cEditFn m_fnEdit;
  cRefuseFn m_fnRefuse;
  iBeeper* m_pBeeper = &SystemBeeper();
  QMetaObject::Connection m_doubleClick;
};

}  // namespace mn::editor
