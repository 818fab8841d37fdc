/*
 * Runs the dialog's life and routes events to its bound controls. DoModal and Create set the open
 * state and the create flags, then call OnInitDialog, after which subclasses attach their controls
 * again. End closes either kind of dialog, clears the registrations and hooks, and restores the
 * windows hidden or disabled by the flags. Control changes and list edits mark the dialog
 * modified, tell its property sheet, refresh the other controls and run the change hooks. Loops
 * iterate over copies of the control and hook vectors, since handlers may register or unregister
 * while they run.
 */
#include "ui/dialog.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstdint>

#include "ui/control.h"
#include "ui/list_editor.h"
#include "ui/message_box.h"
#include "ui/property_sheet.h"
#include "ui/view_scroll_keys.h"
#include "ui/window_manager.h"

namespace mn::editor {

cDialog::~cDialog() {
  // A dialog destroyed while open still undoes its registration (modeless) and the flags' effect
  // on other windows.
  if (!m_bOpen) return;
  if (m_bModeless) cWindowManager::Instance().Unregister(this);
  ApplyCreateFlags(false);
}

void cDialog::ApplyCreateFlags(bool running) {
  cWindowManager& manager = cWindowManager::Instance();
  if (m_nCreateFlags & kHideOthers) manager.ShowAll(!running);
  if (m_nCreateFlags & kDisableOthers) manager.EnableAll(!running);
}

int cDialog::DoModal(int flags) {
  // Calling DoModal on an open dialog returns 0 at once.
  if (m_bOpen) return 0;
  // End(0) first resets the result and clears controls left from the previous opening.
  End(0);
  m_bModeless = false;
  m_nCreateFlags = flags;
  ApplyCreateFlags(true);
  m_bOpen = true;
  setModal(true);
  OnInitDialog();
  // If OnInitDialog called End, the box is already closed: exec is skipped, and the result is the
  // one End stored.
  int result = m_nResult;
  if (m_bOpen) result = exec();  // OnInitDialog may already have ended it
  m_bOpen = false;
  ApplyCreateFlags(false);
  return result;
}

void cDialog::Create(int flags, bool show) {
  // End runs before the open check, so Create on an open modeless dialog hides and unregisters it,
  // then opens it anew.
  End(0);
  if (m_bOpen) return;
  m_bModeless = true;
  m_nCreateFlags = flags;
  ApplyCreateFlags(true);
  m_bOpen = true;
  setModal(false);
  OnInitDialog();
  if (m_bOpen) setVisible(show);
}

void cDialog::End(int result) {
  m_nResult = result;
  // Registrations go on every End; the next OnInitDialog must attach the controls again.
  m_apControls.clear();
  m_afnChangeHooks.clear();
  if (!m_bOpen) return;
  if (m_bModeless) {
    m_bOpen = false;
    hide();
    if (!cWindowManager::Instance().Unregister(this)) ShowError("ウインドウの破棄に失敗！");
    ApplyCreateFlags(false);
  } else {
    done(result);  // DoModal closes the state when the modal loop returns
    m_bOpen = false;
  }
}

// Escape and any other reject path end with result 0.
void cDialog::reject() { End(0); }

void cDialog::keyPressEvent(QKeyEvent* event) {
  // A dialog embedded as a child, such as a property-sheet page, passes keys on to its parent and
  // never lets QDialog act on them.
  if (!isWindow()) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

void cDialog::closeEvent(QCloseEvent* event) {
  if (m_bOpen) End(0);
  QDialog::closeEvent(event);
}

void cDialog::OnInitDialog() {
  m_apControls.clear();
  m_afnChangeHooks.clear();
  if (m_bModeless) cWindowManager::Instance().Register(this);
  UpdateLayout();
  CreateViewScrollBars();
  if (isWindow()) Place();  // a property-sheet page sits in its tab
  SampleMouse(false);
}

void cDialog::CreateViewScrollBars() {
  const int flags = Layout().Input().m_nViewScroll;
  if ((flags & kViewScrollH) && !m_pHScroll) {
    m_pHScroll = new QScrollBar(Qt::Horizontal, this);
    connect(m_pHScroll, &QScrollBar::valueChanged, this, [this] { OnViewScroll(Qt::Horizontal); });
  }
  if ((flags & kViewScrollV) && !m_pVScroll) {
    m_pVScroll = new QScrollBar(Qt::Vertical, this);
    connect(m_pVScroll, &QScrollBar::valueChanged, this, [this] { OnViewScroll(Qt::Vertical); });
  }
  // The view scroll bars never take the focus: it stays with the drawing surface.
  for (QScrollBar* bar : {m_pHScroll, m_pVScroll}) {
    if (!bar) continue;
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->show();
  }
  // The new bars are placed at once.
  OnSize();
}

void cDialog::OnSize() {
  const QRect view = ViewRect();
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // The bars sit just outside the view rectangle, below it and to its right, each one scroll-bar
  // extent thick.
  if (m_pHScroll) m_pHScroll->setGeometry(view.x(), view.y() + view.height(), view.width(), extent);
  if (m_pVScroll) m_pVScroll->setGeometry(view.x() + view.width(), view.y(), extent, view.height());
}

QScrollBar* cDialog::ViewScrollBar(Qt::Orientation orientation) const {
  return orientation == Qt::Horizontal ? m_pHScroll : m_pVScroll;
}

bool cDialog::AutoScrollView() {
  SampleMouse(true);
  if (!Mouse().m_bLeftDown && !Mouse().m_bRightDown) {
    // With both buttons up, the edge counters are reset, so the next drag starts counting from
    // zero.
    m_autoScroll.Reset();
    return false;
  }
  const cScrollPos pos{m_pHScroll ? m_pHScroll->value() : 0, m_pVScroll ? m_pVScroll->value() : 0};
  const cScrollPos max{m_pHScroll ? m_pHScroll->maximum() : 0, m_pVScroll ? m_pVScroll->maximum() : 0};
  const cScrollPos next =
      m_autoScroll.Sample(Mouse().m_nX, Mouse().m_nY, ViewRect().width(), ViewRect().height(), pos, max);
  if (m_pHScroll) m_pHScroll->setValue(next.m_nX);
  if (m_pVScroll) m_pVScroll->setValue(next.m_nY);
  // True only if a position moved; at a limit, the clamp holds it and the result is false.
  return next.m_nX != pos.m_nX || next.m_nY != pos.m_nY;
}

void cDialog::OnCommand(int command) {
  for (cControl* c : std::vector<cControl*>(m_apControls)) {
    if (c->Kind() != kKindList) continue;
    auto* list = static_cast<cListEditor*>(c);
    int result = 0;
    // The first list editor that takes the command handles it alone; OnListEdited follows only
    // when it reports a nonzero result.
    if (list->DispatchCommand(command, &result)) {
      if (result) OnListEdited(*list);
      return;
    }
  }
}

void cDialog::OnKeyDown(int qtKey, bool ctrlHeld) {
  ScrollViewByKey(qtKey, ViewScrollBar(Qt::Horizontal), ViewScrollBar(Qt::Vertical));
  // Modeless dialogs only scroll their view; modal ones also pass the key to every control.
  if (m_bModeless) return;
  for (cControl* c : std::vector<cControl*>(m_apControls)) c->OnKeyDown(qtKey, ctrlHeld);
}

void cDialog::RedrawList() {
  for (cControl* c : m_apControls)
    if (c->Kind() == kKindList) static_cast<cListEditor*>(c)->Rebuild();
}

void cDialog::RequestParentRedraw() {
  // Only a parent that is a cDialog can rebuild its lists; any other parent gets an error that
  // shows the pointer value.
  if (auto* parent = dynamic_cast<cDialog*>(m_lpParentClass)) {
    parent->RedrawList();
    return;
  }
  ShowFrameworkError("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u",
                     static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(m_lpParentClass)));
}

void cDialog::RunChangeHooks(cControl* changed) {
  for (const auto& hook : std::vector<cChangeHook>(m_afnChangeHooks)) hook(changed);
}

// Every list control's detail record goes back into its list.
void cDialog::CommitListDetails() {
  for (cControl* c : std::vector<cControl*>(m_apControls))
    if (c->Kind() == kKindList) static_cast<cListEditor*>(c)->CommitDetail();
}

void cDialog::OnControlChanged(cControl& control) {
  // Changes inside a list skip committing details and pass null to the hooks.
  const bool list = control.Kind() == kKindList;
  if (!list) CommitListDetails();
  m_bModified = true;
  if (m_pSheet) m_pSheet->PageChanged(this);
  RunChangeHooks(list ? nullptr : &control);
  // The hooks' rules may have changed a detail record further (a value reset by
  // another one's change): the lists take that too.
  if (!list) CommitListDetails();
}

void cDialog::OnListSelectionChanged(cListEditor& list) {
  RefreshAllBut(&list);
  RunChangeHooks(nullptr);
}

void cDialog::OnListEdited(cListEditor& list) {
  m_bModified = true;
  if (m_pSheet) m_pSheet->PageChanged(this);
  RefreshAllBut(&list);
  RunChangeHooks(nullptr);
}

void cDialog::RegisterControl(cControl* control) {
  // Duplicates are ignored, so attaching again at each opening keeps one entry per control.
  if (std::find(m_apControls.begin(), m_apControls.end(), control) == m_apControls.end())
    m_apControls.push_back(control);
}

void cDialog::UnregisterControl(cControl* control) {
  m_apControls.erase(std::remove(m_apControls.begin(), m_apControls.end(), control),
                     m_apControls.end());
}

void cDialog::RefreshAll() { RefreshAllBut(nullptr); }

void cDialog::RefreshAllBut(const cControl* except) {
  for (cControl* c : std::vector<cControl*>(m_apControls))
    if (!except || (except->Id() != 0 ? c->Id() != except->Id() : c != except)) c->Load();
}

void cDialog::StoreAll() {
  // Every registered control writes its shown value into its variable.
  for (cControl* c : std::vector<cControl*>(m_apControls)) c->Store();
}

}  // namespace mn::editor
