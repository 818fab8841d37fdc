/*
 * Builds the event palette as a tool window over the world map window. It has a template list,
 * three check boxes written through member pointers into the session's palette options, and four
 * buttons that send their command IDs through RunCommand. OnInitDialog attaches the list editor to
 * the map's templates. Every edit marks the session modified, and each change of selection or
 * contents points the session's event brush at the current template, or at none. Insert and edit
 * work on a copy run through the owner's event dialog and committed back by index.
 */
#include "worldmap/event_palette_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ask_dialogs.h"
#include "ui/beeper.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {
namespace {

struct cOptionBox {
  const char* m_szText;
  // A pointer to a bool member of the options, so each box's lambda writes its own field.
  bool worldmap::cEventPaletteOptions::*m_pMember;
};
constexpr cOptionBox kOptions[] = {
    {"配置済みなら編集", &worldmap::cEventPaletteOptions::m_bEditIfPlaced},
    {"配置直前に編集", &worldmap::cEventPaletteOptions::m_bEditBeforePlacing},
    {"ワールド番号を自動で振り分け", &worldmap::cEventPaletteOptions::m_bAutoNumber},
};

struct cButton {
  const char* m_szText;
  int m_nCommand;
};
constexpr cButton kButtons[] = {
    {"挿入", cEventPaletteWindow::kInsert},
    {"編集", cEventPaletteWindow::kEdit},
    {"削除", cEventPaletteWindow::kDelete},
    {"ﾃﾞｰﾀ数", cEventPaletteWindow::kDataCount},
};

}  // namespace

cEventPaletteWindow::cEventPaletteWindow(cWorldMapWindow& owner)
    : cDialog(nullptr, false), m_owner(owner), m_pList(new QListWidget(this)) {
  setParent(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("イベントパレット"));
  setObjectName(QStringLiteral("EventPaletteWindow"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pList, 1);
  // The bound 3 must match both kOptions and m_apOptions.
  for (int i = 0; i < 3; ++i) {
    m_apOptions[i] = new QCheckBox(QString::fromUtf8(kOptions[i].m_szText), this);
    layout->addWidget(m_apOptions[i]);
    connect(m_apOptions[i], &QCheckBox::toggled, this, [this, i](bool on) {
      m_owner.Session().Options().*kOptions[i].m_pMember = on;
    });
  }
  auto* buttons = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(kButtons[i].m_szText), this);
    // With auto-default off, Enter in the dialog does not click the focused button.
    button->setAutoDefault(false);
    const int command = kButtons[i].m_nCommand;
    connect(button, &QPushButton::clicked, this, [this, command] { RunCommand(command); });
    // Two columns: buttons 0 to 3 land in cells (0,0), (0,1), (1,0) and (1,1).
    buttons->addWidget(button, i / 2, i % 2);
  }
  layout->addLayout(buttons);
  connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { RunCommand(kEdit); });
  resize(200, 320);
  Create(0, false);
}

void cEventPaletteWindow::OnInitDialog() {
  cDialog::OnInitDialog();
  cListOptions options;
  options.m_bMultiSelect = true;
  options.m_bNumbering = true;
  options.m_bEndLine = true;
  options.m_nMinCount = 1;
  options.m_nMaxCount = 99;
  // Each row shows the template's name. The options allow 1 to 99 records with multiple selection.
  m_list.Attach<worldmap::cWorldEvent>(
      *this, m_pList, kTemplateList, nullptr, &m_owner.Session().Map().m_aTemplates, nullptr,
      [](int, const worldmap::cWorldEvent& event) { return event.m_strName; }, options);
  m_list.SetListAccelerators(kListVariable, 1);
  m_list.SetListPopup(kListVariable, 1);
  Refresh();
}

void cEventPaletteWindow::Refresh() {
  m_list.Rebuild();
  m_list.RestoreSelection();
  const worldmap::cEventPaletteOptions& options = m_owner.Session().Options();
  for (int i = 0; i < 3; ++i) {
    // Blocks toggled while syncing, so setting a box from the options does not write the same
    // value back through the lambda.
    const QSignalBlocker block(m_apOptions[i]);
    m_apOptions[i]->setChecked(options.*kOptions[i].m_pMember);
  }
  UpdateBrush();
}

void cEventPaletteWindow::SetTemplateClipboard(const worldmap::cWorldEvent& event) {
  m_list.SetClipboard<worldmap::cWorldEvent>({event});
}

void cEventPaletteWindow::OnCommand(int command) {
  cDialog::OnCommand(command);  // the list's own keys and popup
  switch (command) {
    case kInsert: InsertTemplate(); break;
    case kEdit: EditTemplate(); break;
    case kDelete:
      // The list counts as edited only when Delete reports a change.
      if (m_list.Delete(-1, false)) OnListEdited(m_list);
      break;
    case kDataCount: AskCount(); break;
    default: break;
  }
}

void cEventPaletteWindow::OnListSelectionChanged(cListEditor& list) {
  cDialog::OnListSelectionChanged(list);
  UpdateBrush();
}

void cEventPaletteWindow::OnListEdited(cListEditor& list) {
  cDialog::OnListEdited(list);
  // The templates are part of the world map file.
  m_owner.Session().SetModified(true);
  UpdateBrush();
}

void cEventPaletteWindow::UpdateBrush() {
  const int index = m_list.CurrentRecordIndex();
  const auto& templates = m_owner.Session().Map().m_aTemplates;
  // Any index outside the templates, such as a negative one, sets no brush.
  m_owner.Session().SetEventBrush(index >= 0 && index < templates.Count() ? &templates[static_cast<std::size_t>(index)]
                                                                           : nullptr);
}

void cEventPaletteWindow::InsertTemplate() {
  // The new record is read back through the current index, and a copy of it goes to the event
  // dialog.
  if (!m_list.Insert()) return;
  const int index = m_list.CurrentRecordIndex();
  if (index < 0) return;
  worldmap::cWorldEvent work = m_owner.Session().Map().m_aTemplates[static_cast<std::size_t>(index)];
  // A new template the user cancels goes again, leaving the list as it was.
  if (m_owner.EditEvent(work) && m_owner.Session().CommitTemplate(index, work)) OnListEdited(m_list);
  else m_list.Delete(-1, false);
  // Refresh resyncs the list and the brush after either outcome.
  Refresh();
}

void cEventPaletteWindow::EditTemplate() {
  const int index = m_list.CurrentRecordIndex();
  if (index < 0) {
    SystemBeeper().Beep();  // nothing chosen
    return;
  }
  worldmap::cWorldEvent work = m_owner.Session().Map().m_aTemplates[static_cast<std::size_t>(index)];
  // Only an accepted dialog commits. Refresh runs either way.
  if (m_owner.EditEvent(work)) m_owner.Session().CommitTemplate(index, work);
  Refresh();
}

void cEventPaletteWindow::AskCount() {
  int count = m_owner.Session().Map().m_aTemplates.Count();
  // The prompt starts at the current count and is bounded to 1 ... 99. SetDataCount then applies
  // the accepted value to the list.
  const bool ok = m_owner.RunModal([&] { return AskValue(this, QStringLiteral("データ数"), count, 1, 99); });
  if (ok && m_list.SetDataCount(count)) OnListEdited(m_list);
  Refresh();
}

// Ignoring close keeps the palette open. reject is empty too, so Escape does not hide it.
void cEventPaletteWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace mn::editor
