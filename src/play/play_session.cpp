/*
 * Runs either the whole game (title, world map, stages) or a single test-play stage, chosen by the
 * arguments given to Open. Step advances one frame of whichever of these is showing, hands the
 * world's events to the audio, and when a stage ends StageEnded settles lives, variables, the next
 * stage and the return to the map. The loaded project, the game's lives, score and common
 * variables in m_game, and the map progress are shared across every stage entered. End records why
 * the play stopped. Step, Result and the report read that reason.
 */
#include "play/play_session.h"

#include <cstdlib>
#include <filesystem>

#include "app/play_report.h"
#include "app/startup_ui.h"
#include "play/status_display.h"
#include "play/world_draw.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::play {
namespace {

// The system data's game modes: lives are kept per mode.
constexpr std::size_t kModeStory = 0, kModeTestPlay = 3;

// The player asks nothing; a load's error becomes the session's error.
class cQuietUi : public app::cStartupUi {
 public:
  // Every question the project load asks is answered no.
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void ShowError(const std::string& text) override {
    // Only the first error is kept. It is the one reported by Open.
    if (m_strError.empty()) m_strError = text;
  }
  std::string m_strError;
};

// The hero's look on the world map: the first player character of the common palette.
const model::cEdChara* MapHero(const model::cCommonPalette& palette) {
  // Null when no character of the palette has control 0 and a graphic; the map is then begun with
  // that null.
  for (const model::cEdChara& chara : palette.List<model::cEdChara>())
    if (chara.m_nControl == 0 && chara.m_nGraphicNo != 0) return &chara;
  return nullptr;
}

// The stage a world goes on to: the current stage's file with the last run of digits in
// its name increased by one, or replaced by the number given, keeping at least its width
// ("w1_09" -> "w1_10"). Empty when the name holds no digits.
std::string NumberedStage(const std::string& current, int number, bool next) {
  const std::string name = text::FileNameOf(current);
  // The folder part of the path is copied back unchanged in front of the new name.
  const std::size_t folder = current.size() - name.size();
  const std::size_t dot = name.rfind('.');
  const std::size_t stop = dot == std::string::npos ? name.size() : dot;
  std::size_t end = stop;
  while (end > 0 && (name[end - 1] < '0' || name[end - 1] > '9')) --end;
  std::size_t first = end;
  while (first > 0 && name[first - 1] >= '0' && name[first - 1] <= '9') --first;
  // Runs longer than nine digits are refused, which keeps stoi and the int result in range. Worked
  // example: "w1_09.stg" with next gives 9 + 1 = 10, then "w1_10.stg"; with number 3 it gives
  // "w1_03.stg".
  if (first == end || end - first > 9) return {};
  const int value = next ? std::stoi(name.substr(first, end - first)) + 1 : number;
  std::string digits = std::to_string(value);
  if (digits.size() < end - first) digits.insert(0, end - first - digits.size(), '0');
  return current.substr(0, folder) + name.substr(0, first) + digits + name.substr(end);
}

}  // namespace

const char* PlayEndName(ePlayEnd end) {
  switch (end) {
    case ePlayEnd::None: return "running";
    case ePlayEnd::Quit: return "quit";
    case ePlayEnd::Closed: return "closed";
    case ePlayEnd::Died: return "died";
    case ePlayEnd::Cleared: return "cleared";
    case ePlayEnd::GameOver: return "game-over";
    case ePlayEnd::Seconds: return "seconds";
    case ePlayEnd::Failed: return "failed";
  }
  // A value outside the listed cases also reads as running.
  return "running";
}

cPlaySession::cPlaySession() = default;
cPlaySession::~cPlaySession() = default;

