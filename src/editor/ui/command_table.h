#pragma once
// Which handler runs a window's command number, and whether the command can run now.
// The modules of a window each add their own commands; the menu, the tool bar, the
// keys and the window's tool windows all send commands through Send, so every path
// meets the same rules and one command runs at a time.
#include <functional>
#include <unordered_map>

#include "ui/command_guard.h"

namespace mn::editor {

class cCommandTable {
 public:
  using cHandler = std::function<void()>;
  using cEnabled = std::function<bool()>;

  // Adds (or replaces) command id; without an enable rule it is always enabled.
  void Add(int id, cHandler run, cEnabled enabled = {});
  // A command shown with a check mark while checked() is true.
  void AddCheck(int id, cHandler run, cEnabled checked, cEnabled enabled = {});
  bool Has(int id) const { return m_commands.count(id) != 0; }
  // Unknown commands are disabled.
  bool Enabled(int id) const;
  bool Checkable(int id) const;
  bool Checked(int id) const;
  // Runs the command when it is known and enabled; true when it ran.
  bool Run(int id) const;
  // Run behind the guard: a command that arrives while another runs is dropped. After
  // the outermost command the window's follow-up runs (a close asked for meanwhile).
  bool Send(int id);
  cCommandGuard& Guard() { return m_guard; }
  void SetAfterSend(std::function<void()> after) { m_fnAfterSend = std::move(after); }

 private:
  struct cEntry {
    cHandler m_fnRun;
    cEnabled m_fnEnabled;
    cEnabled m_fnChecked;
  };
  std::unordered_map<int, cEntry> m_commands;
  cCommandGuard m_guard;
  std::function<void()> m_fnAfterSend;
};

}  // namespace mn::editor
