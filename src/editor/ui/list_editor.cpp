/*
 * Keeps a QListWidget in step with a cListLogic, which owns the rows, the selection and the edit
 * commands. Each public operation calls the logic and, only when the logic reports a change,
 * rebuilds the item texts and re-applies its selection to the widget. User selections and right
 * clicks flow the other way: widget signals go into the logic and then to the owning dialog.
 * Writes to the widget block its signals and set m_bUpdating so they are not read back as user
 * input. Commands arrive as list shortcuts, through OnKeyDown, or from a popup menu built at each
 * right click.
 */
#include "ui/list_editor.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>

#include "text/cp932.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

namespace mn::editor {

namespace {

// Modifiers are judged later by ListKeyCommand, so Ctrl+X and a plain X both map to X here.
eListKey ListKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_X: return eListKey::X;
    case Qt::Key_C: return eListKey::C;
    case Qt::Key_V: return eListKey::V;
    case Qt::Key_I: return eListKey::I;
    case Qt::Key_Delete: return eListKey::Delete;
    default: return eListKey::Other;
  }
}

// Follows the same key rule as ListKeyCommand: Ctrl plus the letter, or Delete alone; a slot
// without a key gets an empty sequence.
QKeySequence SlotSequence(int slot) {
  switch (SlotKey(slot)) {
    case eListKey::X: return QKeySequence(Qt::CTRL | Qt::Key_X);
    case eListKey::C: return QKeySequence(Qt::CTRL | Qt::Key_C);
    case eListKey::V: return QKeySequence(Qt::CTRL | Qt::Key_V);
    case eListKey::I: return QKeySequence(Qt::CTRL | Qt::Key_I);
    case eListKey::Delete: return QKeySequence(Qt::Key_Delete);
    default: return QKeySequence();
  }
}

}  // namespace

void cListEditor::AttachRows(cDialog& owner, QListWidget* list, int id,
                             std::vector<std::string> rows, const cListOptions& options) {
  // An access that already holds text rows is reused, so attaching again only swaps the row texts;
  // any other access kind is replaced.
  auto* access = dynamic_cast<cTextRowsAccess*>(m_pAccess.get());
  if (!access) {
    m_pAccess = std::make_unique<cTextRowsAccess>();
    access = static_cast<cTextRowsAccess*>(m_pAccess.get());
  }
  access->m_astrRows = std::move(rows);
  AttachList(owner, list, id, options);
}

