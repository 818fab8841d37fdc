/*
 * Keeps the registered dialogs and property sheets in two lists without duplicates, in
 * registration order. ShowAll and EnableAll act on both lists, while RunFrame steps only the
 * dialogs. The key filter is created once, owned here, and deleted by RemoveKeyFilter.
 */
#include "ui/window_manager.h"

#include <QApplication>
#include <algorithm>

#include "ui/dialog.h"
#include "ui/key_filter.h"
#include "ui/property_sheet.h"

namespace mn::editor {

// A function-local static is created on the first call and shared by every caller after that.
cWindowManager& cWindowManager::Instance() {
  static cWindowManager manager;
  return manager;
}

void cWindowManager::Register(cDialog* dialog) {
  // Registering the same dialog twice leaves one entry, so a single Unregister removes it.
  if (std::find(m_apWindows.begin(), m_apWindows.end(), dialog) == m_apWindows.end())
    m_apWindows.push_back(dialog);
}

bool cWindowManager::Unregister(cDialog* dialog) {
  const auto it = std::find(m_apWindows.begin(), m_apWindows.end(), dialog);
  if (it == m_apWindows.end()) return false;
  m_apWindows.erase(it);
  return true;
}

void cWindowManager::RegisterSheet(cPropertySheet* sheet) {
  if (std::find(m_apSheets.begin(), m_apSheets.end(), sheet) == m_apSheets.end())
    m_apSheets.push_back(sheet);
}

bool cWindowManager::UnregisterSheet(cPropertySheet* sheet) {
  const auto it = std::find(m_apSheets.begin(), m_apSheets.end(), sheet);
  if (it == m_apSheets.end()) return false;
  m_apSheets.erase(it);
  return true;
}

void cWindowManager::ShowAll(bool show) {
  for (cDialog* d : m_apWindows) d->setVisible(show);
  for (cPropertySheet* s : m_apSheets) s->setVisible(show);
}

void cWindowManager::EnableAll(bool enable) {
  for (cDialog* d : m_apWindows) d->setEnabled(enable);
  for (cPropertySheet* s : m_apSheets) s->setEnabled(enable);
}

void cWindowManager::RunFrame() {
  // Iterates over a copy because OnFrame may register or unregister windows. The find check skips
  // a window that was removed earlier in the same step.
  const std::vector<cDialog*> windows = m_apWindows;
  for (cDialog* d : windows)
    if (std::find(m_apWindows.begin(), m_apWindows.end(), d) != m_apWindows.end()) d->OnFrame();
}

void cWindowManager::InstallKeyFilter(QApplication& app) {
  if (!m_pKeyFilter) m_pKeyFilter = new cKeyFilter(&app);
  app.installEventFilter(m_pKeyFilter);
}

void cWindowManager::RemoveKeyFilter(QApplication& app) {
  if (!m_pKeyFilter) return;
  app.removeEventFilter(m_pKeyFilter);
  delete m_pKeyFilter;
  m_pKeyFilter = nullptr;
}

}  // namespace mn::editor
