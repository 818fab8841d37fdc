// The stage's backgrounds in play: images repeated and moved by their speeds, colour
// layers, the order behind the stage, and "背景の変更" showing and hiding them.
#include <gtest/gtest.h>

#include "media/bmp_writer.h"
#include "media/editor_colours.h"
#include "play/world_draw.h"
#include "play_fixture.h"
#include "support/test_folder.h"

namespace mn::play::test {
namespace {

TEST(PlayBackgrounds, TheFirstTileStartsWhereTheSpeedMovesIt) {
  struct cCase {
    int size;
    double speed;
    long long camera;
    int start;
  };
  for (const cCase& k : std::vector<cCase>{{64, 1.0, 0, 0},    {64, 1.0, 10, -10}, {64, 1.0, 64, 0},
                                           {64, 0.5, 100, -50}, {64, 0.0, 900, 0},  {64, -1.0, 10, -54},
                                           {64, 0.1, 1000, -36}, {0, 1.0, 5, 0}})
    EXPECT_EQ(cPlayBackgrounds::TileStart(k.size, k.speed, k.camera), k.start)
        << k.size << " " << k.speed << " " << k.camera;
}

// A 4 x 1 image red, green, blue, black (black shows the layers behind), auto-scrolled
// by one dot a frame in front of a colour layer; the hero hides the colour layer by
// "背景の変更" after half a second.
TEST(PlayBackgrounds, ImagesRepeatAndMoveOverTheColourLayerThatTheCommandHides) {
  mn::test::cTestFolder folder;
  mn::test::WriteFile(folder.Path() / "back.bmp",
                      media::EncodeBmp24(4, 1, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}));
  cLegend legend = Legend();
  flow::cFlowCommand hide = Command(flow::kCmdBackground);
  hide.m_anParams.At(0) = 1;
  hide.m_anParams.At(1) = 1;
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {Wait(5), hide, Wait(100)}));
  stage::cStage stage = StageOf({"H...", "####"}, legend);
  stage.m_listBackgrounds.resize(2);
  stage.m_listBackgrounds[0].m_bUseColor = 1;
  stage.m_listBackgrounds[0].m_nColor = 20;
  stage.m_listBackgrounds[1].m_bUseColor = 0;
  stage.m_listBackgrounds[1].m_strPath = "back.bmp";
  stage.m_listBackgrounds[1].m_bAutoScrollX = 1;
  stage.m_listBackgrounds[1].m_dScrollX = 1.0;
  cPlay play(stage);
  cPlayBackgrounds backgrounds;
  backgrounds.Load(stage);
  ASSERT_TRUE(backgrounds.Problems().empty());
  media::cSurface view;
  const media::cColour shades[4] = {media::Rgb(255, 0, 0), media::Rgb(0, 255, 0), media::Rgb(0, 0, 255),
                                    media::EditorColours().ColourNumber(20)};
  for (int frames : {1, 1, 1, 1, 1}) {
    play.Run(frames);
    DrawWorld(view, play.World(), {}, &backgrounds);
    const long long frame = play.World().Frame();
    for (int x : {0, 1, 2, 3, 401})
      EXPECT_EQ(view.ColourAt(x, 479), shades[(frame + x) % 4]) << "frame " << frame << " x " << x;
  }
  play.Run(40);
  DrawWorld(view, play.World(), {}, &backgrounds);
  const int blackX = static_cast<int>((3 - play.World().Frame() % 4 + 4) % 4);
  EXPECT_EQ(view.ColourAt(blackX, 100), media::kBlack);
}

TEST(PlayBackgrounds, AnImageThatCannotBeReadLeavesItsBackgroundEmptyWithTheReason) {
  mn::test::cTestFolder folder;
  stage::cStage stage = StageOf({"H...", "####"});
  stage.m_listBackgrounds.resize(1);
  stage.m_listBackgrounds[0].m_bUseColor = 0;
  stage.m_listBackgrounds[0].m_strPath = "missing.bmp";
  cPlayBackgrounds backgrounds;
  backgrounds.Load(stage);
  ASSERT_EQ(backgrounds.Problems().size(), 1u);
  EXPECT_NE(backgrounds.Problems()[0].find("missing.bmp"), std::string::npos);
  cPlay play(stage);
  media::cSurface view;
  DrawWorld(view, play.World(), {}, &backgrounds);
  EXPECT_EQ(view.ColourAt(300, 10), media::kBlack);
}

}  // namespace
}  // namespace mn::play::test
