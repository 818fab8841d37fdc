/*
 * Builds the flow editor page and keeps its working copy in step with the panel. Load copies the
 * owner's list into m_work and attaches the flow list to it, passing m_detail as the detail
 * record, and the condition, key and command lists to m_detail's three vectors. Selecting a flow
 * reloads those three lists and then reapplies the panel state. Editing one of them commits
 * m_detail back into m_work. Commit copies m_work over the owner's list, so nothing reaches the
 * owner before OK or the sheet's Apply.
 */
#include "flow/flow_editor_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "flow/command_types.h"
#include "flow/editor_texts.h"
#include "flow/flow_clipboards.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editing.h"
#include "flow/flow_fields.h"
#include "flow/flow_lists.h"
#include "flow/flow_tables.h"
#include "flow/list_text.h"
#include "ui/ask_dialogs.h"
#include "ui/message_box.h"

namespace mn::editor {
namespace {

// Controls of the four forms get IDs of their own ranges.
constexpr int kHeadFirstId = 2000;
// Each form starts 100 IDs above the previous one, so the ranges stay apart as long as each form
// numbers its controls upward from its first ID with fewer than 100 of them.
constexpr int kConditionJudgeFirstId = 2100;
constexpr int kKeyJudgeFirstId = 2200;
constexpr int kNoteFirstId = 2300;

// With uniform item sizes Qt sizes every row from one row instead of measuring each of them.
QListWidget* NewList(QWidget* parent, int minimumHeight) {
  auto* list = new QListWidget(parent);
  list->setMinimumHeight(minimumHeight);
  list->setUniformItemSizes(true);
  return list;
}

// The list gets stretch factor 1, so extra height goes to it and the form below keeps its natural
// height. A null below leaves the list alone in the box.
QGroupBox* Section(QWidget* parent, const char* title, QWidget* list, QWidget* below) {
  auto* box = new QGroupBox(QString::fromUtf8(title), parent);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(list, 1);
  if (below) layout->addWidget(below);
  return box;
}

}  // namespace

// The page is created without a parent and is reparented only as a dialog with an owner. m_rules
// is declared before the four forms in the header, so it is already built when each form is given
// it.
cFlowEditorPage::cFlowEditorPage(QWidget* owner, cFlowEditContext& context, bool asDialog)
    : cDialog(nullptr, asDialog),
      m_context(context),
      m_bAsDialog(asDialog),
      m_rules(context.Names(), flow::FlowForces(), context.Form().CharaExcBmpRows()),
      m_pFlowList(NewList(this, 200)),
      m_pConditionList(NewList(this, 70)),
      m_pKeyList(NewList(this, 50)),
      m_pCommandList(NewList(this, 140)),
      m_pHeader(new QHBoxLayout),
      m_pNumber(new QLabel(this)),
      m_pPrev(new QPushButton(QStringLiteral("←"), this)),
      m_pNext(new QPushButton(QStringLiteral("→"), this)),
      m_head(flow::FlowHeadFields(), m_rules, &context.Form(), kHeadFirstId),
      m_conditionJudge(flow::FlowConditionJudgeFields(), m_rules, &context.Form(), kConditionJudgeFirstId),
      m_keyJudge(flow::FlowKeyJudgeFields(), m_rules, &context.Form(), kKeyJudgeFirstId),
      m_note(flow::FlowNoteFields(), m_rules, &context.Form(), kNoteFirstId) {
  // Passing windowFlags() keeps the dialog a top-level window, because setParent with only a
  // parent resets the flags and would embed it as a child widget.
  if (owner && asDialog) setParent(owner, windowFlags());
  if (asDialog) setWindowTitle(QString::fromUtf8(flow::kFlowDataTitle));
  auto* layout = new QVBoxLayout(this);
  // With autoDefault off, Enter is not taken by an arrow button.
  for (QPushButton* button : {m_pPrev, m_pNext}) {
    button->setAutoDefault(false);
    button->setMaximumWidth(40);
  }
  // The arrows do nothing until a host supplies a step through SetNavigation.
  connect(m_pPrev, &QPushButton::clicked, this, [this] {
    if (m_fnStep) m_fnStep(-1);
  });
  connect(m_pNext, &QPushButton::clicked, this, [this] {
    if (m_fnStep) m_fnStep(+1);
  });
  m_pHeader->addWidget(m_pNumber);
  m_pHeader->addWidget(m_pPrev);
  m_pHeader->addWidget(m_pNext);
  m_pHeader->addStretch(1);
  layout->addLayout(m_pHeader);
  // Hides the number and arrows until a host passes a number of 0 or more.
  SetNavigation(-1, {});

  auto* body = new QHBoxLayout;
  auto* flows = new QGroupBox(QStringLiteral("フロー"), this);
  auto* flowsLayout = new QVBoxLayout(flows);
  flowsLayout->addWidget(m_pFlowList);
  m_pFlowList->setMinimumWidth(150);
  body->addWidget(flows);

  auto* panel = new QVBoxLayout;
  panel->addWidget(m_head.Build(this));
  // The stretch factors 2, 1 and 4 share the extra height: 70 spare pixels give 20 to the basic
  // conditions, 10 to the key conditions and 40 to the commands.
  panel->addWidget(Section(this, "基本条件", m_pConditionList, m_conditionJudge.Build(this)), 2);
  panel->addWidget(Section(this, "キー条件", m_pKeyList, m_keyJudge.Build(this)), 1);
  panel->addWidget(Section(this, "コマンド", m_pCommandList, m_note.Build(this)), 4);
  body->addLayout(panel, 1);
  layout->addLayout(body, 1);
  // Only the dialog gets its own buttons. As a sheet page it commits through OnApply.
  if (asDialog) AddOkCancel(*this, layout);

  resize(820, 620);
}

cFlowEditorPage::~cFlowEditorPage() = default;

// Before opening, only the pointer is kept and OnInitDialog does the load. While open, the copy is
// retaken at once, and edits not yet committed are dropped.
void cFlowEditorPage::SetFlows(flow::cFlowList* owner) {
  m_pOwner = owner;
  if (!IsOpen()) return;
  Load();
  ApplyPanelState();
}

// Before opening, only the flag is stored; OnInitDialog's ApplyPanelState uses it.
void cFlowEditorPage::SetInherited(bool inherited) {
  m_bInherited = inherited;
  if (IsOpen()) ApplyPanelState();
}

void cFlowEditorPage::SetLockedId(int id) {
  m_nLockedId = id;
  if (IsOpen()) ApplyPanelState();
}

// A number of -1 hides the header controls; 0 shows them as "No.0".
void cFlowEditorPage::SetNavigation(int number, std::function<void(int)> step) {
  m_fnStep = std::move(step);
  const bool shown = number >= 0;
  m_pNumber->setText(QStringLiteral("No.%1").arg(number));
  m_pNumber->setVisible(shown);
  m_pPrev->setVisible(shown);
  m_pNext->setVisible(shown);
}

void cFlowEditorPage::SetPicture(QWidget* picture) {
  if (picture) m_pHeader->insertWidget(0, picture);
}

void cFlowEditorPage::SetBeeper(iBeeper& beeper) {
  m_flows.SetBeeper(beeper);
  m_conditions.SetBeeper(beeper);
  m_keys.SetBeeper(beeper);
  m_commands.SetBeeper(beeper);
}

// CommitDetail runs first so that edits to the selected flow in m_detail reach m_work before the
// copy is written.
bool cFlowEditorPage::Commit() {
  if (!m_pOwner) return false;
  if (m_flows.List()) m_flows.CommitDetail();
  *m_pOwner = m_work;
  return true;
}

// End(1) comes only from OnCommand on kAskOk, after Commit, so true means the owner's list holds
// the edit.
bool cFlowEditorPage::Run() { return DoModal() == 1; }

// Load attaches m_detail before the forms bind to it, and ApplyPanelState comes last because it
// reloads the bound forms.
void cFlowEditorPage::OnInitDialog() {
  cDialog::OnInitDialog();
  Load();
  for (cFieldForm* form : {&m_head, &m_conditionJudge, &m_keyJudge, &m_note}) form->Bind(*this, m_detail);
  ApplyPanelState();
}

// The working copy from the owner, shown from its first flow.
void cFlowEditorPage::Load() {
  // Without an owner the page edits an empty list.
  m_work = m_pOwner ? *m_pOwner : flow::cFlowList();
  flow::PrepareFlowsForEditing(m_work);
  if (m_nLockedId >= 0) flow::SetFlowIds(m_work, m_nLockedId);
  cListOptions options;
  options.m_bNumbering = true;
  // At least one flow always remains. The end line is an extra row after the last flow, and while
  // it is selected CurrentRecordIndex is negative.
  options.m_nMinCount = 1;
  options.m_nMaxCount = flow::kMaxFlows;
  options.m_bEndLine = true;
  m_flows.Attach<flow::cFlow>(
      *this, m_pFlowList, kFlowListId, nullptr, &m_work, &m_detail,
      [](int, const flow::cFlow& f) { return flow::FlowLine(f); }, options);
  // Command set 1 belongs to the flow list; the three lists of the selected flow use sets 2, 3 and
  // 4.
  m_flows.SetListAccelerators(kListVariable, 1);
  m_flows.SetListPopup(kListVariable, 1);
  m_flows.ShareClipboard<flow::cFlow>(FlowClipboards().m_flows);
  AttachConditionList(m_conditions, *this, m_pConditionList, kConditionListId, 2, &m_detail.m_listConditions,
                      m_context);
  AttachKeyConditionList(m_keys, *this, m_pKeyList, kKeyConditionListId, 3, &m_detail.m_listKeyConditions, m_context);
  AttachCommandList(m_commands, *this, m_pCommandList, kCommandListId, 4, &m_detail.m_listCommands, m_context,
                    flow::kFlowSet);
}

// The detail flow changed as a whole (another flow selected, flows inserted or
// deleted): its three lists show it from the top.
void cFlowEditorPage::AttachFlowLists() {
  m_conditions.Reload();
  m_keys.Reload();
  m_commands.Reload();
}

// This runs after every panel refresh, so flows inserted or pasted meanwhile take the locked ID
// too. m_detail gets it for the head form, and the ID control is reloaded and disabled. The ID is
// narrowed to std::int8_t, so it keeps its value only up to 127.
void cFlowEditorPage::ApplyLockedId() {
  if (m_nLockedId < 0) return;
  flow::SetFlowIds(m_work, m_nLockedId);
  m_detail.m_nID = static_cast<std::int8_t>(m_nLockedId);
  m_flows.Rebuild();
  const int index = m_head.IndexOf("m_nID");
  if (cControl* id = m_head.Control(index)) {
    id->Load();
    id->Enable(false);
  }
}

// The panel edits the selected flow: nothing while the flows are inherited or
// the end line is selected (there is no flow to edit there).
void cFlowEditorPage::ApplyPanelState() {
  // With flows not inherited and the end line selected, the index is -1, so the rules turn
  // read-only and the three lists are disabled.
  const bool editable = !m_bInherited && m_flows.CurrentRecordIndex() >= 0;
  m_rules.SetReadOnly(!editable);
  m_conditions.SetEnabled(editable);
  m_keys.SetEnabled(editable);
  m_commands.SetEnabled(editable);
  // An unbound form has nothing to reload, so calls made before OnInitDialog binds the forms skip
  // them.
  for (cFieldForm* form : {&m_head, &m_conditionJudge, &m_keyJudge, &m_note})
    if (form->Bound()) form->Reload();
  ApplyLockedId();
}

// The key and popup tables hold 16-bit commands, so values outside 1..0xFFFF cannot match. Logic
// is reached through const_cast because it is called on a non-const editor.
bool cFlowEditorPage::FlowListCommand(int command) const {
  if (command <= 0 || command > 0xFFFF) return false;
  const cListLogic& logic = const_cast<cListEditor&>(m_flows).Logic();
  return ListCommandSlot(logic.m_anKeyCommands, logic.m_anPopupCommands, static_cast<std::uint16_t>(command)) >= 0;
}

void cFlowEditorPage::OnCommand(int command) {
  // Cancel ends without Commit, so the owner's list stays as it was and only m_work is dropped.
  if (m_bAsDialog && command == kAskOk) {
    Commit();
    End(1);
    return;
  }
  if (m_bAsDialog && command == kAskCancel) {
    End(0);
    return;
  }
  // Inherited flows are shown, never edited.
  if (m_bInherited && FlowListCommand(command)) {
    SystemBeeper().Beep();
    return;
  }
  // The first list that claims the command stops the chain; unclaimed commands, the flow list's
  // among them, go to cDialog.
  if (m_conditions.OnCommand(command) || m_keys.OnCommand(command) || m_commands.OnCommand(command)) return;
  cDialog::OnCommand(command);
}

// The three lists are pointed at the new flow before the base class handles the change, and the
// panel state is applied after, so the forms reload from the new m_detail.
void cFlowEditorPage::OnListSelectionChanged(cListEditor& list) {
  if (&list == &m_flows) AttachFlowLists();
  cDialog::OnListSelectionChanged(list);
  if (&list == &m_flows) ApplyPanelState();
}

void cFlowEditorPage::OnListEdited(cListEditor& list) {
  if (&list == &m_flows) {
    AttachFlowLists();
  } else {
    // A list of the selected flow changed: the flow takes it (and its line its
    // count).
    m_flows.CommitDetail();
  }
  cDialog::OnListEdited(list);
  if (&list == &m_flows) ApplyPanelState();
}

QLabel* cFlowEditorPage::NoteLabel() const { return static_cast<QLabel*>(m_note.Widgets(0).m_pMain); }

// SetFlows and SetLockedId run before the page is open, so they only store their values, and the
// Load in OnInitDialog uses both.
bool EditFlowsDialog(QWidget* owner, cFlowEditContext& context, flow::cFlowList& flows, int lockedId) {
  cFlowEditorPage dialog(owner, context, true);
  dialog.SetFlows(&flows);
  dialog.SetLockedId(lockedId);
  return dialog.Run();
}

}  // namespace mn::editor
