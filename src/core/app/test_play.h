#pragma once
// Test play: finding the game program in the project folder, the rules of starting it
// on the current stage or on the whole game (the running guard, the stage checks,
// saving first, the undo history released), and the end of the play. The front end
// gives the save, the start of the process and the message boxes; the rules are here
// so that tests and every front end meet the same ones.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/options/project_option.h"

namespace mn::app {

class cProject;

inline constexpr const char* kNoGameProgram = "ゲームプログラムが見つかりません！";
inline constexpr const char* kAlreadyRunning = "二重起動はできません！";
inline constexpr const char* kStageNeverSaved =
    "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！";
inline constexpr const char* kNoHeroPlaced = "プレイヤーが配置されていません！";
inline constexpr const char* kStageSaveFailed =
    "ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！";
inline constexpr const char* kCannotStartProgram = "ゲームプログラムが呼び出せません！";
inline constexpr const char* kTestPlayErrorCaption = "エラー";

// A second start this soon after the last one is taken for the same key press and
// dropped without a word.
inline constexpr std::int64_t kTestPlayRepeatMs = 3000;

// The game program: "自動で取得" off, the stored path when that file exists; on, the
// first "*.exe" of folder, in the order the folder lists them, that carries the game
// marker. The result is the stored path's file or folder / file name; none when none.
std::optional<std::filesystem::path> FindGameProgram(const model::cProjectOption& options,
                                                     const std::filesystem::path& folder = ".");

// What is started: program, with the project folder as its working folder, and no
// argument (the whole game) or the stage path as stored, in UTF-8 (".\data\stg4\...").
struct cGameLaunch {
  std::filesystem::path m_program;
  std::filesystem::path m_workFolder;
  std::vector<std::string> m_args;
};

struct cTestPlayActions {
  // The overwrite save of the open stage with its work copy; false when it failed or
  // was cancelled. Without one the stage is saved here, waiting for the writer.
  std::function<bool()> m_saveStage;
  // Starts the program; false when it could not be started.
  std::function<bool(const cGameLaunch&)> m_start;
  // A message box: text and caption (UTF-8).
  std::function<void(const std::string& text, const std::string& caption)> m_show;
};

enum class eTestPlayStart {
  Started,
  NoProgram,
  Repeated,        // within kTestPlayRepeatMs of the running play's start: nothing shown
  AlreadyRunning,
  NeverSaved,
  NoHero,
  SaveFailed,
  CannotStart,
};

class cTestPlayLauncher {
 public:
  // Starts a test play of the open stage, or of the whole game; nowMs is a steady clock.
  eTestPlayStart Start(cProject& project, bool wholeGame, std::int64_t nowMs, const cTestPlayActions& actions,
                       const std::filesystem::path& folder = ".");
  // The play ended (the program's end report, or its process ended without one): the
  // undo history is set up again for an open stage file. False when none was running.
  bool End(cProject& project);
  bool Running() const { return m_bTestPlayRunning; }

 private:
  void Failed(cProject& project, bool undoReleased);

  bool m_bTestPlayRunning = false;
  std::int64_t m_nStartMs = 0;
};

}  // namespace mn::app
