#pragma once
// The stage window's file commands: new, open, close, the save commands, the stage
// palette files, and the questions asked before unsaved changes could go (the window
// closes, a command replaces the stage). Core does the reading and writing; this module
// asks for files, shows the wait window and the messages, and starts the windows over
// when the stage was replaced.
#include <QObject>
#include <QPointer>

#include "stage/stage_document.h"

class QEventLoop;

namespace mn::editor {

class cStageWindow;

class cStageFileCommands : public QObject {
  Q_OBJECT
 public:
  explicit cStageFileCommands(cStageWindow& window);

  // Adds the file commands to the window's command table.
  void Register();

  void OpenStage();
  // The two save commands: the common palette, then the stage. True when saved.
  bool SaveStageCommand(bool overwrite);
  bool SaveCommonPalette();
  // The overwrite save of the stage alone (the test play writes the common palette
  // itself). True when saved or nothing needed saving.
  bool SaveStageOnly() { return SaveStage(true, false); }
  void CloseStage();
  void NewStage();
  void LoadStagePalette();
  void SaveStagePalette();

  // Asked when the window is about to close: true when it may (the changes were saved
  // or given up).
  bool ConfirmClose();
  // Asked before a command replaces a changed stage: true when it may go on.
  bool ConfirmReplace();
  // Stops a stage load that runs or is about to start; the load then changes nothing.
  void CancelLoad();

  // The file dialog; tests answer it instead of the user.
  stage::cFileChooser m_fnChooseFile;

 private:
  stage::cStageRecords Records();
  // Shows the command's messages; failures' details go to the error log. A bare
  // reader's or writer's text (file and reason) is shown under failureLead.
  void ShowMessages(const stage::cCommandResult& result, const char* failureLead);
  bool SaveStage(bool overwrite, bool withCommonPalette);
  // The chooser, with the open wait window out of the way while it runs.
  stage::cFileChooser ChooserPausingWait();
  std::optional<std::filesystem::path> Choose(const stage::cFileRequest& request);
  // The answers and saves behind the save questions.
  stage::cSaveQuestionActions SaveQuestionActions();
  // Runs the event loop until the loader is done; false when cancelled or the editor quits.
  bool WaitForLoader(const stage::cStageLoader& loader);
  void StageReplaced();

  cStageWindow& m_window;
  QPointer<QEventLoop> m_pLoadLoop;
  bool m_bCancelLoad = false;
};

// Creates the module for window and registers its commands.
cStageFileCommands* AddStageFileCommands(cStageWindow& window);

}  // namespace mn::editor
