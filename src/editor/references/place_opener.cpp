/*
 * Opens a use's place according to its holder kind. Cells and palette entries open their entry
 * editor, going through OpenStageFile first when they need another stage, and these are tried even
 * while a modal window runs. The other holders refuse with a message while a modal window runs and
 * otherwise send the matching window command. OpenStageFile reuses the file commands' own open
 * path with a temporary file chooser, and OpenOnPage sets the remembered tab so the editor opens
 * on the field's page.
 */
#include "references/place_opener.h"

#include <QApplication>

#include "app/project.h"
#include "app/project_refs.h"
#include "database/database_commands.h"
#include "entries/entry_editor.h"
#include "palette/palette_command_ids.h"
#include "palette/palette_window.h"
#include "stage/save_questions.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_file_commands.h"
#include "stage/stage_view_area.h"
#include "stage/stage_window.h"
#include "text/stored_path.h"
#include "ui/message_box.h"

namespace mn::editor {
namespace {

bool IsOpenStage(const app::cProject& project, const std::string& file) {
  if (!project.m_document.m_bStageOpen) return false;
  const std::string& path = project.m_document.m_strStagePath;
  // A stage never saved has no path and matches only the kUnsavedStagePart name; otherwise both
  // paths are compared through PathKey.
  if (path.empty()) return file == app::kUnsavedStagePart;
  return refs::PathKey(path) == refs::PathKey(file);
}

bool ModalRunning() { return QApplication::activeModalWidget() != nullptr; }

bool SayCloseFirst(cStageWindow& window) {
  MessageBoxes().Show(&window, QString::fromUtf8(kCloseWindowsFirst), QStringLiteral("エラー"));
  return false;
}

// Makes file the open stage: the save question first when the open one has changes,
// then the open command on that file. False when the user stopped or it failed.
bool OpenStageFile(cStageWindow& window, const std::string& file) {
  app::cProject& project = window.Project();
  // The already-open check comes before the modal check, so a place in the open stage proceeds
  // while a modal window runs; only opening another stage is refused.
  if (IsOpenStage(project, file)) return true;
  if (ModalRunning()) return SayCloseFirst(window);
  cStageFileCommands* commands = window.FileCommands();
  if (project.m_document.m_bStageOpen && project.m_document.m_bStageModified) {
    const eBoxAnswer answer = MessageBoxes().AskYesNoCancel(
        &window, QString::fromUtf8(stage::kStageChangedQuestion), QString::fromUtf8(stage::kSaveQuestionCaption));
    if (answer == eBoxAnswer::Cancel) return false;
    // Cancel, or Yes with a failed save, stops here; No goes on and opens the other stage without
    // saving.
    if (answer == eBoxAnswer::Yes && !commands->SaveStageCommand(true)) return false;
  }
  // The open command's own road (its file dialog answered with the file).
  const stage::cFileChooser chooser = commands->m_fnChooseFile;
  const std::filesystem::path native = text::NativePath(file);
  commands->m_fnChooseFile = [native](const stage::cFileRequest&) { return std::optional(native); };
  commands->OpenStage();
  commands->m_fnChooseFile = chooser;
  // Success is judged by whether the file is now the open stage, because OpenStage's own result is
  // not read.
  return IsOpenStage(project, file);
}

// The entry editor of kind opens on page next.
void OpenOnPage(app::cProject& project, int kind, int page) {
  app::cEditConfig& config = project.m_editConfig;
  // Any kind other than chara or item uses the block tab.
  int& last = kind == model::kKindChara ? config.m_nCharaTab : kind == model::kKindItem ? config.m_nItemTab
                                                                                         : config.m_nBlockTab;
  last = page;
}

void OpenPlaced(cStageWindow& window, const refs::cPlace& place) {
  app::cProject& project = window.Project();
  // If the coordinates fall outside the stage, nothing more happens, even though the stage may
  // already have been opened.
  if (!OpenStageFile(window, place.m_strFile) || !project.m_stage.Inside(place.m_nX, place.m_nY)) return;
  // The cell in the middle of the view, then its entry's editor over it.
  window.ViewArea()->ScrollTo(place.m_nX - 10, place.m_nY - 7);
  cStageSession& session = window.Session();
  // The palette type is switched to the entry's kind before the view is told it changed.
  session.SetPaletteType(place.m_nSub);
  session.ViewChanged();
  cEntrySubject subject;
  subject.m_eRole = model::eEntryRole::Placed;
  subject.m_nKind = place.m_nSub;
  subject.m_nIndex = project.m_stage.CellIndex(place.m_nX, place.m_nY);
  cEntryEditorHooks hooks;
  hooks.m_undo = session.UndoHook();
  // The session is captured by reference; commits from the editor mark the stage as edited and go
  // through the session's undo hook.
  hooks.m_fnCommitted = [&session] { session.StageEdited(); };
  OpenOnPage(project, place.m_nSub, refs::EntryEditorPage(place));
  RunEntryEditor(&window, project, subject, std::move(hooks));
}

void OpenPaletteEntry(cStageWindow& window, const refs::cPlace& place, int palette) {
  if (palette == model::kPaletteStage && !OpenStageFile(window, place.m_strFile)) return;
  // The palette window is found by its object name, "PaletteWindow" followed by the palette
  // number, an underscore and the kind.
  auto* list = window.findChild<cPaletteWindow*>(QStringLiteral("PaletteWindow%1_%2").arg(palette).arg(place.m_nSub));
  // Index 0 is never opened; a valid entry lies in 1..EntryCount-1, and an out-of-range index or a
  // missing window does nothing.
  if (!list || place.m_nIndex < 1 || place.m_nIndex >= list->EntryCount()) return;
  list->SetSelected(place.m_nIndex);
  // The page is set before the edit command, so the editor opens on the field's page.
  OpenOnPage(window.Project(), place.m_nSub, refs::EntryEditorPage(place));
  list->SendCommand(kPalCmdEdit);
}

}  // namespace

void OpenPlace(cStageWindow& window, const refs::cPlace& place) {
  switch (place.m_nHolder) {
    case refs::kHolderCells: OpenPlaced(window, place); return;
    case refs::kHolderStagePalette: OpenPaletteEntry(window, place, model::kPaletteStage); return;
    case refs::kHolderCommonPalette: OpenPaletteEntry(window, place, model::kPaletteCommon); return;
    default: break;
  }
  // Only holders that are not handled by the first switch reach this point, and they are refused
  // while a modal window runs.
  if (ModalRunning()) {
    SayCloseFirst(window);
    return;
  }
  switch (place.m_nHolder) {
    case refs::kHolderTableRow: OpenDatabaseWindow(window, place.m_nSub, place.m_nIndex); break;
    // Stage settings and backgrounds both open the stage settings command, but only after their
    // stage has been made the open one.
    case refs::kHolderStageSettings:
    case refs::kHolderBackground:
      if (OpenStageFile(window, place.m_strFile)) window.SendCommand(kCmdStageSettings);
      break;
    case refs::kHolderSystem: window.SendCommand(kCmdSystem); break;
    case refs::kHolderWorldMap:
    case refs::kHolderWorldEvent:
    case refs::kHolderWorldTemplate: window.SendCommand(kCmdWorldMap); break;
    case refs::kHolderDefaultEntry:
    case refs::kHolderOptions: window.SendCommand(kCmdProjectOptions); break;
    default: break;
  }
}

}  // namespace mn::editor
