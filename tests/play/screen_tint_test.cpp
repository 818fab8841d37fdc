// The screen's colour: the tint changing evenly over its time, going back, flashing,
// and the screen drawn with it.
#include <gtest/gtest.h>

#include "play/screen_tint.h"
#include "play/world_draw.h"
#include "play_fixture.h"

namespace mn::play::test {
namespace {

TEST(PlayScreenTint, TheTintChangesEvenlyGoesBackAndFlashes) {
  cScreenState screen;
  EXPECT_EQ(ShownTintPercent(screen, 500), 0) << "no tint before any command";
  screen.m_nColourPercent = 60;
  screen.m_nColourFromPercent = 20;
  screen.m_nColourSince = 100;
  screen.m_nColourFrames = 40;
  struct cCase {
    long long frame;
    int percent;
  };
  for (const cCase& k : std::vector<cCase>{{100, 20}, {110, 30}, {120, 40}, {139, 59}, {140, 60}, {900, 60}})
    EXPECT_EQ(ShownTintPercent(screen, k.frame), k.percent) << "at " << k.frame;
  screen.m_nColourFrames = 0;
  EXPECT_EQ(ShownTintPercent(screen, 100), 60) << "at once without a time";
  // Three flashes of 10 frames: on for 5, off for 5; gone after 30.
  screen.m_nColourFlashes = 3;
  screen.m_nColourFrames = 10;
  for (const cCase& k : std::vector<cCase>{{100, 60}, {104, 60}, {105, 0}, {110, 60}, {121, 60}, {129, 0}, {130, 0}})
    EXPECT_EQ(ShownTintPercent(screen, k.frame), k.percent) << "flash at " << k.frame;
}

TEST(PlayScreenTint, TheCommandTintsTheDrawnScreenHalfWayAfterHalfItsTime) {
  cLegend legend = Legend();
  flow::cFlowCommand tint = Command(flow::kCmdScreenColor);
  tint.m_anParams.At(0) = 255;  // red
  tint.m_anParams.At(3) = 80;   // %
  tint.m_anParams.At(5) = 10;   // a second
  tint.m_bParallel = 0;         // the flow waits for it
  flow::cFlowCommand back = Command(flow::kCmdScreenColor);
  back.m_anParams.At(4) = 1;    // "元の色に戻す"
  back.m_anParams.At(5) = 10;
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {tint, back, Wait(100)}));
  cPlay play(StageOf({"H...", "####"}, legend));
  media::cSurface view;
  auto redAt = [&](int frames) {
    play.Run(frames);
    DrawWorld(view, play.World(), {});
    return view.ColourAt(600, 400);  // below the stage: black before the tint
  };
  play.Run(1);
  const long long began = play.World().Screen().m_nColourSince;
  ASSERT_GT(began, 0) << "the command ran";

  EXPECT_EQ(redAt(static_cast<int>(began + 30 - play.World().Frame())), media::Rgb(255 * 40 / 100, 0, 0));
  EXPECT_EQ(redAt(30), media::Rgb(255 * 80 / 100, 0, 0));
  // Then back to no tint over the next second.
  EXPECT_EQ(redAt(30).m_nRed, 255 * 40 / 100);
  EXPECT_EQ(redAt(40), media::kBlack);
}

}  // namespace
}  // namespace mn::play::test
