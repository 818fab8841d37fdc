#include "entries/entry_editor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/project.h"
#include "entries/entry_header.h"
#include "flow/list_text.h"
#include "model/entries/entry_forms.h"
#include "model/palette/palette.h"
#include "ui/property_sheet.h"

namespace mn::editor {
namespace {

constexpr const char* kCaptions[] = {"ブロックデータ", "キャラデータ", "アイテムデータ"};
constexpr const char* kEditorProperty = "mnEntryEditor";
constexpr int kConditionListId = 3000;
// A line beside a "継承→" box shows this many pixels; the whole text is its tool tip.
constexpr int kHintWidth = 220;
constexpr const char* kKindListNote = "（表示のみ：このページでは編集できません）";

model::cEntryParents ParentsFor(const app::cProject& project, model::eEntryRole role) {
  if (role != model::eEntryRole::Placed && role != model::eEntryRole::StagePalette) return {};
  return model::ParentsOf(project.m_commonPalette, &project.m_stage.m_palette);
}

// Lists without the chooser of a new record offer no insert: a new condition, flow or
// command starts from its kind, not from an empty record.
void WithoutInsert(cListEditor& list) {
  list.Logic().m_anKeyCommands[kSlotInsert] = 0;
  list.Logic().m_anPopupCommands[kSlotInsert] = 0;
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
  m_sheet.Sheet().SetHeader(m_pHeader);
  m_sheet.Sheet().setProperty(kEditorProperty, QVariant::fromValue(static_cast<void*>(this)));
  for (int i = 0; i < m_sheet.PageCount(); ++i) {
    cFormPageDialog& page = m_sheet.Page(i);
    cFieldForm& form = page.Form();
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
      // Until the flow editor is hosted here the flows and the effect commands are only
      // shown: a list that offers no edit command, and says so.
      auto* note = new QLabel(QString::fromUtf8(kKindListNote), &page);
      note->setStyleSheet(QStringLiteral("color: gray;"));
      static_cast<QVBoxLayout*>(page.layout())->addWidget(note);
      m_pKindList = new QListWidget(&page);
      static_cast<QVBoxLayout*>(page.layout())->addWidget(m_pKindList, 1);
      m_nKindListPage = i;
    }
    page.SetInit([this, i] {
      if (i == m_nConditionsPage) AttachConditions(m_sheet.Page(i));
      if (i == m_nKindListPage) AttachKind();
      RefreshLists();
      RefreshPage(i);
    });
  }
  m_sheet.SetChanged([this] {
    for (int i = 0; i < m_sheet.PageCount(); ++i) RefreshPage(i);
    RefreshLists();
    m_pHeader->SetPicture(m_subject.m_nKind, *m_pWork, app::GraphicSourcesOf(m_project));
  });
}

cEntryEditor::~cEntryEditor() = default;

cEntryEditor* cEntryEditor::Of(QWidget* sheet) {
  return sheet ? static_cast<cEntryEditor*>(sheet->property(kEditorProperty).value<void*>()) : nullptr;
}

bool cEntryEditor::PaletteRole() const {
  return m_subject.m_eRole == model::eEntryRole::CommonPalette || m_subject.m_eRole == model::eEntryRole::StagePalette;
}

int& cEntryEditor::LastPage() const {
  app::cEditConfig& config = m_project.m_editConfig;
  return m_subject.m_nKind == model::kKindChara ? config.m_nCharaTab
         : m_subject.m_nKind == model::kKindItem ? config.m_nItemTab
                                                 : config.m_nBlockTab;
}

bool cEntryEditor::Run() {
  Load();
  UpdateHeader();
  m_sheet.Sheet().SetCurSel(std::clamp(LastPage(), 0, m_sheet.PageCount() - 1));
  m_sheet.Run(*m_pWork, [this] { return Commit(); });
  LastPage() = m_sheet.Sheet().CurrentIndex();
  return m_bCommitted;
}

bool cEntryEditor::Commit() {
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
  if (!PaletteRole() || !m_sheet.Sheet().Apply()) return false;
  m_subject.m_nIndex = model::StepEntryIndex(static_cast<int>(m_subject.m_nIndex), delta, ListSize());
  Load();
  Reloaded();
  return true;
}

void cEntryEditor::Reloaded() {
  m_sheet.Reload();
  m_nLastPalette = -1;  // the lists hold another entry's records
  RefreshLists();
  for (int i = 0; i < m_sheet.PageCount(); ++i) RefreshPage(i);
  UpdateHeader();
}

void cEntryEditor::AttachConditions(cDialog& page) {
  cListOptions options;
  options.m_nMaxCount = 99;
  options.m_bNumbering = true;
  options.m_bEndLine = true;
  const flow::cListTextContext& names = m_context.Names();
  m_conditions.Attach<flow::cCondition>(
      page, m_pConditions, kConditionListId, nullptr, &m_pWork->m_listConditions, nullptr,
      [&names](int, const flow::cCondition& condition) { return flow::ConditionLine(condition, names); }, options);
  m_conditions.SetListAccelerators(kListVariable, 1);
  m_conditions.SetListPopup(kListVariable, 1);
  WithoutInsert(m_conditions);
}

void cEntryEditor::AttachKind() {
  // No command slots: neither a key nor the popup menu edits the list.
  AttachKindList(m_sheet.Page(m_nKindListPage), m_pKindList);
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
    if (m_nConditionsPage >= 0 && m_sheet.Page(m_nConditionsPage).Form().Bound())
      AttachConditions(m_sheet.Page(m_nConditionsPage));
    if (m_nKindListPage >= 0 && m_sheet.Page(m_nKindListPage).Form().Bound()) AttachKind();
  }
  const int rows = m_context.CharaExcBmpRows();
  auto refresh = [&](cListEditor& list, const char* member) {
    if (!list.Attached()) return;
    list.Rebuild();
    list.Enable(model::EntryFieldEnabled(m_subject.m_nKind, *m_pWork, member, m_subject.m_eRole, rows));
  };
  refresh(m_conditions, "m_listConditions");
  if (m_pKindList)
    refresh(m_kindList, m_subject.m_nKind == model::kKindChara ? "m_listFlows" : "m_listCommands");
}

