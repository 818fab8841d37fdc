// The rules of the game and the game program's frame:
// - BM_PlayFrameCrowded: one frame of the rules on a 512 x 512 stage with 2,000
//   characters, each running a flow of five movement commands (budget 2 ms);
// - BM_PlaySampleStageFrame: one frame of the sample game's first stage, rules and the
//   composition of the screen, the hero running right (budget 1 ms);
// - BM_PlaySampleGameLoad: reading the whole sample game, the project as the game
//   program starts and the stage of each world read and placed (budget 100 ms);
// - BM_PlayScreenDrawn: the composition of one 640 x 480 game screen with two image
//   backgrounds (one see-through), 200 animated characters in view and the status
//   window (budget, with a full-screen screen effect still to come: 4 ms).
// Processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "app/project.h"
#include "app/startup_ui.h"
#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "media/bmp_writer.h"
#include "play/play_session.h"
#include "play/status_display.h"
#include "play/world_draw.h"
#include "play/world.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"

namespace {
using namespace mn;

constexpr int kSide = 512;
constexpr int kCrowd = 2000;

flow::cFlowCommand Move(int direction, int speed) {
  flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, flow::kCmdLine);
  command.m_nTime = 1;
  command.m_pMove->m_nDir = static_cast<std::int8_t>(direction);
  command.m_pMove->m_nSpeed = static_cast<std::int16_t>(speed);
  return command;
}

// Floors every eight rows; the characters walk on them, back and forth.
stage::cStage CrowdedStage() {
  stage::cStage s;
  s.SetDefaults();
  s.SetSize(kSide, kSide, 0, 0);
  model::cEdBlock floor;
  floor.m_nGraphicNo = 1;
  const auto shared = std::make_shared<const model::cEdBlock>(floor);
  for (int y = 7; y < kSide; y += 8)
    for (int x = 0; x < kSide; ++x) s.m_layerBlocks.Set(s.CellIndex(x, y), shared);
  model::cEdChara walker;
  walker.m_nGraphicNo = 1;
  walker.m_nActionArea = 3;  // all act, on the screen or not
  flow::cFlow flow;
  for (const auto& [direction, speed] : {std::pair{3, 20}, {2, 20}, {3, 10}, {2, 10}, {0, 15}})
    flow.m_listCommands.push_back(Move(direction, speed));
  walker.m_listFlows.push_back(flow);
  const auto enemy = std::make_shared<const model::cEdChara>(walker);
  std::mt19937 random(7);
  for (int placed = 0; placed < kCrowd;) {
    const int x = static_cast<int>(random() % kSide);
    const int y = 6 + 8 * static_cast<int>(random() % (kSide / 8 - 1));
    if (s.m_layerCharas.IsSet(s.CellIndex(x, y))) continue;
    s.m_layerCharas.Set(s.CellIndex(x, y), enemy);
    ++placed;
  }
  model::cEdChara hero;
  hero.m_nGraphicNo = 1;
  hero.m_nControl = 0;
  hero.m_nSide = 0;
  s.m_layerCharas.SetCopy(s.CellIndex(0, 6), hero);
  return s;
}

