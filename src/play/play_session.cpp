#include "play/play_session.h"

#include <filesystem>

#include "app/startup_ui.h"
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
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void ShowError(const std::string& text) override {
    if (m_strError.empty()) m_strError = text;
  }
  std::string m_strError;
};

// The hero's look on the world map: the first player character of the common palette.
const model::cEdChara* MapHero(const model::cCommonPalette& palette) {
  for (const model::cEdChara& chara : palette.List<model::cEdChara>())
    if (chara.m_nControl == 0 && chara.m_nGraphicNo != 0) return &chara;
  return nullptr;
}

// The stage a world goes on to: its start stage's file with the last number in its name
// replaced (the next one, or the number given). Empty when the name holds no number.
std::string NumberedStage(const std::string& start, int number, bool next) {
  const std::size_t dot = start.rfind('.');
  const std::size_t end = dot == std::string::npos ? start.size() : dot;
  std::size_t first = end;
  while (first > 0 && start[first - 1] >= '0' && start[first - 1] <= '9') --first;
  if (first == end) return {};
  const int current = std::stoi(start.substr(first, end - first));
  return start.substr(0, first) + std::to_string(next ? current + 1 : number) + start.substr(end);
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
  m_bWholeGame = args.empty() || args[0].empty();
  const model::cSystemData& system = m_project.m_system;
  const std::size_t mode = m_bWholeGame ? kModeStory : kModeTestPlay;
  m_game.m_nLives = mode < system.m_anLives.size() ? std::clamp(system.m_anLives[mode], 1, 99) : 1;
  m_game.m_bInfiniteLives = mode < system.m_anInfiniteLives.size() && system.m_anInfiniteLives[mode] != 0;
  m_progress.m_pCommon = m_game.m_anCommon.data();
  if (m_bWholeGame) {
    m_map.Begin(m_project.m_worldMap, MapHero(m_project.m_commonPalette), &m_progress);
    return true;
  }
  std::string stored;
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
  cPlayData data;
  data.m_pDatabase = &m_project.m_database;
  data.m_pSystem = &m_project.m_system;
  data.m_pCommon = &m_project.m_commonPalette;
  auto world = std::make_unique<cWorld>();
  m_anCommonAtStart = m_game.m_anCommon;
  if (!world->Begin(stage, data, m_game, error)) {
    error += " in " + text::Cp932ToUtf8(storedCp932);
    return false;
  }
  m_pWorld = std::move(world);
  m_strStagePath = text::Cp932ToUtf8(storedCp932);
  m_strStageStored = storedCp932;
  m_bInStage = true;
  return true;
}

void cPlaySession::Step(const cPlayInput& input) {
  if (m_eEnd != ePlayEnd::None) return;
  ++m_nFrame;
  if (!m_bInStage) {
    if (input.Held(kKeyEscape)) {
      End(ePlayEnd::Quit);
      return;
    }
    const std::optional<cEnteredWorld> entered = m_map.Step(input);
    std::string error;
    if (entered) {
      m_entered = *entered;
      if (!EnterStage(entered->m_strStage, error)) End(ePlayEnd::Failed, error);
    }
    return;
  }
  m_pWorld->Step(input);
  if (m_pWorld->Finished()) StageEnded();
}

void cPlaySession::StageEnded() {
  const cWorld& world = *m_pWorld;
  m_eResult = world.Result();
  const model::cSystemData& system = m_project.m_system;
  std::string error;
  if (world.RetryAsked()) {
    // "リトライ": the stage again, the common variables as they were before it.
    m_game.m_anCommon = m_anCommonAtStart;
    m_eResult = ePlayResult::None;
    if (!EnterStage(m_strStageStored, error)) End(ePlayEnd::Failed, error);
    return;
  }
  if (m_eResult == ePlayResult::Quit) return End(ePlayEnd::Quit);
  if (!m_bWholeGame) return End(m_eResult == ePlayResult::Clear ? ePlayEnd::Cleared : ePlayEnd::Died);
  if (m_eResult == ePlayResult::Dead) {
    if (!m_game.m_bInfiniteLives && --m_game.m_nLives <= 0) {
      m_eResult = ePlayResult::GameOver;
      return End(ePlayEnd::GameOver);
    }
    if (system.m_bStoryResetVars != 0) m_game.m_anCommon = m_anCommonAtStart;
    if (system.m_bMapOnDeath != 0) return LeaveStage();
    m_eResult = ePlayResult::None;
    if (!EnterStage(m_strStageStored, error)) End(ePlayEnd::Failed, error);
    return;
  }
  // Cleared: the next stage of the world, or the world is cleared.
  const cStageClear& clear = world.ClearWay();
  if (clear.m_nMove != 2) {
    const std::string next = NumberedStage(m_entered.m_strStage, clear.m_nNumber, clear.m_nMove == 0);
    if (!next.empty() && next != m_strStageStored && std::filesystem::exists(text::NativePath(next))) {
      if (!EnterStage(next, error)) End(ePlayEnd::Failed, error);
      return;
    }
  }
  if (m_entered.m_nWorldNumber != 0) m_progress.m_cleared.insert(m_entered.m_nWorldNumber);
  m_progress.m_nTotalScore = m_game.m_nScore;
  if (m_entered.m_nOnGameClear != 0) return End(ePlayEnd::Cleared);
  LeaveStage();
  m_map.Cleared();
  if (clear.m_bWarp) m_map.WarpTo(clear.m_nWarpX, clear.m_nWarpY);
}

void cPlaySession::LeaveStage() {
  m_bInStage = false;
  m_strStagePath.clear();
}

int cPlaySession::FrameRate() const {
  return m_bInStage && m_pWorld ? std::clamp<int>(m_pWorld->Stage().m_nFrameRate, 30, 120) : 60;
}

void cPlaySession::Draw(media::cSurface& view) const {
  if (view.Width() != kScreenWidth || view.Height() != kScreenHeight)
    view.CreateSurface(kScreenWidth, kScreenHeight, 32, false);
  const stage::cGraphicSources sources = app::GraphicSourcesOf(m_project);
  if (m_bInStage && m_pWorld) DrawWorld(view, *m_pWorld, sources);
  else if (m_bWholeGame) m_map.Draw(view, sources);
  else view.FillColour(media::kBlack);
}

void cPlaySession::End(ePlayEnd why, const std::string& error) {
  if (m_eEnd != ePlayEnd::None) return;
  m_eEnd = why;
  m_strError = error;
}

const char* cPlaySession::Result() const {
  switch (m_eEnd) {
    case ePlayEnd::Cleared: return PlayResultName(ePlayResult::Clear);
    case ePlayEnd::Died: return PlayResultName(ePlayResult::Dead);
    case ePlayEnd::GameOver: return PlayResultName(ePlayResult::GameOver);
    case ePlayEnd::Seconds:
      // A stage already over when the time ran out reports how it ended.
      if (m_bInStage && m_pWorld && m_pWorld->Result() != ePlayResult::None) return PlayResultName(m_pWorld->Result());
      return PlayResultName(ePlayResult::Timeout);
    default: return PlayResultName(ePlayResult::Quit);
  }
}

}  // namespace mn::play
