/*
 * Keeps one entry per command ID. Add and AddCheck overwrite any earlier entry for that ID. An
 * empty enable rule means enabled, and an empty check rule means neither checkable nor checked.
 * Send runs a command behind the guard and then the after-send follow-up.
 */
#include "ui/command_table.h"

namespace mn::editor {

void cCommandTable::Add(int id, cHandler run, cEnabled enabled) {
  m_commands[id] = cEntry{std::move(run), std::move(enabled), {}};
}

void cCommandTable::AddCheck(int id, cHandler run, cEnabled checked, cEnabled enabled) {
  m_commands[id] = cEntry{std::move(run), std::move(enabled), std::move(checked)};
}

bool cCommandTable::Checkable(int id) const {
  const auto found = m_commands.find(id);
  return found != m_commands.end() && found->second.m_fnChecked;
}

bool cCommandTable::Checked(int id) const {
  const auto found = m_commands.find(id);
  return found != m_commands.end() && found->second.m_fnChecked && found->second.m_fnChecked();
}

bool cCommandTable::Enabled(int id) const {
  const auto found = m_commands.find(id);
  if (found == m_commands.end()) return false;
  return !found->second.m_fnEnabled || found->second.m_fnEnabled();
}

bool cCommandTable::Run(int id) const {
  const auto found = m_commands.find(id);
  if (found == m_commands.end()) return false;
  if (found->second.m_fnEnabled && !found->second.m_fnEnabled()) return false;
  // A copy: the handler may replace the table's entry while it runs.
  const cHandler run = found->second.m_fnRun;
  // An entry added with an empty handler still counts as run.
  if (run) run();
  return true;
}

bool cCommandTable::Send(int id) {
  bool ran = false;
  m_guard.Run([&] { ran = Run(id); });
  // A nested Send finds the guard still busy and skips the follow-up. Only the outermost call runs
  // it, even when its command was unknown or disabled.
  if (!m_guard.Busy() && m_fnAfterSend) m_fnAfterSend();
  return ran;
}

}  // namespace mn::editor
