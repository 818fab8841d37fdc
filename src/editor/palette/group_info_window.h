#pragma once
// "キャラのグループ情報": one push-like check box per character group number 0-59. A
// box only shows its own state: the user marks the groups being worked on, nothing in
// the project changes. The window passes the stage window's file, undo, redo and
// test-play keys and the Space key on to the stage window, so that they work while it
// has the focus.
#include <array>
#include <functional>

#include "ui/dialog.h"

class QPushButton;

namespace mn::editor {

class cCommandTable;
class cStageSession;

inline constexpr int kGroupCount = 60;

class cGroupInfoWindow : public cDialog {
 public:
  cGroupInfoWindow(cStageSession& session, cCommandTable& commands, QWidget& owner);

  QPushButton* GroupButton(int group) const { return m_apButtons[static_cast<std::size_t>(group)]; }
  // Passes key (with Ctrl held or not) on to the stage window; false when it is not one
  // of the passed keys.
  bool ForwardKey(int qtKey, bool ctrl);
  // The user closed the window (its visibility flag goes off).
  std::function<void()> m_fnCloseRequested;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape leaves a tool window open (a dialog would end).
  void reject() override {}

 private:
  cStageSession& m_session;
  cCommandTable& m_commands;
  std::array<QPushButton*, kGroupCount> m_apButtons{};
};

}  // namespace mn::editor
