#pragma once
// The record list control: a list widget showing one line per record of the dialog's
// working copy, the end line, numbering, a per-list clipboard and the edit commands
// by shortcut and popup menu. The rules live in cListLogic; this class mirrors its
// rows and selection in the widget and routes the widget's events to it.
#include <QListWidget>
#include <memory>
#include <string>
#include <vector>

#include "record/checked_container.h"
#include "ui/control.h"
#include "ui/list_logic.h"
#include "ui/record_list_access.h"

namespace mn::editor {

class cListEditor : public cControl {
 public:
  cListEditor() = default;

  // Binds a vector of records. source (optional) is copied into bound first; detail
  // (optional) receives the record under the caret. Attaching again keeps the
  // clipboard and the command slots.
  template <class R>
  void Attach(cDialog& owner, QListWidget* list, int id, const record::cCheckedVector<R>* source,
              record::cCheckedVector<R>* bound, R* detail, LineTextFn<R> lineText,
              const cListOptions& options) {
    if (source) *bound = *source;
    auto* access = dynamic_cast<cRecordVectorAccess<R>*>(m_pAccess.get());
    if (!access) {
      m_pAccess = std::make_unique<cRecordVectorAccess<R>>();
      access = static_cast<cRecordVectorAccess<R>*>(m_pAccess.get());
    }
    access->Bind(bound, detail, std::move(lineText));
    AttachList(owner, list, id, options);
  }
  // Lists of one record type in different dialogs can share a clipboard (cut in one,
  // paste in another); call after Attach. Clipboard is what a paste would insert.
  template <class R>
  void ShareClipboard(std::vector<R>& clipboard) {
    if (auto* access = dynamic_cast<cRecordVectorAccess<R>*>(m_pAccess.get())) access->ShareClipboard(&clipboard);
  }
  template <class R>
  const std::vector<R>* Clipboard() const {
    const auto* access = dynamic_cast<const cRecordVectorAccess<R>*>(m_pAccess.get());
    return access ? &access->Clipboard() : nullptr;
  }
  // Puts records copied elsewhere into this list's clipboard; false when the list is
  // not bound to records of type R.
  template <class R>
  bool SetClipboard(std::vector<R> records) {
    auto* access = dynamic_cast<cRecordVectorAccess<R>*>(m_pAccess.get());
    if (!access) return false;
    access->SetClipboard(std::move(records));
    return true;
  }
  // Rows the dialog fills itself (CP932 texts): only selection handling applies.
  void AttachRows(cDialog& owner, QListWidget* list, int id, std::vector<std::string> rows,
                  const cListOptions& options);

  // Fills the keyboard commands (shortcuts) and the popup commands from the fixed
  // tables; false (with a framework message) for a set or mode without a table.
  bool SetListAccelerators(int mode, int set);
  bool SetListPopup(int mode, int set);

  void Rebuild();
  void RestoreSelection() override;
  void OnKeyDown(int qtKey, bool ctrlHeld) override;

  // The operations, with the widget brought up to date afterwards. 1 done, 0 refused.
  int Copy() { return Run(&cListLogic::Copy); }
  int Cut() { return Run(&cListLogic::Cut); }
  int Paste() { return Run(&cListLogic::Paste); }
  int Append() { return Run(&cListLogic::Append); }
  int Insert() { return Run(&cListLogic::Insert); }
  int Clear() { return Run(&cListLogic::Clear); }
  int Delete(int row, bool caretOnly);
  int SetDataCount(int count);
  int CommitDetail();
  void Select(int row, bool copyToDetail);
  int ReadSelection();
  // A command for this list (only while it has the focus); result is the operation's.
  bool DispatchCommand(int command, int* result);
  int CurrentRecordIndex() const { return m_logic.CurrentRecordIndex(); }

  cListLogic& Logic() { return m_logic; }
  QListWidget* List() const { return m_pList; }
  void SetBeeper(iBeeper& beeper) { m_logic.SetBeeper(beeper); }

 private:
  void AttachList(cDialog& owner, QListWidget* list, int id, const cListOptions& options);
  int Run(int (cListLogic::*operation)());
  void ShowSelection();
  void OnUserSelection();
  void OnContextMenu(const QPoint& pos);

  QListWidget* m_pList = nullptr;
  std::unique_ptr<cRecordListAccess> m_pAccess;
  cListLogic m_logic;
  std::vector<QAction*> m_apShortcuts;
  bool m_bUpdating = false;
};

}  // namespace mn::editor
