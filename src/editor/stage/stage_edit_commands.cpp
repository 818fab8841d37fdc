/*
 * Registers the stage window's editing commands: undo and redo under both their menu and
 * accelerator numbers, the four clear commands, the stage options dialog and the bitmap converter.
 * All but the converter are enabled only while a stage is open. Each handler changes the stage
 * through the project and then tells the session what to redraw.
 */
#include "stage/stage_edit_commands.h"

#include <QString>
#include <iterator>

#include "app/project.h"
#include "media/bitmap_convert_dialog.h"
#include "stage/clears.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_options.h"
#include "ui/form_dialog.h"
#include "stage/stage_window.h"
#include "ui/message_box.h"

namespace mn::editor {
namespace {

// Undo or redo one step; the palette windows and the view show the restored cells.
void RestoreStep(cStageSession& session, bool undo) {
  app::cProject& project = session.Project();
  // The size is read before the step so a restored size change can be seen; undoing a resize from
  // 100 by 50 back to 80 by 50 makes the widths differ, so StageResized runs.
  const int width = project.m_stage.m_nWidth;
  const int height = project.m_stage.m_nHeight;
  const bool restored = undo ? project.m_undo.Undo(project.m_stage) : project.m_undo.Redo(project.m_stage);
  // When Undo or Redo reports false, nothing is redrawn.
  if (!restored) return;
  // A size change undone or redone: the view's ranges follow the stage.
  if (project.m_stage.m_nWidth != width || project.m_stage.m_nHeight != height) session.StageResized();
  session.PalettesEdited();
  session.StageEdited();
}

void StageOptions(cStageWindow& window) {
  app::cProject& project = window.Project();
  stage::cStageOptions options = stage::StageOptionsOf(project.m_stage);
  cFormDialog dialog(&window, QStringLiteral("ステージオプション"), stage::StageOptionsForm());
  if (!dialog.Run(options)) return;
  // Applying the options may change the undo levels; the trace goes to the framework error
  // display, and the user's error is shown only after the view has been redrawn.
  const stage::cUndoLevelsChange change =
      stage::ApplyStageOptions(project.m_stage, project.m_document, project.m_undo, options);
  if (!change.m_strTrace.empty()) ShowFrameworkError("%s", change.m_strTrace.c_str());
  window.Session().StageEdited();
  if (!change.m_strError.empty()) ShowErrorFor(&window, "%s", change.m_strError.c_str());
}

}  // namespace

void RegisterStageEditCommands(cStageWindow& window) {
  cCommandTable& commands = window.Commands();
  cStageSession& session = window.Session();
  app::cProject& project = window.Project();
  const auto stageOpen = [&project] { return project.m_document.m_bStageOpen; };

  // Both numbers share one handler, so the accelerator and the menu item act the same.
  for (int id : {kCmdUndo, kCmdUndoKey}) commands.Add(id, [&session] { RestoreStep(session, true); }, stageOpen);
  for (int id : {kCmdRedo, kCmdRedoKey}) commands.Add(id, [&session] { RestoreStep(session, false); }, stageOpen);

  const int clearIds[] = {kCmdClearAll, kCmdClearBlocks, kCmdClearCharas, kCmdClearItems};
  // The ids and kClearCommands pair by position; the assert keeps their counts equal, so a new
  // clear needs an entry in both.
  static_assert(std::size(clearIds) == std::size(stage::kClearCommands));
  for (std::size_t i = 0; i < std::size(clearIds); ++i) {
    const stage::cClearCommand& clear = stage::kClearCommands[i];
    commands.Add(
        clearIds[i],
        [&window, &session, &project, clear] {
          // Declining leaves the stage untouched; on yes the layers named by the entry are
          // cleared, with the session's undo hook passed along.
          if (!MessageBoxes().AskYesNo(&window, QString::fromUtf8(clear.m_szQuestion),
                                       QString::fromUtf8(stage::kClearCaption)))
            return;
          stage::ClearLayers(project.m_stage, clear.m_nLayers, session.UndoHook());
          session.StageEdited();
        },
        stageOpen);
  }

  commands.Add(kCmdStageOptions, [&window] { StageOptions(window); }, stageOpen);
  // No enable rule, so the converter runs with or without an open stage.
  commands.Add(kCmdBitmapConverter, [&window, &project] { RunBitmapConvertDialog(&window, project); });
}

}  // namespace mn::editor
