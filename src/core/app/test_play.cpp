/*
 * Decides and performs the start and the end of a test play. Start goes through fixed steps: find
 * the program, apply the running guard, check and save the open stage and the common palette,
 * clear the undo history, and then ask the front end to start the process. Failed and End undo the
 * running state according to how far Start got. The launcher holds only the running flag and the
 * start time; the undo history and document flags it changes live in cProject.
 */
#include "app/test_play.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "app/project.h"
#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "stage/program_marker.h"
#include "stage/stage_save.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::app {
namespace {

bool IsProgramName(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".exe";
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::filesystem::path> FindGameProgram(const model::cProjectOption& options,
                                                     const std::filesystem::path& folder) {
  // With automatic search off, only the stored path resolved against folder is tried; an empty
  // stored path means no program.
  if (options.m_bAutoGameExe == 0) {
    if (options.m_strGameExe.empty()) return std::nullopt;
    std::filesystem::path stored = text::NativePath(options.m_strGameExe, folder);
    if (IsFile(stored)) return stored;
    return std::nullopt;
  }
  std::error_code error;
  // A listing error ends the search with none found, as does a folder with no marked program.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (!IsProgramName(path) || !IsFile(path)) continue;
    if (stage::FileCarriesGameMarker(path)) return path;
  }
  return std::nullopt;
}

eTestPlayStart cTestPlayLauncher::Start(cProject& project, bool wholeGame, std::int64_t nowMs,
                                        const cTestPlayActions& actions, const std::filesystem::path& folder) {
  auto show = [&actions](const char* text) {
    if (actions.m_show) actions.m_show(text, kTestPlayErrorCaption);
  };
  const std::optional<std::filesystem::path> program = FindGameProgram(project.m_options, folder);
  // The program is looked up before the running guard, so a missing program is reported even while
  // a play runs.
  if (!program) {
    show(kNoGameProgram);
    return eTestPlayStart::NoProgram;
  }
  if (m_bTestPlayRunning) {
    // Example: for a play started at 10000 ms, a second press at 12500 returns Repeated silently,
    // and one at 13500 shows the already-running message.
    if (nowMs - m_nStartMs < kTestPlayRepeatMs) return eTestPlayStart::Repeated;
    show(kAlreadyRunning);
    return eTestPlayStart::AlreadyRunning;
  }
  m_nStartMs = nowMs;
  // Running is set before the stage checks so that Failed has a state to undo on each early
  // return.
  m_bTestPlayRunning = true;

  stage::cStageDocument& doc = project.m_document;
  if (doc.m_bStageOpen) {
    if (doc.m_strStagePath.empty()) {
      show(kStageNeverSaved);
      Failed(project, false);
      return eTestPlayStart::NeverSaved;
    }
    if (!project.m_stage.HasHero()) {
      show(kNoHeroPlaced);
      Failed(project, false);
      return eTestPlayStart::NoHero;
    }
    const stage::cStageRecords records{project.m_stage, project.m_commonPalette, project.m_options,
                                       project.m_database};
    const bool saved = actions.m_saveStage ? actions.m_saveStage()
                                           : stage::SaveStage(doc, records, true, {}).m_bOk;
    // An empty path after a reported success also counts as a failed save.
    if (!saved || doc.m_strStagePath.empty()) {
      show(kStageSaveFailed);
      Failed(project, false);
      return eTestPlayStart::SaveFailed;
    }
    // The game reads the common palette from its file: a palette that cannot be
    // written would play old data, so the play does not start.
    std::string error;
    if (!model::SaveCommonPalette(project.m_commonPalette, project.m_options, records.EntryContext(), &error)) {
      if (actions.m_show) actions.m_show(error, kTestPlayErrorCaption);
      Failed(project, false);
      return eTestPlayStart::SaveFailed;
    }
    doc.CommonPaletteSaved();
    doc.m_bStageModified = false;
  }
  // No undo steps are recorded while the game runs; the history's memory goes back.
  project.m_undo.Clear();
  project.m_undo.m_bTestPlaying = true;

  cGameLaunch launch;
  launch.m_program = *program;
  launch.m_workFolder = folder;
  // Without a stage path the game starts with no argument, as for the whole game.
  if (!wholeGame && !doc.m_strStagePath.empty()) launch.m_args.push_back(text::Cp932ToUtf8(doc.m_strStagePath));
  if (!actions.m_start || !actions.m_start(launch)) {
    // Failed with true calls End, which turns undo recording back on and rebuilds the history
    // before the message is shown.
    Failed(project, true);
    show(kCannotStartProgram);
    return eTestPlayStart::CannotStart;
  }
  return eTestPlayStart::Started;
}

void cTestPlayLauncher::Failed(cProject& project, bool undoReleased) {
  // A check that failed leaves the undo history as it was; a program that did not
  // start gives it back at once.
  if (undoReleased) End(project);
  m_bTestPlayRunning = false;
}

bool cTestPlayLauncher::End(cProject& project) {
  if (!m_bTestPlayRunning) return false;
  m_bTestPlayRunning = false;
  project.m_undo.m_bTestPlaying = false;
  // The history is rebuilt only when the stage has a stored path.
  if (!project.m_document.m_strStagePath.empty()) project.m_undo.SetupUndoHistory(project.m_stage);
  return true;
}

}  // namespace mn::app
