/*
 * Runs editor start-up and shutdown over one cProject. InitializeProject ensures a data folder
 * exists and prepares folders and players, then loads EditConfig. It then calls LoadProject, which
 * loads the project files in dependency order followed by images and bitmaps, and finally
 * OpenLastStage. Problems found along the way collect in m_warnings and m_notices, which
 * ReportStartup shows once start-up is over. ShutdownProject writes EditConfig only once
 * m_bStartupComplete is set, then saves the variable names and closes the players.
 */
#include "app/project.h"

#include <filesystem>
#include <system_error>

#include "base/error_log.h"
#include "app/project_layout.h"
#include "app/project_setup.h"
#include "media/editor_colours.h"
#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "stage/broken_stage.h"
#include "stage/stage_file.h"
#include "model/variables/var_name.h"
#include "worldmap/world_map_file.h"
#include "record/project_file.h"
#include "record/record_file.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::app {
namespace {

// Settings that cannot be read give way to the defaults, and shutdown writes those:
// the unreadable file is kept beside them first. A missing file is a first start.
void KeepUnreadableEditConfig(const std::string& error, record::cLoadWarnings& warnings) {
  std::error_code ec;
  // A missing file adds no warning, so a first start is silent.
  if (!std::filesystem::exists(text::NativePath(kEditConfigPath), ec)) return;
  warnings.Add(error);
  // The unreadable file is moved aside before shutdown writes the defaults over its name, and the
  // warning says where it went.
  warnings.Add(record::UnreadableReplacedText(kEditConfigPath, "既定の設定", record::KeepUnreadableFile(kEditConfigPath)));
}

}  // namespace

eStartup InitializeProject(cProject& project, cStartupUi& ui, int screenWidth, int screenHeight,
                           media::cAudioBackend& audio) {
  // With data present, nothing is asked or copied; default alone prompts; neither ends start-up
  // silently.
  if (!IsFolder(kDataFolder)) {
    if (!IsFolder(kDefaultFolder)) return eStartup::NoProject;
    if (!ui.AskYesNo(kDefaultDataQuestion, kDefaultDataCaption)) return eStartup::Declined;
    std::string error;
    if (!CopyDefaultData(error)) {
      project.m_warnings.Add(error);
      return eStartup::CopyFailed;
    }
  }
  // Folders are created and stray saves swept on every start, also right after a fresh copy.
  CreateProjectFolders();
  RemoveStraySavesInProject();

  // Without sound output the editor runs on silently; only a back end that cannot play
  // Ogg Vorbis at all is worth a message.
  std::string message;
  if (!OpenPlayers(project.m_players, audio, message)) ui.ShowError(message);

  std::string error;
  if (!LoadEditConfig(project.m_editConfig, kEditConfigPath, screenWidth, screenHeight, &error)) {
    base::TraceText("EditConfig.Load 失敗");
    KeepUnreadableEditConfig(error, project.m_warnings);
  }

  // On failure the last stage is cleared and EditConfig saved at once, so the next start opens no
  // stage.
  if (!LoadProject(project, ui)) {
    ui.ShowError(kProjectLoadFailed);
    project.m_editConfig.m_strLastStage.clear();
    record::SaveRecord(project.m_editConfig, kEditConfigPath);
    return eStartup::LoadFailed;
  }
  OpenLastStage(project, project.m_editConfig.m_strLastStage);
  return eStartup::Ready;
}

bool LoadProject(cProject& project, cStartupUi& ui) {
  record::cLoadWarnings& warnings = project.m_warnings;
  model::LoadVarNames(model::GValInfo(), warnings);
  model::LoadGameDatabase(project.m_database, warnings);
  model::LoadSystemData(project.m_system, warnings);
  model::LoadCommonPalette(project.m_commonPalette, project.m_options,
                           model::MakeEntryContext(project.m_database, project.m_commonPalette, nullptr), warnings,
                           !warnings.ReadOnly());
  // The options come after the database and the common palette: their default entries
  // are normalised against both.
  model::LoadProjectOptions(project.m_options,
                            model::MakeEntryContext(project.m_database, project.m_commonPalette, nullptr), warnings,
                            !warnings.ReadOnly());
  worldmap::LoadWorldMap(project.m_worldMap, warnings);
  // The default stage, like the last arguments of the two calls above, depends on the warnings not
  // being read-only.
  if (!warnings.ReadOnly()) EnsureDefaultStage();

  std::string message;
  const model::cSystemData& system = project.m_system;
  // The transparent colour comes from the system data loaded above.
  if (!media::InstallPalettes(media::EditorColours(),
                              media::Rgb(system.m_nTransR, system.m_nTransG, system.m_nTransB), message)) {
    ui.ShowError(message);
    return false;
  }
  // The images are loaded before the last stage opens: its background is taken when
  // the stage window shows it.
  if (!project.m_images->Load(media::kDefaultStageBack, project.m_worldMap.m_strBackImage, message)) {
    ui.ShowError(message);
    return false;
  }
  // Previews are composed from the images just loaded, so they must follow that load.
  media::ComposePalettePreviews(*project.m_images, *project.m_previews);

  if (!LoadCharaExcBitmaps(project, message)) {
    ui.ShowError(message);
    return false;
  }

  // Leaves the document with no stage open; OpenLastStage may then mark one loaded.
  project.m_document.StageClosed();
  return true;
}

