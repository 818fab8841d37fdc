/*
 * The entry editor shows a property sheet over m_pWork, with m_pOwn given to the rules as the
 * entry's own values. The constructor builds the pages and adds a conditions list to the page with
 * the judge type, and the flow editor or the effect list to the page with the kind's inherit flag.
 * Each page's init attaches those lists and refreshes its hint lines; the sheet's change hook
 * refreshes every page, the lists and the header picture. Run loads the entry, opens the
 * remembered page and runs the sheet with Commit as its apply step. Commit and Step reload
 * everything through Reloaded. RefreshLists attaches the lists again whenever the entry's
 * inheritance changes.
 */
#include "entries/entry_editor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/project.h"
#include "entries/entry_header.h"
#include "flow/command_types.h"
#include "flow/edit_scope.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editor_page.h"
#include "flow/flow_lists.h"
#include "model/entries/entry_forms.h"
#include "model/palette/palette.h"
#include "ui/property_sheet.h"

namespace mn::editor {
namespace {

constexpr const char* kCaptions[] = {"ブロックデータ", "キャラデータ", "アイテムデータ"};
constexpr const char* kEditorProperty = "mnEntryEditor";
constexpr int kAppearanceListId = 3000;
constexpr int kEffectListId = 3001;
// A line beside a "継承→" box shows this many pixels; the whole text is its tool tip.
constexpr int kHintWidth = 220;

model::cEntryParents ParentsFor(const app::cProject& project, model::eEntryRole role) {
  // Only placed objects and stage palette entries get parents: the common palette plus the stage
  // palette. Other roles get none.
  if (role != model::eEntryRole::Placed && role != model::eEntryRole::StagePalette) return {};
  return model::ParentsOf(project.m_commonPalette, &project.m_stage.m_palette);
}

}  // namespace

cEntryEditor::cEntryEditor(QWidget* parent, app::cProject& project, const cEntrySubject& subject,
                           cEntryEditorHooks hooks, std::unique_ptr<model::cEntryBase> work,
                           std::unique_ptr<model::cEntryBase> own)
    : m_project(project),
      m_subject(subject),
      m_hooks(std::move(hooks)),
      m_pWork(std::move(work)),
      m_pOwn(std::move(own)),
      m_context(project, subject.m_nKind != model::kKindChara),
      m_rules(subject.m_nKind, subject.m_eRole, m_context.Names(), m_context.CharaExcBmpRows(),
              ParentsFor(project, subject.m_eRole)),
      m_sheet(parent, QString::fromUtf8(kCaptions[std::clamp(subject.m_nKind, 0, 2)]),
              model::EntryPages(subject.m_nKind), m_rules, &m_context),
      m_pHeader(new cEntryHeader(nullptr, PaletteRole(), [this](int delta) { Step(delta); })) {
  m_rules.SetOwnValues(m_pOwn.get());
  const bool common = subject.m_eRole == model::eEntryRole::CommonPalette;
  // The condition context always exists; for a block m_pKindContext stays null.
  m_pConditionContext = std::make_unique<cFlowEditContext>(project, flow::AppearanceScope(subject.m_nKind, common));
  if (subject.m_nKind == model::kKindChara)
    m_pKindContext = std::make_unique<cFlowEditContext>(project, flow::CharaFlowScope(common));
  else if (subject.m_nKind == model::kKindItem)
    m_pKindContext = std::make_unique<cFlowEditContext>(project, flow::ItemEffectScope(common));
  m_sheet.Sheet().SetHeader(m_pHeader);
  // The editor is stored on the sheet widget so Of can find it from a running dialog.
  m_sheet.Sheet().setProperty(kEditorProperty, QVariant::fromValue(static_cast<void*>(this)));
  for (int i = 0; i < m_sheet.PageCount(); ++i) {
    cFormPageDialog& page = m_sheet.Page(i);
    cFieldForm& form = page.Form();
    // Only a judge type field inside a QGroupBox with a grid layout gets the list, added on a new
    // row across two columns. Otherwise m_nConditionsPage stays -1.
    if (const int judge = form.IndexOf("m_nJudgeType"); judge >= 0) {
      // The conditions go into the frame of their judge type and latch.
      auto* group = qobject_cast<QGroupBox*>(form.Widgets(judge).m_pMain->parentWidget());
      auto* grid = group ? qobject_cast<QGridLayout*>(group->layout()) : nullptr;
      if (grid) {
        m_pConditions = new QListWidget(group);
        m_pConditions->setMinimumHeight(96);
        grid->addWidget(m_pConditions, grid->rowCount(), 0, 1, 2);
        m_nConditionsPage = i;
      }
    }
    // The flows' group of a character, the effect commands' group of an item (group 12
    // of a character is its transparency, on another page).
    const char* kindListFlag = subject.m_nKind == model::kKindChara  ? "m_bbInherit[36]"
                               : subject.m_nKind == model::kKindItem ? "m_bbInherit[12]"
                                                                     : nullptr;
    if (kindListFlag && form.IndexOf(kindListFlag) >= 0) {
      // A character's page holds the flow editor; an item's page its effect commands.
      auto* layout = static_cast<QVBoxLayout*>(page.layout());
      if (subject.m_nKind == model::kKindChara) {
        m_pFlowPage = new cFlowEditorPage(&page, *m_pKindContext, false);
        // Qt::Widget embeds the flow editor in the page instead of opening it as its own window.
        m_pFlowPage->setWindowFlags(Qt::Widget);
        layout->addWidget(m_pFlowPage, 1);
      } else {
        m_pEffectList = new QListWidget(&page);
        m_pEffectList->setMinimumHeight(120);
        layout->addWidget(m_pEffectList, 1);
      }
      m_nKindListPage = i;
    }
    // The lists' own commands (insert through the choosers, paste, a double click).
    page.SetOnCommand([this, i](int command) {
      if (i == m_nConditionsPage && m_conditions.OnCommand(command)) return true;
      return i == m_nKindListPage && m_pEffectList && m_effects.OnCommand(command);
    });
    // Runs when a page is first bound, so lists on pages never opened stay unattached.
    page.SetOnInit([this, i] {
      if (i == m_nConditionsPage) AttachConditions(m_sheet.Page(i));
      if (i == m_nKindListPage) AttachKind();
      RefreshLists();
      RefreshPage(i);
    });
  }
  // After any change, every page's hint lines, the lists and the header picture follow the working
  // entry.
  m_sheet.SetChanged([this] {
    for (int i = 0; i < m_sheet.PageCount(); ++i) RefreshPage(i);
    RefreshLists();
    m_pHeader->SetPicture(m_subject.m_nKind, *m_pWork, app::GraphicSourcesOf(m_project));
  });
}

cEntryEditor::~cEntryEditor() = default;

cEntryEditor* cEntryEditor::Of(QWidget* sheet) {
  // A null sheet, or a sheet without the property, gives null.
  return sheet ? static_cast<cEntryEditor*>(sheet->property(kEditorProperty).value<void*>()) : nullptr;
}

bool cEntryEditor::PaletteRole() const {
  return m_subject.m_eRole == model::eEntryRole::CommonPalette || m_subject.m_eRole == model::eEntryRole::StagePalette;
}

// Returns a reference into the project's edit config, one slot per kind, so the assignment in Run
// is kept.
int& cEntryEditor::LastPage() const {
  app::cEditConfig& config = m_project.m_editConfig;
  return m_subject.m_nKind == model::kKindChara ? config.m_nCharaTab
         : m_subject.m_nKind == model::kKindItem ? config.m_nItemTab
                                                 : config.m_nBlockTab;
}

bool cEntryEditor::Run() {
  Load();
  UpdateHeader();
  // The stored page is clamped into range: a stored 5 with 3 pages opens page 2.
  m_sheet.Sheet().SetCurSel(std::clamp(LastPage(), 0, m_sheet.PageCount() - 1));
  m_sheet.Run(*m_pWork, [this] { return Commit(); });
  // The tab open at close is remembered even after Cancel.
  LastPage() = m_sheet.Sheet().CurrentIndex();
  // True after any commit, even if the sheet was later cancelled.
  return m_bCommitted;
}

bool cEntryEditor::Commit() {
  // The flow editor edits a copy of the flows: it goes into the entry first.
  if (m_pFlowPage) m_pFlowPage->Commit();
  // The committed hook runs only when CommitWork reports a change.
  if (CommitWork()) {
    m_bCommitted = true;
    if (m_hooks.m_fnCommitted) m_hooks.m_fnCommitted();
  }
  // The pages show what was stored: the inherited groups and the repairs of the commit.
  Load();
  Reloaded();
  return true;
}

bool cEntryEditor::Step(int delta) {
  // A failed Apply (or a non-palette role) keeps the current entry shown.
  if (!PaletteRole() || !m_sheet.Sheet().Apply()) return false;
  m_subject.m_nIndex = model::StepEntryIndex(static_cast<int>(m_subject.m_nIndex), delta, ListSize());
  Load();
  Reloaded();
  return true;
}

void cEntryEditor::Reloaded() {
  m_sheet.Reload();
  // Forgetting the palette makes RefreshLists see a change and attach the lists again, unless the
  // entry's own value is also -1.
  m_nLastPalette = -1;  // the lists hold another entry's records
  RefreshLists();
  for (int i = 0; i < m_sheet.PageCount(); ++i) RefreshPage(i);
  UpdateHeader();
}

void cEntryEditor::AttachConditions(cDialog& page) {
  AttachConditionList(m_conditions, page, m_pConditions, kAppearanceListId, 1, &m_pWork->m_listConditions,
                      *m_pConditionContext);
}

void cEntryEditor::AttachKind() {
  cFormPageDialog& page = m_sheet.Page(m_nKindListPage);
  if (m_pFlowPage) {
    // The page is part of the sheet's page: its edits make Apply available, and a new
    // opening takes a fresh copy of the entry's flows.
    m_pFlowPage->SetFlows(WorkFlows());
    // The flow page is read-only as inherited when the rules disable m_listFlows for this entry
    // and role.
    m_pFlowPage->SetInherited(!model::EntryFieldEnabled(m_subject.m_nKind, *m_pWork, "m_listFlows", m_subject.m_eRole,
                                                        m_context.CharaExcBmpRows()));
    // The sheet is set before OnInitDialog so the flow page's edits can make Apply available.
    m_pFlowPage->m_pSheet = &m_sheet.Sheet();
    m_pFlowPage->OnInitDialog();
  } else if (m_pEffectList) {
    AttachCommandList(m_effects, page, m_pEffectList, kEffectListId, 2, WorkEffects(), *m_pKindContext,
                      flow::kItemSet);
  }
}

void cEntryEditor::RefreshLists() {
  // A list holds other records after its entry was replaced or took (or gave back) its
  // group: it is attached again, which also starts its selection over.
  const bool replaced = m_pWork->m_bbInherit != m_lastFlags || m_pWork->m_nInheritPalette != m_nLastPalette ||
                        m_pWork->m_nInheritData != m_nLastData;
  m_lastFlags = m_pWork->m_bbInherit;
  m_nLastPalette = m_pWork->m_nInheritPalette;
  m_nLastData = m_pWork->m_nInheritData;
  if (replaced) {
    // Only pages already bound are attached here; the others attach in their own init.
    if (m_nConditionsPage >= 0 && m_sheet.Page(m_nConditionsPage).Form().Bound())
      AttachConditions(m_sheet.Page(m_nConditionsPage));
    if (m_nKindListPage >= 0 && m_sheet.Page(m_nKindListPage).Form().Bound()) AttachKind();
  }
  const int rows = m_context.CharaExcBmpRows();
  // Every attached list is rebuilt and enabled by the same field rules as the form.
  auto refresh = [&](cListEditor& list, const char* member) {
    if (!list.Attached()) return;
    list.Rebuild();
    list.Enable(model::EntryFieldEnabled(m_subject.m_nKind, *m_pWork, member, m_subject.m_eRole, rows));
  };
  refresh(m_conditions.List(), "m_listConditions");
  if (m_pEffectList) refresh(m_effects.List(), "m_listCommands");
}

void cEntryEditor::RefreshPage(int page) {
  cFieldForm& form = m_sheet.Page(page).Form();
  if (!form.Bound()) return;
  const record::cFormValues values = form.Values();
  const std::span<const record::cFieldDesc> fields = form.Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // A field counts as a hint line only when its key names a group and its main widget is a
    // QLabel.
    const int group = model::InheritHintGroup(fields[i].m_szKey);
    auto* line = group >= 0 ? qobject_cast<QLabel*>(form.Widgets(static_cast<int>(i)).m_pMain) : nullptr;
    if (!line) continue;
    const model::cGroupHint hint = m_rules.Hint(group, values);
    const QString text = QString::fromStdString(hint.m_strText);
    line->setWordWrap(false);
    // The line is elided to kHintWidth pixels; the full text stays in the tool tip.
    line->setText(line->fontMetrics().elidedText(text, Qt::ElideRight, kHintWidth));
    line->setToolTip(text);
    // A group the entry sets itself while it has a parent stands out.
    line->setStyleSheet(hint.m_eSource == model::cGroupHint::eSource::Own ? QStringLiteral("color: #1a5fb4; font-weight: bold;")
                                                                            : QStringLiteral("color: gray;"));
  }
}

