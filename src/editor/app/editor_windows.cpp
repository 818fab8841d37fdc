/*
 * Carries out the front-editor rules on real windows. Each cEditorWindowLink is a child QObject of
 * its window. It registers itself with the single cEditorWindows instance when made, watches its
 * window's state changes to report minimising and restoring, and unregisters when destroyed.
 * cEditorWindows keeps the map from id to link beside the rules object. Each rule call asks the
 * rules for a cStep, and Run applies that step to the linked windows it names.
 */
#include "app/editor_windows.h"

#include <QEvent>
#include <QWidget>

namespace mn::editor {

// Parenting the link to the window destroys the link with the window, so its destructor
// unregisters it; the minimised flag is read now so the first state change compares against the
// real start.
cEditorWindowLink::cEditorWindowLink(int id, QWidget& window) : QObject(&window), m_nId(id), m_window(window) {
  m_bMinimised = window.isMinimized();
  window.installEventFilter(this);
  cEditorWindows::Instance().Register(*this);
}

cEditorWindowLink::~cEditorWindowLink() {
  m_window.removeEventFilter(this);
  cEditorWindows::Instance().Unregister(*this);
}

bool cEditorWindowLink::eventFilter(QObject* watched, QEvent* event) {
  // Only a change of the minimised flag is reported; other state changes such as maximising report
  // nothing.
  if (watched == &m_window && event->type() == QEvent::WindowStateChange && m_window.isMinimized() != m_bMinimised) {
    m_bMinimised = m_window.isMinimized();
    if (m_bMinimised) cEditorWindows::Instance().Minimised(m_nId);
    else cEditorWindows::Instance().Restored(m_nId);
  }
  // The filter only watches; the event goes on as usual.
  return QObject::eventFilter(watched, event);
}

cEditorWindows& cEditorWindows::Instance() {
  static cEditorWindows windows;
  return windows;
}

void cEditorWindows::Register(cEditorWindowLink& link) {
  // A second window of the same editor takes the place of the first.
  m_links[link.Id()] = &link;
  // The rules ignore an id they already know, and the first id registered becomes the front
  // editor.
  m_rules.Register(link.Id());
}

void cEditorWindows::Unregister(cEditorWindowLink& link) {
  const auto found = m_links.find(link.Id());
  // A link already replaced by a newer one of the same id leaves the map and the rules alone, so
  // the newer window stays registered.
  if (found == m_links.end() || found->second != &link) return;
  m_links.erase(found);
  // Forgetting the window may bring back an editor it hid, so the step is run on the links that
  // remain.
  Run(m_rules.Unregister(link.Id()));
}

cEditorWindowLink* cEditorWindows::Link(int id) const {
  const auto found = m_links.find(id);
  return found == m_links.end() ? nullptr : found->second;
}

void cEditorWindows::Open(int id, bool hidePrevious) { Run(m_rules.Open(id, hidePrevious)); }
void cEditorWindows::Closed(int id) { Run(m_rules.Closed(id)); }
void cEditorWindows::BringToFront(int id) { Run(m_rules.BringToFront(id)); }
void cEditorWindows::Minimised(int id) { Run(m_rules.Minimised(id)); }
void cEditorWindows::Restored(int id) { Run(m_rules.Restored(id)); }
void cEditorWindows::ApplicationActivated() { Run(m_rules.Activated()); }

void cEditorWindows::ProjectDataChanged() {
  for (const auto& [id, link] : m_links) link->ProjectDataChanged();
}

// The order is hide, show, tools, then focus; Link gives null for -1 and for ids without a link,
// so those parts are skipped.
void cEditorWindows::Run(const cFrontEditorRules::cStep& step) {
  if (cEditorWindowLink* link = Link(step.m_nHide)) {
    link->ShowToolWindows(false);
    link->Window().hide();
  }
  if (cEditorWindowLink* link = Link(step.m_nShow)) {
    link->Window().show();
    // A window shown while minimised keeps its tool windows hidden.
    if (!link->Window().isMinimized()) link->ShowToolWindows(true);
  }
  if (cEditorWindowLink* link = Link(step.m_nHideTools)) link->ShowToolWindows(false);
  if (cEditorWindowLink* link = Link(step.m_nShowTools)) link->ShowToolWindows(true);
  if (cEditorWindowLink* link = Link(step.m_nFocus)) {
    QWidget& window = link->Window();
    // Focus goes only to a window that is on screen and not minimised; focus is the last part, so
    // returning skips nothing else.
    if (!window.isVisible() || window.isMinimized()) return;
    window.raise();
    window.activateWindow();
    window.setFocus();
  }
}

}  // namespace mn::editor