bool cPlaySession::Open(const std::vector<std::string>& args, std::string& error) {
  m_args = args;
  // The game only reads: nothing it finds is repaired on disk.
  m_project.m_warnings.SetReadOnly(true);
  cQuietUi ui;
  if (!app::LoadProject(m_project, ui)) {
    error = ui.m_strError.empty() ? "the project could not be read" : ui.m_strError;
    End(ePlayEnd::Failed, error);
    return false;
  }
  // The audio backend is dereferenced here, so it must be set before Open.
  m_pAudio = std::make_unique<cPlayAudio>(*m_pAudioBackend, m_project.m_database, m_project.m_system);
  // No argument, or an empty first one, plays the whole game; otherwise the first argument is the
  // stage to test.
  m_bWholeGame = args.empty() || args[0].empty();
  // A test play: started by the editor, with a stage or with its report channel.
  m_bTestPlay = !m_bWholeGame || std::getenv(app::kPlayReportVariable) != nullptr;
  const model::cSystemData& system = m_project.m_system;
  const std::size_t mode = m_bWholeGame ? kModeStory : kModeTestPlay;
  // Lives come from the mode's entry, clamped to 1..99. When the system data has no entry for the
  // mode, play starts with 1 life.
  m_game.m_nLives = mode < system.m_anLives.size() ? std::clamp(system.m_anLives[mode], 1, 99) : 1;
  m_game.m_bInfiniteLives = mode < system.m_anInfiniteLives.size() && system.m_anInfiniteLives[mode] != 0;
  // The map progress reads the common variables through this pointer into m_game.
  m_progress.m_pCommon = m_game.m_anCommon.data();
  if (m_bWholeGame) {
    // The whole game begins at the title.
    m_title.Begin(system);
    m_bOnTitle = true;
    Pass("title");
    PlaySystemMusic(0);
    return true;
  }
  std::string stored;
  // A path that cannot be converted to CP932 is used as given.
  if (!text::Utf8ToCp932(args[0], stored)) stored = args[0];
  if (!EnterStage(stored, error)) {
    End(ePlayEnd::Failed, error);
    return false;
  }
  return true;
}

bool cPlaySession::EnterStage(const std::string& storedCp932, std::string& error) {
  stage::cStage& stage = m_project.m_stage;
  if (!stage::LoadStageFile(stage, storedCp932,
                            stage::StageContextOf(m_project.m_database, m_project.m_commonPalette, m_project.m_options),
                            &error))
    return false;
  // The new world is built aside and replaces m_pWorld only when Begin succeeds, but the project's
  // stage has already been loaded in place by then.
  cPlayData data;
  data.m_pDatabase = &m_project.m_database;
  data.m_pSystem = &m_project.m_system;
  data.m_pCommon = &m_project.m_commonPalette;
  data.m_bTestPlay = m_bTestPlay;
  auto world = std::make_unique<cWorld>();
  // This snapshot is what a death restores when the system data asks for variables to be reset.
  m_anCommonAtStart = m_game.m_anCommon;
  if (!world->Begin(stage, data, m_game, error)) {
    error += " in " + text::Cp932ToUtf8(storedCp932);
    return false;
  }
  m_pWorld = std::move(world);
  m_backgrounds.Load(stage);
  m_pAudio->Hear(m_pWorld->Events());  // the stage's music
  m_strStagePath = text::Cp932ToUtf8(storedCp932);
  m_strStageStored = storedCp932;
  m_bInStage = true;
  Pass("stage");
  return true;
}

void cPlaySession::Step(const cPlayInput& input) {
  // After End, frames are no longer counted and input is ignored.
  if (m_eEnd != ePlayEnd::None) return;
  ++m_nFrame;
  // Escape ends the play.
  if (input.Held(kKeyEscape)) {
    End(ePlayEnd::Quit);
    return;
  }
  if (m_bOnTitle) {
    const eTitleChoice choice = m_title.Step(input);
    for (int sound : m_title.Sounds()) m_pAudio->PlaySystemSound(sound);
    if (choice == eTitleChoice::Quit) return End(ePlayEnd::Quit);
    if (choice == eTitleChoice::Start) {
      m_bOnTitle = false;
      m_map.Begin(m_project.m_worldMap, MapHero(m_project.m_commonPalette), &m_progress);
      ShowMap();
    }
    return;
  }
  if (!m_bInStage) {
    if (const std::optional<cEnteredWorld> entered = m_map.Step(input)) EnterWorld(*entered);
    return;
  }
  if (m_bConfirmAsked) {
    // "ステージクリア後、決定キーを待たずにシーンを切り替える" off: a new press of Enter or Z.
    const bool held = input.Held(kKeyEnter) || input.Held(kKeyZ);
    // Only a fresh press confirms. m_bConfirmHeld starts from the keys held in the clearing frame,
    // so a key kept down since then must be released and pressed again.
    if (held && !m_bConfirmHeld) {
      m_bConfirmAsked = false;
      StageEnded();
    }
    m_bConfirmHeld = held;
    return;
  }
  m_pWorld->Step(input);
  m_pAudio->Hear(m_pWorld->Events());
  if (m_pWorld->Result() == ePlayResult::None) return;
  // Only the whole game waits for a confirmation, and only for a clear of a stage whose
  // m_bClearNoWait is 0.
  if (m_bWholeGame && m_pWorld->Result() == ePlayResult::Clear && m_pWorld->Stage().m_bClearNoWait == 0) {
    m_bConfirmAsked = true;
    m_bConfirmHeld = input.Held(kKeyEnter) || input.Held(kKeyZ);
    return;
  }
  StageEnded();
}

