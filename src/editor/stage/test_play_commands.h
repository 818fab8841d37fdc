#pragma once
// The stage window's test-play commands, "テストプレイ" (F5, Ctrl+T) and "ゲーム全体の
// テストプレイ" (F7, Ctrl+G). Core decides (app::cTestPlayLauncher); this module saves
// through the window's own save, starts the game program as a process of its own
// with the report socket in its environment, shows the messages, and ends the play
// when the end report comes or, failing that, when the program's process has ended.
#include <QElapsedTimer>
#include <QObject>
#include <functional>

#include "app/test_play.h"

class QProcess;

namespace mn::editor {

class cStageWindow;
class cPlayReportServer;

class cTestPlayCommands : public QObject {
  Q_OBJECT
 public:
  explicit cTestPlayCommands(cStageWindow& window);
  ~cTestPlayCommands() override;

  void Register();
  app::eTestPlayStart StartTestPlay(bool wholeGame);
  // An end report of the game program (the report socket, or the main window's
  // copy-data message on Windows): kind 0 ends the play, others are ignored.
  void ReportReceived(int kind);
  bool Running() const { return m_launcher.Running(); }
  // The running program's process (tests wait for it); null when none runs.
  QProcess* Process() const { return m_pProcess; }

  // Milliseconds on a steady clock; tests may replace it.
  std::function<std::int64_t()> m_fnNow;

 signals:
  // The play started: the editor stops its idle animation until it is active again.
  void Started();
  void Ended();

 private:
  bool StartProcess(const app::cGameLaunch& launch);
  void EndPlay();

  cStageWindow& m_window;
  app::cTestPlayLauncher m_launcher;
  cPlayReportServer* m_pServer = nullptr;
  QProcess* m_pProcess = nullptr;
  QElapsedTimer m_clock;
};

// Creates the module for window and registers its commands.
cTestPlayCommands* AddTestPlayCommands(cStageWindow& window);

}  // namespace mn::editor