void BM_PlayFrameCrowded(benchmark::State& state) {
  const stage::cStage stage = CrowdedStage();
  play::cGameState game;
  play::cWorld world;
  std::string error;
  if (!world.Begin(stage, {}, game, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  play::cPlayInput input;
  for (auto _ : state) {
    world.Step(input);
    benchmark::DoNotOptimize(world.Charas().back().m_nX);
  }
  state.counters["characters"] = static_cast<double>(world.Charas().size());
  // Every walker acts: about one movement command starts per character every six frames.
  long long started = 0;
  for (const long long count : world.Counts().m_anFlow) started += count;
  state.counters["commands_per_frame"] =
      static_cast<double>(started) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_PlayFrameCrowded)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The sample project written by the factory into a folder of its own, made current.
struct cSampleFolder {
  std::filesystem::path m_old = std::filesystem::current_path();
  std::filesystem::path m_path = std::filesystem::temp_directory_path() / ("milnesta-play-bench-" + std::to_string(::getpid()));
  bool m_bReady = false;
  cSampleFolder() {
    std::filesystem::remove_all(m_path);
    const std::string command = std::string(MILNESTA_FACTORY) + " " + m_path.string() + " >/dev/null";
    if (std::system(command.c_str()) != 0) return;
    std::error_code ec;
    std::filesystem::copy(m_path / "default", m_path / "data", std::filesystem::copy_options::recursive, ec);
    std::filesystem::current_path(m_path);
    m_bReady = !ec;
  }
  ~cSampleFolder() {
    std::filesystem::current_path(m_old);
    std::filesystem::remove_all(m_path);
  }
};

void BM_PlaySampleStageFrame(benchmark::State& state) {
  cSampleFolder folder;
  if (!folder.m_bReady) {
    state.SkipWithError("no sample project");
    return;
  }
  auto session = std::make_unique<play::cPlaySession>();
  std::string error;
  if (!session->Open({".\\data\\stg4\\Stage1.stg4_513"}, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  media::cSurface view;
  play::cPlayInput input;
  input.Set(play::kKeyRight, true);
  long long frame = 0;
  for (auto _ : state) {
    // Jumps now and then; a play that ends starts again (not timed).
    input.Set(play::kKeyZ, frame++ % 40 < 2);
    session->Step(input);
    session->Draw(view);
    benchmark::DoNotOptimize(view.Pixel(0, 0));
    if (session->Ended() != play::ePlayEnd::None) {
      state.PauseTiming();
      session = std::make_unique<play::cPlaySession>();
      session->Open({".\\data\\stg4\\Stage1.stg4_513"}, error);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PlaySampleStageFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Start-up answers nothing and shows nothing.
class cSilentUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void ShowError(const std::string&) override {}
};

void BM_PlaySampleGameLoad(benchmark::State& state) {
  cSampleFolder folder;
  if (!folder.m_bReady) {
    state.SkipWithError("no sample project");
    return;
  }
  const char* stages[] = {".\\data\\stg4\\Stage1.stg4_513", ".\\data\\stg4\\Stage2.stg4_513",
                          ".\\data\\stg4\\Stage3.stg4_513", ".\\data\\stg4\\Stage4.stg4_513"};
  for (auto _ : state) {
    // The project as the game program reads it at start, then each world's stage read
    // and placed as entering it does.
    app::cProject project;
    project.m_warnings.SetReadOnly(true);
    cSilentUi ui;
    if (!app::LoadProject(project, ui)) {
      state.SkipWithError("the sample project did not load");
      return;
    }
    const stage::cStageContext context =
        stage::StageContextOf(project.m_database, project.m_commonPalette, project.m_options);
    play::cPlayData data;
    data.m_pDatabase = &project.m_database;
    data.m_pSystem = &project.m_system;
    data.m_pCommon = &project.m_commonPalette;
    for (const char* path : stages) {
      stage::cStage stage;
      play::cGameState game;
      play::cWorld world;
      std::string error;
      if (!stage::LoadStageFile(stage, path, context, &error) || !world.Begin(stage, data, game, error)) {
        state.SkipWithError(error.c_str());
        return;
      }
      benchmark::DoNotOptimize(world.Charas().size());
    }
  }
}
BENCHMARK(BM_PlaySampleGameLoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PlayScreenDrawn(benchmark::State& state) {
  cSampleFolder folder;
  app::cProject project;
  project.m_warnings.SetReadOnly(true);
  cSilentUi ui;
  if (!folder.m_bReady || !app::LoadProject(project, ui)) {
    state.SkipWithError("no sample project");
    return;
  }
  // Two pictures: a full screen of stripes, and a 256 x 256 one half black (see-through).
  auto picture = [](std::size_t side, bool holes) {
    std::vector<std::uint8_t> pixels(side * side * 3);
    for (std::size_t y = 0; y < side; ++y)
      for (std::size_t x = 0; x < side; ++x) {
        std::uint8_t* p = &pixels[(y * side + x) * 3];
        const bool hole = holes && ((x / 32 + y / 32) % 2 == 0);
        p[0] = hole ? 0 : static_cast<std::uint8_t>(x);
        p[1] = hole ? 0 : static_cast<std::uint8_t>(y);
        p[2] = hole ? 0 : 200;
      }
    return media::EncodeBmp24(static_cast<int>(side), static_cast<int>(side), pixels);
  };
  std::string error;
  if (!media::SaveBmpFile("far.bmp", picture(640, false), error) || !media::SaveBmpFile("near.bmp", picture(256, true), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  stage::cStage stage;
  stage.SetDefaults();
  stage.SetSize(60, 30, 0, 0);
  stage.m_listBackgrounds.resize(2);
  stage.m_listBackgrounds[0].m_bUseColor = 0;
  stage.m_listBackgrounds[0].m_strPath = "far.bmp";
  stage.m_listBackgrounds[1].m_bUseColor = 0;
  stage.m_listBackgrounds[1].m_strPath = "near.bmp";
  stage.m_listBackgrounds[1].m_dScrollX = 0.5;
  model::cEdChara look;
  look.m_nGraphicNo = 1;
  look.m_nAnimeSet = project.m_database.m_listAnimeSet.Count() > 1 ? 1 : 0;
  model::cEdChara hero = look;
  hero.m_nControl = 0;  // the player's: the hero
  hero.m_nSide = 0;
  stage.m_layerCharas.Set(stage.CellIndex(10, 7), std::make_shared<const model::cEdChara>(hero));
  const auto shared = std::make_shared<const model::cEdChara>(look);
  int placed = 0;
  for (int y = 0; y < 15 && placed < 200; ++y)
    for (int x = 0; x < 20 && placed < 200; ++x)
      if (!(x == 10 && y == 7)) {
        stage.m_layerCharas.Set(stage.CellIndex(x, y), shared);
        ++placed;
      }
  play::cPlayData data;
  data.m_pDatabase = &project.m_database;
  data.m_pSystem = &project.m_system;
  data.m_pCommon = &project.m_commonPalette;
  play::cGameState game;
  play::cWorld world;
  if (!world.Begin(stage, data, game, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  play::cPlayBackgrounds backgrounds;
  backgrounds.Load(stage);
  if (!backgrounds.Problems().empty()) {
    state.SkipWithError(backgrounds.Problems().front().c_str());
    return;
  }
  const stage::cGraphicSources sources = app::GraphicSourcesOf(project);
  world.Step(play::cPlayInput{});
  media::cSurface view;
  std::vector<media::cViewText> texts;
  for (auto _ : state) {
    texts.clear();
    play::DrawWorld(view, world, sources, &backgrounds);
    play::DrawStatus(view, world, project.m_system, texts);
    benchmark::DoNotOptimize(view.Pixel(0, 0));
  }
  state.counters["characters"] = static_cast<double>(world.Charas().size());
}
BENCHMARK(BM_PlayScreenDrawn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