void cPlaySession::EnterWorld(const cEnteredWorld& world) {
  m_entered = world;
  // Without "ストーリーモード全体で人数を共有" every world starts with the first lives.
  const model::cSystemData& system = m_project.m_system;
  // The lives are reset from the story-mode entry, index 0, clamped to 1..99.
  if (system.m_bShareLivesStory == 0 && !system.m_anLives.empty()) m_game.m_nLives = std::clamp(system.m_anLives[0], 1, 99);
  std::string error;
  if (!EnterStage(world.m_strStage, error)) End(ePlayEnd::Failed, error);
}

void cPlaySession::StageEnded() {
  const cWorld& world = *m_pWorld;
  m_eResult = world.Result();
  const model::cSystemData& system = m_project.m_system;
  std::string error;
  // A test play ends with the first stage end and reports it directly.
  if (!m_bWholeGame) return End(m_eResult == ePlayResult::Clear ? ePlayEnd::Cleared : ePlayEnd::Died);
  if (m_eResult == ePlayResult::Dead) {
    // A death takes a life; with none left the game is over.
    if (!m_game.m_bInfiniteLives && --m_game.m_nLives <= 0) {
      m_game.m_nLives = 0;
      m_eResult = ePlayResult::GameOver;
      Pass("game-over");
      return End(ePlayEnd::GameOver);
    }
    // The common variables go back to their values at the entry of the stage just lost.
    if (system.m_bStoryResetVars != 0) m_game.m_anCommon = m_anCommonAtStart;
    // "死亡後にリセット": those items of the stock are emptied.
    for (std::size_t i = 0; i < m_game.m_stock.m_abHas.size() && i < system.m_abStockReset.size(); ++i)
      if (system.m_abStockReset[i] != 0) m_game.m_stock.m_abHas[i] = false;
    if (system.m_bMapOnDeath != 0) return LeaveStage();
    // Without a return to the map, the same stage is entered again from its stored name.
    if (!EnterStage(m_strStageStored, error)) End(ePlayEnd::Failed, error);
    return;
  }
  // Cleared: "ステージクリア時に1UP処理をする" turns the stage's score into lives.
  if (system.m_b1UpOnClear != 0 && system.m_n1UpScore > 0) {
    // Only the score gained in this stage counts, by integer division: 2500 gained with a 1UP
    // score of 1000 adds 2 lives, capped at 99.
    const int lives = (m_game.m_nScore - world.ScoreAtBegin()) / system.m_n1UpScore;
    if (lives > 0) m_game.m_nLives = std::min(99, m_game.m_nLives + lives);
  }
  const cStageClear& clear = world.ClearWay();
  // m_nMove 0 takes the next number and any other value except 2 takes m_nNumber. If that file
  // does not exist, play falls through to clearing the world.
  if (clear.m_nMove != 2) {
    const std::string next = NumberedStage(m_strStageStored, clear.m_nNumber, clear.m_nMove == 0);
    if (!next.empty() && std::filesystem::exists(text::NativePath(next))) {
      if (!EnterStage(next, error)) End(ePlayEnd::Failed, error);
      return;
    }
  }
  // The world is cleared: back on the map (the second round, or the game's end, as its
  // page says).
  if (m_entered.m_nWorldNumber != 0) m_progress.m_cleared.insert(m_entered.m_nWorldNumber);
  m_progress.m_nTotalScore = m_game.m_nScore;
  // m_nOnGameClear 2 ends the game here. A value of 1 empties the cleared set, so the map starts
  // its worlds over.
  if (m_entered.m_nOnGameClear == 2) {
    Pass("ending");
    return End(ePlayEnd::Cleared);
  }
  if (m_entered.m_nOnGameClear == 1) m_progress.m_cleared.clear();
  // The warp is read before the stage is left. The clamp keeps it on the map, and max(0, ...)
  // gives 0 for an empty map.
  const bool warp = clear.m_bWarp;
  LeaveStage();
  m_map.Cleared();
  if (warp) {
    const worldmap::cWorldMap& map = m_project.m_worldMap;
    m_map.WarpTo(std::clamp(clear.m_nWarpX, 0, std::max(0, map.m_nWidth - 1)), std::clamp(clear.m_nWarpY, 0, std::max(0, map.m_nHeight - 1)));
  }
}

