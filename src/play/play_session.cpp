#include "play/play_session.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/startup_ui.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"
#include "text/cp932.h"

namespace mn::play {
namespace {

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

}  // namespace

const char* PlayEndName(ePlayEnd end) {
  switch (end) {
    case ePlayEnd::None: return "running";
    case ePlayEnd::Escape: return "escape";
    case ePlayEnd::Closed: return "closed";
    case ePlayEnd::Died: return "died";
    case ePlayEnd::Seconds: return "seconds";
    case ePlayEnd::Failed: return "failed";
  }
  return "running";
}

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
  if (m_bWholeGame) {
    m_world.Begin(m_project.m_worldMap, MapHero(m_project.m_commonPalette));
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
  if (!m_stage.Begin(stage)) {
    error = "no hero is placed in " + text::Cp932ToUtf8(storedCp932);
    return false;
  }
  m_strStagePath = text::Cp932ToUtf8(storedCp932);
  m_bInStage = true;
  return true;
}

void cPlaySession::Step(const cPlayInput& input) {
  if (m_eEnd != ePlayEnd::None) return;
  ++m_nFrame;
  if (input.Held(kKeyEscape)) {
    End(ePlayEnd::Escape);
    return;
  }
  if (!m_bInStage) {
    const std::optional<std::string> entered = m_world.Step(input);
    std::string error;
    if (entered && !EnterStage(*entered, error)) End(ePlayEnd::Failed, error);
    return;
  }
  m_stage.Step(input);
  if (m_stage.Dead()) End(ePlayEnd::Died);
}

void cPlaySession::Draw(media::cSurface& view) const {
  if (view.Width() != kScreenWidth || view.Height() != kScreenHeight)
    view.CreateSurface(kScreenWidth, kScreenHeight, 32, false);
  const stage::cGraphicSources sources = app::GraphicSourcesOf(m_project);
  if (m_bInStage) m_stage.Draw(view, sources);
  else if (m_bWholeGame) m_world.Draw(view, sources);
  else view.FillColour(media::kBlack);
}

void cPlaySession::End(ePlayEnd why, const std::string& error) {
  if (m_eEnd != ePlayEnd::None) return;
  m_eEnd = why;
  m_strError = error;
}

std::string cPlaySession::ReportJson() const {
  nlohmann::ordered_json report;
  report["arguments"] = m_args;
  std::error_code ignored;
  report["working_folder"] = std::filesystem::current_path(ignored).string();
  report["mode"] = m_bWholeGame ? "world" : "stage";
  if (m_bInStage) {
    const stage::cStage& stage = m_stage.Stage();
    report["stage"] = {{"path", m_strStagePath}, {"width", stage.m_nWidth}, {"height", stage.m_nHeight}};
    report["hero_start"] = {{"column", m_stage.StartColumn()}, {"row", m_stage.StartRow()}};
    report["hero"] = {{"x", m_stage.HeroX()}, {"y", m_stage.HeroY()}, {"on_ground", m_stage.OnGround()}};
  } else {
    report["stage"] = nullptr;
  }
  if (m_bWholeGame) report["world"] = {{"column", m_world.Column()}, {"row", m_world.Row()}};
  report["items_collected"] = m_bInStage ? m_stage.ItemsCollected() : 0;
  report["frames"] = m_nFrame;
  report["ended"] = PlayEndName(m_eEnd);
  if (m_nFirstFrameMs >= 0) report["first_frame_epoch_ms"] = m_nFirstFrameMs;
  if (!m_strError.empty()) report["error"] = m_strError;
  return report.dump(2) + "\n";
}

}  // namespace mn::play