void cListEditor::AttachList(cDialog& owner, QListWidget* list, int id,
                             const cListOptions& options) {
  AttachBase(owner, list, id, kKindList);
  m_pList = list;
  list->setSelectionMode(options.m_bMultiSelect ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  // Scrolling by whole items makes the scroll bar value a row index, which is what SetTopRow
  // stores and ShowSelection hands back.
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  Connect(list, &QListWidget::itemSelectionChanged, [this] { OnUserSelection(); });
  Connect(list, &QListWidget::currentRowChanged, [this] { OnUserSelection(); });
  Connect(list, &QWidget::customContextMenuRequested, [this](const QPoint& p) { OnContextMenu(p); });
  Connect(list->verticalScrollBar(), &QScrollBar::valueChanged,
          [this](int top) { m_logic.SetTopRow(top); });
  m_logic.Attach(m_pAccess.get(), options);
  Rebuild();
  RestoreSelection();
}

void cListEditor::Rebuild() {
  if (!m_pList) return;
  const QSignalBlocker block(m_pList);
  m_bUpdating = true;
  const int rows = m_logic.RowCount();
  // Items are recreated only when the row count changed; otherwise the existing items get new
  // texts. Row texts are CP932 and are converted to UTF-8 for Qt.
  if (m_pList->count() != rows) {
    m_pList->clear();
    for (int row = 0; row < rows; ++row)
      m_pList->addItem(QString::fromStdString(text::Cp932ToUtf8(m_logic.RowText(row))));
  } else {
    for (int row = 0; row < rows; ++row)
      m_pList->item(row)->setText(QString::fromStdString(text::Cp932ToUtf8(m_logic.RowText(row))));
  }
  m_bUpdating = false;
}

void cListEditor::ShowSelection() {
  const QSignalBlocker block(m_pList);
  m_bUpdating = true;
  m_pList->clearSelection();
  for (int row = 0; row < m_pList->count(); ++row)
    if (m_logic.IsSelected(row)) m_pList->item(row)->setSelected(true);
  const int caret = m_logic.Caret();
  // NoUpdate moves the current row without touching the selection just copied from the logic.
  m_pList->setCurrentRow(caret, QItemSelectionModel::NoUpdate);
  // The saved top row is restored first, then scrollToItem moves the view only as far as needed to
  // show the caret.
  m_pList->verticalScrollBar()->setValue(m_logic.TopRow());
  if (caret >= 0) m_pList->scrollToItem(m_pList->item(caret));
  m_pList->viewport()->update();
  m_bUpdating = false;
}

void cListEditor::RestoreSelection() {
  m_logic.RestoreSelection();
  ShowSelection();
}

void cListEditor::OnUserSelection() {
  if (m_bUpdating) return;
  std::vector<int> selected;
  for (int row = 0; row < m_pList->count(); ++row)
    if (m_pList->item(row)->isSelected()) selected.push_back(row);
  int caret = m_pList->currentRow();
  // In single-select mode the caret is the selected row rather than currentRow, so it is -1 when
  // no row is selected; the anchor is set to the caret.
  if (!m_logic.Options().m_bMultiSelect) caret = selected.empty() ? -1 : selected.front();
  m_logic.SetUserSelection(caret, caret, selected);
  // ReadSelection moves the caret onto a selected row if needed and copies that record into the
  // detail before the owner hears of the change.
  m_logic.ReadSelection();
  if (Owner()) Owner()->OnListSelectionChanged(*this);
}

int cListEditor::Run(int (cListLogic::*operation)()) {
  // A refused operation (result 0) leaves the widget untouched.
  const int result = (m_logic.*operation)();
  if (result) {
    Rebuild();
    RestoreSelection();
  }
  return result;
}

int cListEditor::Delete(int row, bool caretOnly) {
  const int result = m_logic.Delete(row, caretOnly);
  if (result) {
    Rebuild();
    RestoreSelection();
  }
  return result;
}

int cListEditor::SetDataCount(int count) {
  const int result = m_logic.SetDataCount(count);
  if (result) {
    Rebuild();
    RestoreSelection();
  }
  return result;
}

int cListEditor::CommitDetail() {
  const int result = m_logic.CommitDetail();
  // Only the caret row changed: every keystroke in a detail field lands here.
  const int caret = m_logic.Caret();
  // Only the caret row's text is refreshed, and only when the widget has that row; the selection
  // is not re-shown.
  if (result && caret >= 0 && caret < m_pList->count()) {
    const QSignalBlocker block(m_pList);
    m_pList->item(caret)->setText(QString::fromStdString(text::Cp932ToUtf8(m_logic.RowText(caret))));
  }
  return result;
}

void cListEditor::Select(int row, bool copyToDetail) {
  m_logic.Select(row, copyToDetail);
  ShowSelection();
}

int cListEditor::ReadSelection() {
  const int result = m_logic.ReadSelection();
  Rebuild();
  return result;
}

bool cListEditor::DispatchCommand(int command, int* result) {
  // IDs outside 1..0xFFFF are not list commands, which also keeps the narrowing cast below
  // lossless.
  if (!m_pList || command <= 0 || command > 0xFFFF) return false;
  int r = 0;
  const bool handled = m_logic.DispatchCommand(static_cast<std::uint16_t>(command),
                                               m_pList->hasFocus(), &r);
  if (handled && r) {
    Rebuild();
    RestoreSelection();
  }
  if (result) *result = r;
  return handled;
}

bool cListEditor::SetListAccelerators(int mode, int set) {
  const std::optional<cListSlots> table = ListAcceleratorSlots(mode, set);
  // On a missing table the earlier key commands and shortcuts stay as they were.
  if (!table) {
    ShowFrameworkError("アクセラレータのIDが用意されていません！");
    return false;
  }
  m_logic.m_anKeyCommands = *table;
  for (QAction* action : m_apShortcuts) delete action;
  m_apShortcuts.clear();
  // Modeless dialogs get the keys as shortcuts of the list; modal ones through the
  // application key filter (OnKeyDown), as a shortcut would see the key first.
  if (!Owner() || !Owner()->m_bModeless) return true;
  for (int slot = 0; slot < kListSlotCount; ++slot) {
    const int command = (*table)[static_cast<std::size_t>(slot)];
    if (command == 0) continue;
    auto* action = new QAction(m_pList);
    action->setShortcut(SlotSequence(slot));
    // WidgetShortcut limits each key to the list that has the focus, so lists with different sets
    // in one dialog do not share Ctrl+X.
    action->setShortcutContext(Qt::WidgetShortcut);
    cDialog* owner = Owner();
    QObject::connect(action, &QAction::triggered, m_pList, [owner, command] { owner->RunCommand(command); });
    m_pList->addAction(action);
    m_apShortcuts.push_back(action);
  }
  return true;
}

bool cListEditor::SetListPopup(int mode, int set) {
  const std::optional<cListSlots> table = ListPopupSlots(mode, set);
  if (!table) {
    ShowFrameworkError("ポップアップメニューのIDが用意されていません！");
    return false;
  }
  m_logic.m_anPopupCommands = *table;
  return true;
}

void cListEditor::OnKeyDown(int qtKey, bool ctrlHeld) {
  const std::uint16_t command = ListKeyCommand(m_logic.m_anKeyCommands, ListKeyOf(qtKey), ctrlHeld);
  if (command && Owner() && m_pList->hasFocus()) Owner()->RunCommand(command);
}

void cListEditor::OnContextMenu(const QPoint& pos) {
  const QModelIndex index = m_pList->indexAt(pos);
  // A click outside any row opens no menu. HitRow makes the clicked row the selection, but it
  // keeps an existing multi-selection that already contains the row.
  if (!index.isValid() || !m_logic.HitRow(index.row())) return;
  // This gives the list the focus, which DispatchCommand needs before it runs a command. The code
  // then shows the selection that HitRow set and tells the owner.
  m_pList->setFocus();
  ShowSelection();
  if (Owner()) Owner()->OnListSelectionChanged(*this);
  QMenu menu(m_pList);
  for (int slot = 0; slot < kListSlotCount; ++slot) {
    const int command = m_logic.m_anPopupCommands[static_cast<std::size_t>(slot)];
    if (command) menu.addAction(QString::fromUtf8(ListPopupText(slot)))->setData(command);
  }
  if (menu.isEmpty()) return;
  // The position is in viewport coordinates, so it is mapped from the viewport. exec returns null
  // when the menu is dismissed.
  QAction* chosen = menu.exec(m_pList->viewport()->mapToGlobal(pos));
  if (chosen && Owner()) Owner()->RunCommand(chosen->data().toInt());
}

}  // namespace mn::editor
