// Resizing a stage: growing and shrinking on each side, the pitch, and the hero kept.
#include <gtest/gtest.h>

#include "stage/stage.h"

namespace mn::stage {
namespace {

// A 20 x 15 stage whose block at (x, y) has graphic 1 + x + 20 * y (every cell set).
cStage Numbered() {
  cStage stage;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) {
      model::cEdBlock block;
      block.m_nGraphicNo = static_cast<std::int16_t>(1 + x + 20 * y);
      stage.m_layerBlocks.SetCopy(stage.CellIndex(x, y), block);
    }
  return stage;
}

int GraphicAt(const cStage& stage, int x, int y) { return stage.Block(stage.CellIndex(x, y)).m_nGraphicNo; }

TEST(StageSize, GrowAndShrinkOnEachSide) {
  struct cCase {
    int m_nWidth, m_nHeight, m_nHSide, m_nVSide;
    int m_nPitch;
    // new cell (x, y) holds old cell (ox, oy); (-1, -1): empty
    int m_nX, m_nY, m_nOldX, m_nOldY;
  };
  const cCase cases[] = {
      {21, 15, 0, 0, 32, 20, 0, -1, -1},   // a column added at the right is empty
      {33, 15, 0, 0, 64, 7, 9, 7, 9},      // pitch 64, every cell where it was
      {18, 15, 1, 0, 32, 0, 0, 2, 0},      // two columns dropped at the left
      {22, 15, 1, 0, 32, 2, 0, 0, 0},      // two columns added at the left
      {22, 15, 1, 0, 32, 1, 4, -1, -1},
      {18, 15, 0, 0, 32, 17, 3, 17, 3},    // cut at the right
      {20, 12, 0, 1, 32, 5, 0, 5, 3},      // three rows dropped at the top
      {20, 17, 0, 1, 32, 5, 2, 5, 0},      // two rows added at the top
      {20, 17, 0, 0, 32, 5, 16, -1, -1},   // two rows added at the bottom
      {1, 1, 0, 0, 1, 0, 0, 0, 0},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_nWidth << "x" << c.m_nHeight << " side " << c.m_nHSide << c.m_nVSide);
    cStage stage = Numbered();
    ASSERT_TRUE(stage.SetSize(c.m_nWidth, c.m_nHeight, c.m_nHSide, c.m_nVSide));
    EXPECT_EQ(stage.m_nPitch, c.m_nPitch);
    EXPECT_EQ(1 << stage.m_nPitchShift, c.m_nPitch);
    EXPECT_EQ(stage.m_nWidthDots, c.m_nWidth * 32);
    EXPECT_EQ(stage.m_nHeightDots, c.m_nHeight * 32);
    EXPECT_EQ(stage.m_layerBlocks.CellCount(), c.m_nPitch * c.m_nHeight);
    EXPECT_EQ(GraphicAt(stage, c.m_nX, c.m_nY), c.m_nOldX < 0 ? 0 : 1 + c.m_nOldX + 20 * c.m_nOldY);
    EXPECT_EQ(stage.m_layerBlocks.CountSet(), std::min(c.m_nWidth, 20) * std::min(c.m_nHeight, 15));
  }
}

TEST(StageSize, RefusedSizesChangeNothing) {
  cStage stage = Numbered();
  for (auto [w, h] : {std::pair{0, 15}, {20, 0}, {-3, 15}, {kMaxStageSide + 1, 15}}) {
    EXPECT_FALSE(stage.SetSize(w, h, 0, 0));
    EXPECT_EQ(stage.m_nWidth, 20);
    EXPECT_EQ(GraphicAt(stage, 19, 14), 300);
  }
}

TEST(StageSize, TheHeroIsKeptWhenItsCellIsCut) {
  struct cCase {
    int m_nWidth, m_nHSide;
    int m_nHeroX;
    int m_nWantX;  // where the hero is afterwards
  };
  const cCase cases[] = {
      {15, 0, 17, 14},  // cut at the right: to the nearest column that stays
      {15, 0, 3, 3},    // not cut: stays
      {15, 1, 3, 0},    // cut at the left: to the nearest column that stays
      {15, 1, 17, 12},  // kept by a cut at the left: moves with its column
  };
  for (const cCase& c : cases) {
    cStage stage;
    model::cEdChara enemy;
    enemy.m_nGraphicNo = 1;
    model::cEdChara hero = enemy;
    hero.m_nControl = 0;
    stage.m_layerCharas.SetCopy(stage.CellIndex(1, 1), enemy);
    stage.m_layerCharas.SetCopy(stage.CellIndex(c.m_nHeroX, 5), hero);
    EXPECT_EQ(stage.FindHero(), std::make_pair(c.m_nHeroX, 5));
    ASSERT_TRUE(stage.SetSize(c.m_nWidth, 15, c.m_nHSide, 0));
    EXPECT_EQ(stage.FindHero(), std::make_pair(c.m_nWantX, 5)) << c.m_nHeroX;
  }
  cStage none;
  EXPECT_FALSE(none.HasHero());
}

TEST(StageSize, ScrollLimitsFollowTheSize) {
  cStage stage;
  stage.SetSize(100, 40, 0, 0);
  stage.m_nScrollMinX = 80;
  stage.m_nScrollMaxY = 39;
  stage.SetSize(50, 20, 0, 0);
  EXPECT_EQ(stage.m_nScrollMinX, 30);
  EXPECT_EQ(stage.m_nScrollMaxY, 19);
}

}  // namespace
}  // namespace mn::stage
