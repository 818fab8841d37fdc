#pragma once
// The flow editor: the list of a character's flows beside the panel of the
// selected flow (ID, trigger with its note, group, test play, the basic
// conditions with their judging, the key conditions with theirs, the commands).
// It edits a copy of the whole list, which Commit writes over the owner's list;
// dropping the page drops the copy.
//
// Two ways to use it:
// - as a page of an entry editor's property sheet (no buttons of its own; OK
// and Apply
//   of the sheet call OnApply, which commits; the host may show "No.%d" with
//   "←"/"→" and the entry's picture above the lists);
// - as the dialog "フローデータ" with its own OK and Cancel (EditFlowsDialog).
#include <QString>
#include <functional>

#include "flow/edited_list.h"
#include "flow/flow.h"
#include "flow/flow_field_rules.h"
#include "ui/dialog.h"
#include "ui/field_form.h"
#include "ui/list_editor.h"

class QLabel;
class QListWidget;
class QPushButton;
class QHBoxLayout;

namespace mn::editor {

class cFlowEditContext;

// Control IDs of the page's lists (their commands are the list tables' sets 1
// to 4).
enum eFlowPageIds : int { kFlowListId = 1101, kConditionListId, kKeyConditionListId, kCommandListId };

class cFlowEditorPage : public cDialog {
 public:
  // asDialog: the dialog "フローデータ" with OK and Cancel; else a page for a
  // sheet.
  cFlowEditorPage(QWidget* owner, cFlowEditContext& context, bool asDialog);
  ~cFlowEditorPage() override;

  // The list the page edits (a copy is taken at every opening, and at once
  // while open).
  void SetFlows(flow::cFlowList* owner);
  // Flows taken from the inheritance parent: shown, not editable.
  void SetInherited(bool inherited);
  // "フローの変更" with "変更": every flow carries this ID and the selector is
  // locked. -1: the user chooses the IDs.
  void SetLockedId(int id);
  // "No.%d" and "←"/"→" (number < 0 hides them); step is called with -1 or +1.
  void SetNavigation(int number, std::function<void(int delta)> step);
  // The entry's picture beside the number (the host's widget; null removes
  // nothing).
  void SetPicture(QWidget* picture);
  void SetBeeper(iBeeper& beeper);

  // Writes the working copy over the owner's list; false without an owner.
  bool Commit();
  const flow::cFlowList& Work() const { return m_work; }
  // Runs the dialog modally; true for OK (the owner's list then holds the
  // edit).
  bool Run();

  void OnInitDialog() override;
  void OnCommand(int command) override;
  void OnApply() override { Commit(); }
  void OnListSelectionChanged(cListEditor& list) override;
  void OnListEdited(cListEditor& list) override;

  // The parts, for the host and for tests.
  cListEditor& Flows() { return m_flows; }
  cEditedList<flow::cCondition>& Conditions() { return m_conditions; }
  cEditedList<flow::cKeyCondition>& KeyConditions() { return m_keys; }
  cEditedList<flow::cFlowCommand>& Commands() { return m_commands; }
  cFieldForm& HeadForm() { return m_head; }
  const flow::cFlow& Detail() const { return m_detail; }
  QLabel* NoteLabel() const;
  QLabel* NumberLabel() const { return m_pNumber; }

 private:
  void Load();
  void AttachFlowLists();
  void ApplyLockedId();
  void ApplyPanelState();
  bool FlowListCommand(int command) const;

  cFlowEditContext& m_context;
  bool m_bAsDialog;
  flow::cFlowList* m_pOwner = nullptr;
  flow::cFlowList m_work;
  flow::cFlow m_detail;
  int m_nLockedId = -1;
  bool m_bInherited = false;
  flow::cFlowFieldRules m_rules;

  QListWidget* m_pFlowList;
  QListWidget* m_pConditionList;
  QListWidget* m_pKeyList;
  QListWidget* m_pCommandList;
  QHBoxLayout* m_pHeader;
  QLabel* m_pNumber;
  QPushButton* m_pPrev;
  QPushButton* m_pNext;
  std::function<void(int)> m_fnStep;

  cListEditor m_flows;
  cEditedList<flow::cCondition> m_conditions;
  cEditedList<flow::cKeyCondition> m_keys;
  cEditedList<flow::cFlowCommand> m_commands;
  cFieldForm m_head;
  cFieldForm m_conditionJudge;
  cFieldForm m_keyJudge;
  cFieldForm m_note;
};

// The dialog "フローデータ" on flows (a default flow appended when empty);
// lockedId as SetLockedId. True for OK, with flows replaced by the edit.
bool EditFlowsDialog(QWidget* owner, cFlowEditContext& context, flow::cFlowList& flows, int lockedId);

}  // namespace mn::editor