void cEntryEditor::UpdateHeader() {
  // Non-palette roles show number 0.
  m_pHeader->SetNumber(PaletteRole() ? static_cast<int>(m_subject.m_nIndex) : 0);
  m_pHeader->SetText(InheritorsText());
  m_pHeader->SetPicture(m_subject.m_nKind, *m_pWork, app::GraphicSourcesOf(m_project));
}

cFieldForm* cEntryEditor::FormWith(const char* key, int* page) {
  for (int i = 0; i < m_sheet.PageCount(); ++i) {
    // The first page whose form has key wins.
    if (m_sheet.Page(i).Form().IndexOf(key) < 0) continue;
    if (page) *page = i;
    return &m_sheet.Page(i).Form();
  }
  return nullptr;
}

QLabel* cEntryEditor::HintLine(int group) {
  // Group 12 gives the key "hint[12]".
  const std::string key = "hint[" + std::to_string(group) + "]";
  cFieldForm* form = FormWith(key.c_str());
  return form ? qobject_cast<QLabel*>(form->Widgets(form->IndexOf(key.c_str())).m_pMain) : nullptr;
}

bool RunEntryEditor(QWidget* parent, app::cProject& project, const cEntrySubject& subject, cEntryEditorHooks hooks) {
  const std::unique_ptr<cEntryEditor> editor = MakeEntryEditor(parent, project, subject, std::move(hooks));
  // No editor for the subject counts as nothing committed.
  return editor && editor->Run();
}

}  // namespace mn::editor
