#pragma once
// The main editing window. It shows the current stage; while no stage is open its view
// is black. Closing it ends the editor. Its commands live in modules that each add
// their handlers to the window's command table; the menu, the tool bar, the keys and
// the tool windows all send commands through SendCommand.
#include <QMainWindow>

#include "stage/stage_session.h"
#include "stage/stage_tools.h"
#include "ui/command_table.h"

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cPaletteWindows;
class cStageViewArea;
class cStageFileCommands;
class cStageViewWidget;
class cTestPlayCommands;

class cStageWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit cStageWindow(app::cProject& project, QWidget* owner = nullptr);
  // A window that goes without its close (the editor ends on a signal or a fatal
  // fault) still stores its placement and the project options.
  ~cStageWindow() override;
  void UpdateTitle();

  app::cProject& Project() { return m_project; }
  cStageSession& Session() { return m_session; }
  cCommandTable& Commands() { return m_commands; }
  cStageViewWidget* View() { return m_pView; }
  cStageViewArea* ViewArea() { return m_pArea; }
  cStageTools& Tools() { return m_tools; }
  cStageFileCommands* FileCommands() { return m_pFileCommands; }
  cTestPlayCommands* TestPlay() { return m_pTestPlay; }
  // Runs a command unless another one is running (a message box inside a handler lets
  // further commands arrive); true when it ran.
  bool SendCommand(int command);

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RestorePlacement();
  void StorePlacement();
  // Placement and project options, once, when the window closes or is destroyed.
  void StoreClosingState();

  app::cProject& m_project;
  cStageSession m_session;
  cCommandTable m_commands;
  cStageTools m_tools;
  cStageViewArea* m_pArea = nullptr;
  cStageViewWidget* m_pView = nullptr;
  cStageFileCommands* m_pFileCommands = nullptr;
  cTestPlayCommands* m_pTestPlay = nullptr;
  bool m_bCloseAfterCommand = false;  // the window was closed while a command ran
  bool m_bClosingStateStored = false;
  cPaletteWindows* m_pPalettes = nullptr;  // the tool windows, destroyed before this window
};

}  // namespace mn::editor