bool LoadCharaExcBitmaps(cProject& project, std::string& message) {
  std::vector<media::cExcBitmapPair> loaded;
  bool ok = true;
  // Every row is tried even after a failure; only the first failure's message is kept.
  for (const model::cExcBmpLoad& row : model::ExcBmpLoadList(project.m_database)) {
    media::cExcBitmapPair pair;
    pair.m_nRow = row.m_nIndex;
    std::string error;
    if (media::LoadCharaExcBitmap(row.m_strPath, row.m_bGiant, row.m_nGiantScale, pair.m_Plain, pair.m_Mirrored,
                                  error)) {
      // A failing row is left out, and each kept pair carries its database row in m_nRow.
      loaded.push_back(std::move(pair));
    } else if (ok) {
      message = error;
      ok = false;
    }
  }
  // Replaces the previous set entirely, even when some rows failed.
  project.m_excBitmaps = std::move(loaded);
  return ok;
}

bool OpenLastStage(cProject& project, const std::string& path) {
  if (!path.empty()) {
    // Recovery runs first, so a restored work copy is what gets loaded.
    const stage::cRecoveryResult recovery = stage::RecoverBrokenStage(path);
    if (!recovery.m_strMessage.empty())
      project.m_notices.push_back({recovery.m_strMessage, recovery.m_strCaption, {}});
    std::string error;
    if (stage::LoadStageFile(project.m_stage, path,
                             stage::StageContextOf(project.m_database, project.m_commonPalette, project.m_options),
                             &error)) {
      project.m_document.StageLoaded(path);
      // The undo history starts from the freshly loaded stage.
      project.m_undo.SetupUndoHistory(project.m_stage);
      for (const std::string& repair : project.m_stage.ReadRepairs())
        project.m_warnings.Add(text::Cp932ToUtf8(path) + ": " + repair);
      return true;
    }
    // The load error is CP932 text as well and is converted before being listed.
    project.m_warnings.Add(text::Cp932ToUtf8(error));
    project.m_warnings.Add(stage::StageReadFailedText(path) + " 前回のステージを開かずに起動しました。");
  }
  // No last stage, or it cannot be read: a cleared stage of 32 x 32 cells, not open.
  project.m_stage = stage::cStage();
  project.m_stage.SetDefaults();
  project.m_stage.SetSize(32, 32, 0, 0);
  project.m_document.StageClosed();
  // The path is remembered even though it did not open, so shutdown can keep it as the stage to
  // reopen.
  project.m_document.LastStageNotOpened(path);
  // The undo history is reset against the blank stage, not left pointing at an old one.
  project.m_undo.SetupUndoHistory(project.m_stage);
  return false;
}

std::string StartupRepairsText(const record::cLoadWarnings& warnings) {
  // Example: two warnings give the heading followed by two lines, each a newline and a bullet.
  if (warnings.Empty()) return {};
  std::string text = "プロジェクトの読み込みで次のファイルを読み込めなかったか、修復しました。";
  for (const std::string& line : warnings.List()) text += "\n・" + line;
  return text;
}

void ReportStartup(const cProject& project, cStartupUi& ui) {
  for (const stage::cUserMessage& notice : project.m_notices) {
    base::LogError(notice.m_strText);
    ui.ShowNotice(notice.m_strText, notice.m_strCaption);
  }
  // Notices are shown even when there are no warnings; the repairs message needs at least one.
  if (project.m_warnings.Empty()) return;
  for (const std::string& line : project.m_warnings.List())
    base::LogError(std::string(kStartupRepairsCaption) + ": " + line);
  ui.ShowNotice(StartupRepairsText(project.m_warnings), kStartupRepairsCaption);
}

// Pointers into the project's own members, not copies: they see later reloads but must not outlive
// project.
stage::cGraphicSources GraphicSourcesOf(const cProject& project) {
  stage::cGraphicSources sources;
  sources.m_pImages = project.m_images.get();
  sources.m_pAnimeSets = &project.m_database.m_listAnimeSet;
  sources.m_pExcTable = &project.m_database.m_listCharaExcBmp;
  sources.m_pExcBitmaps = &project.m_excBitmaps;
  return sources;
}

const model::cPaletteLists& PaletteListsOf(const cProject& project, int palette) {
  // Any value other than kPaletteCommon selects the stage palette.
  if (palette == model::kPaletteCommon) return project.m_commonPalette;
  return project.m_stage.m_palette;
}

std::string WindowTitle(const std::string& stagePathCp932, bool modified) {
  // Example: path "a.stg4" with modified true gives the title, two spaces, a.stg4, then " *".
  std::string title = "ミルネスタ";
  if (!stagePathCp932.empty()) title += "  " + text::Cp932ToUtf8(stagePathCp932);
  if (modified) title += " *";
  return title;
}

void ShutdownProject(cProject& project) {
  // A start that never completed leaves the settings file as it was.
  if (project.m_bStartupComplete) {
    project.m_editConfig.m_strLastStage = project.m_document.StageToReopen();
    std::string error;
    if (!record::SaveRecord(project.m_editConfig, kEditConfigPath, &error)) base::LogError(error);
  }
  std::string error;
  // Variable names are saved whether or not start-up completed, and the players are closed last.
  if (!model::SaveVarNames(model::GValInfo(), error)) base::LogError(error);
  ClosePlayers(project.m_players);
}

}  // namespace mn::app