void cEntryEditor::RefreshPage(int page) {
  cFieldForm& form = m_sheet.Page(page).Form();
  if (!form.Bound()) return;
  const record::cFormValues values = form.Values();
  const std::span<const record::cFieldDesc> fields = form.Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int group = model::InheritHintGroup(fields[i].m_szKey);
    auto* line = group >= 0 ? qobject_cast<QLabel*>(form.Widgets(static_cast<int>(i)).m_pMain) : nullptr;
    if (!line) continue;
    const model::cGroupHint hint = m_rules.Hint(group, values);
    const QString text = QString::fromStdString(hint.m_strText);
    line->setWordWrap(false);
    line->setText(line->fontMetrics().elidedText(text, Qt::ElideRight, kHintWidth));
    line->setToolTip(text);
    // A group the entry sets itself while it has a parent stands out.
    line->setStyleSheet(hint.m_eSource == model::cGroupHint::eSource::Own ? QStringLiteral("color: #1a5fb4; font-weight: bold;")
                                                                            : QStringLiteral("color: gray;"));
  }
}

void cEntryEditor::UpdateHeader() {
  m_pHeader->SetNumber(PaletteRole() ? static_cast<int>(m_subject.m_nIndex) : 0);
  m_pHeader->SetText(InheritorsText());
  m_pHeader->SetPicture(m_subject.m_nKind, *m_pWork, app::GraphicSourcesOf(m_project));
}

cFieldForm* cEntryEditor::FormWith(const char* key, int* page) {
  for (int i = 0; i < m_sheet.PageCount(); ++i) {
    if (m_sheet.Page(i).Form().IndexOf(key) < 0) continue;
    if (page) *page = i;
    return &m_sheet.Page(i).Form();
  }
  return nullptr;
}

QLabel* cEntryEditor::HintLine(int group) {
  const std::string key = "hint[" + std::to_string(group) + "]";
  cFieldForm* form = FormWith(key.c_str());
  return form ? qobject_cast<QLabel*>(form->Widgets(form->IndexOf(key.c_str())).m_pMain) : nullptr;
}

bool RunEntryEditor(QWidget* parent, app::cProject& project, const cEntrySubject& subject, cEntryEditorHooks hooks) {
  const std::unique_ptr<cEntryEditor> editor = MakeEntryEditor(parent, project, subject, std::move(hooks));
  return editor && editor->Run();
}

}  // namespace mn::editor