void cPlaySession::LeaveStage() {
  // The world of the stage played last stays for the report.
  m_bInStage = false;
  m_strStagePath.clear();
  ShowMap();
}

void cPlaySession::ShowMap() {
  Pass("world");
  PlaySystemMusic(1);
}

void cPlaySession::PlaySystemMusic(std::size_t index) {
  const model::cSystemData& system = m_project.m_system;
  // An index beyond the music table leaves the current music as it is. A missing loop flag means
  // no loop.
  if (index >= system.m_anBgm.size()) return;
  m_pAudio->PlayMusic(system.m_anBgm[index], index < system.m_abBgmLoop.size() && system.m_abBgmLoop[index] != 0);
}

int cPlaySession::FrameRate() const {
  if (!m_bInStage || !m_pWorld) return 60;
  const int rate = m_pWorld->Stage().m_nFrameRate;
  // Outside a stage, or when a stage's rate is outside 30..120, 60 is used.
  return rate >= 30 && rate <= 120 ? rate : 60;
}

void cPlaySession::Draw(media::cSurface& view, std::vector<media::cViewText>* texts) const {
  if (view.Width() != kScreenWidth || view.Height() != kScreenHeight)
    view.CreateSurface(kScreenWidth, kScreenHeight, 32, false);
  const stage::cGraphicSources sources = app::GraphicSourcesOf(m_project);
  // When no text list is given, the drawn texts go into this local list and are dropped.
  std::vector<media::cViewText> ignored;
  if (m_bInStage && m_pWorld) {
    DrawWorld(view, *m_pWorld, sources, &m_backgrounds);
    DrawStatus(view, *m_pWorld, m_project.m_system, texts ? *texts : ignored);
  } else if (m_bOnTitle) {
    m_title.Draw(view, texts ? *texts : ignored);
  } else if (m_bWholeGame) {
    m_map.Draw(view, sources);
  } else {
    // A test play that is not in a stage, for example after its stage failed to load, shows black.
    view.FillColour(media::kBlack);
  }
}

media::cFontSpec cPlaySession::Font() const { return GameFont(m_project.m_system); }

void cPlaySession::End(ePlayEnd why, const std::string& error) {
  // The first reason wins. Later calls, including their errors, are ignored.
  if (m_eEnd != ePlayEnd::None) return;
  m_eEnd = why;
  m_strError = error;
}

const char* cPlaySession::Result() const {
  switch (m_eEnd) {
    case ePlayEnd::Cleared: return PlayResultName(ePlayResult::Clear);
    case ePlayEnd::Died: return PlayResultName(ePlayResult::Dead);
    case ePlayEnd::GameOver: return PlayResultName(ePlayResult::GameOver);
    case ePlayEnd::Seconds: return PlayResultName(ePlayResult::Timeout);
    // Quit, Closed, Failed and a play still running all report the quit result.
    default: return PlayResultName(ePlayResult::Quit);
  }
}

}  // namespace mn::play
