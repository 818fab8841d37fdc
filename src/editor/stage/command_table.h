#pragma once
// Which handler runs a window's command number, and whether the command can run now.
// The modules of a window each add their own commands; the menu, the tool bar and the
// keys all send commands through Run, so every path meets the same rules.
#include <functional>
#include <unordered_map>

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

 private:
  struct cEntry {
    cHandler m_fnRun;
    cEnabled m_fnEnabled;
    cEnabled m_fnChecked;
  };
  std::unordered_map<int, cEntry> m_commands;
};

}  // namespace mn::editor
