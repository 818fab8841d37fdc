#pragma once
// The process-wide records of one editing session, owned by the application object for
// the whole run, and the start-up and shutdown steps that fill and write them.
#include <memory>
#include <string>
#include <vector>

#include "app/edit_config.h"
#include "app/players.h"
#include "app/startup_ui.h"
#include "media/bitmap_convert.h"
#include "media/editor_images.h"
#include "record/checked_container.h"
#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "model/system/system_data.h"
#include "record/load_warnings.h"
#include "stage/entry_graphic.h"
#include "stage/stage.h"
#include "stage/stage_document.h"
#include "stage/undo_history.h"
#include "worldmap/world_map.h"

namespace mn::app {

class cProject {
 public:
  cEditConfig m_editConfig;
  model::cGameDatabase m_database;
  model::cSystemData m_system;
  model::cCommonPalette m_commonPalette;
  model::cProjectOption m_options;
  worldmap::cWorldMap m_worldMap;
  // The current stage (with its stage palette); a new stage until a file is opened.
  stage::cStage m_stage;
  // The editor images and what is composed from them; large, so kept on the heap.
  std::unique_ptr<media::cEditorImages> m_images = std::make_unique<media::cEditorImages>();
  std::unique_ptr<media::cPalettePreviews> m_previews = std::make_unique<media::cPalettePreviews>();
  std::vector<media::cExcBitmapPair> m_excBitmaps;

  // Which stage file is open and what changed since it was saved.
  stage::cStageDocument m_document;
  stage::cUndoHistory m_undo;
  // The bitmap conversion tool's list of files: kept while the editor runs.
  record::cCheckedVector<media::cConvertInput> m_convertInputs;
  // The sound and music players (set up by start-up, closed by shutdown).
  cPlayers m_players;
  bool m_bStartupComplete = false;
  // What loading repaired or replaced, for the editor and the tool to show.
  record::cLoadWarnings m_warnings;
  // Messages of start-up that stand on their own (the last stage restored from its
  // work copy), shown before the list of repairs.
  std::vector<stage::cUserMessage> m_notices;
};

// Why start-up ended without a running editor.
enum class eStartup {
  Ready,
  NoProject,        // neither data\ nor default\: end silently
  Declined,         // the user did not want the factory data
  CopyFailed,       // default\ could not be copied; the partial copy was removed
  LoadFailed,       // the project did not load (the message was shown)
};

// Start-up up to the windows: data version, default data (asked through ui), project
// folders, stray-save sweep, the sound and music players on audio, EditConfig
// (placements clamped to the screen), the project files, the last stage.
eStartup InitializeProject(cProject& project, cStartupUi& ui, int screenWidth, int screenHeight,
                           media::cAudioBackend& audio = media::SilentAudio());

// The project files in their order, each data\ else default\ else defaults, written
// back when data\ could not be read; then the palette images, the editor images and the
// character-exclusive bitmaps. False after showing the message through ui.
bool LoadProject(cProject& project, cStartupUi& ui);

// Loads the character-exclusive bitmaps of the database's table (each plain and
// mirrored), replacing those loaded before. A row whose file does not load has no
// picture; false with the first such message ("%s の読み込みに失敗！").
bool LoadCharaExcBitmaps(cProject& project, std::string& message);

// Opens the stage file of the last session, restoring a torn one from its work copy
// first (a notice says so); false (no stage open) when there is none or it cannot be
// read. A stage that cannot be read stays the one the next start opens and is listed
// with the repairs.
bool OpenLastStage(cProject& project, const std::string& path);

// After start-up: each notice, then one message listing what the load repaired or
// replaced and where unreadable files were kept (nothing when nothing was). Every
// line also goes to the error log.
void ReportStartup(const cProject& project, cStartupUi& ui);
// The text of that message; empty when nothing was repaired.
std::string StartupRepairsText(const record::cLoadWarnings& warnings);
inline constexpr const char* kStartupRepairsCaption = "起動時の修復";

// The pictures entries are drawn from, for the stage view and the palette windows.
stage::cGraphicSources GraphicSourcesOf(const cProject& project);
// The common palette (model::kPaletteCommon) or, for any other value, the stage's own.
const model::cPaletteLists& PaletteListsOf(const cProject& project, int palette);

// "ミルネスタ", or "ミルネスタ  <stage path>" (UTF-8) while a stage file is open; " *"
// follows while the open stage has unsaved changes.
std::string WindowTitle(const std::string& stagePathCp932, bool modified = false);

// Writes EditConfig (when start-up had completed; the last stage is the open one, or
// the one start-up could not open while no other was opened) and the variable names,
// and closes the players.
void ShutdownProject(cProject& project);

inline constexpr const char* kProjectLoadFailed =
    "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";
inline constexpr const char* kDefaultDataQuestion =
    "データが存在しません！デフォルトデータを作成しますか？\n";
inline constexpr const char* kDefaultDataCaption = "デフォルトデータ作成の確認";

}  // namespace mn::app
