// The settings' size change: applied sizes, the memory estimate and its undo warning,
// the hidden widths, and the change with its memory check and directions.
#include <gtest/gtest.h>

#include <vector>

#include "stage/stage_context.h"
#include "stage/stage_resize.h"

namespace mn::stage {
namespace {

TEST(StageResize, AppliedSizesAndHiddenWidths) {
  EXPECT_EQ(AppliedStageWidth(10), 20);
  EXPECT_EQ(AppliedStageWidth(21), 21);
  EXPECT_EQ(AppliedStageHeight(14), 15);
  EXPECT_EQ(AppliedStageHeight(512), 512);

  struct cCase {
    int m_nWidth, m_nHeight, m_nLeft, m_nRight, m_nTop, m_nBottom;
    std::array<int, 4> m_anHidden;
  };
  const cCase cases[] = {
      {40, 15, 5, 39, 0, 14, {5, 0, 0, 0}},
      {40, 30, 0, 30, 3, 20, {0, 9, 3, 9}},
      {40, 30, 35, 60, 20, 50, {20, 0, 15, 0}},  // limits beyond the page are clamped first
  };
  for (const cCase& c : cases)
    EXPECT_EQ(HiddenWidths(c.m_nWidth, c.m_nHeight, c.m_nLeft, c.m_nRight, c.m_nTop, c.m_nBottom), c.m_anHidden);
  EXPECT_EQ(HiddenWidthText(5), "隠れる幅 5(bl)");
}

TEST(StageResize, MemoryEstimateAndUndoWarning) {
  cStage stage;  // 20 x 15, pitch 32
  stage.m_nUndoLevels = 3;
  const std::uint64_t current = SnapshotBytes(20, 15);
  const std::uint64_t grown = SnapshotBytes(100, 50);  // pitch 128
  struct cCase {
    double m_dFree;
    int m_nPossible;
    const char* m_szWarning;
  };
  const double g = static_cast<double>(grown);
  const double c0 = static_cast<double>(current);
  const cCase cases[] = {
      {5 * g - c0, 3, ""},
      {3.5 * g - c0, 1, "※元に戻せる回数 3 → 1"},
      {g - c0, 0, "※元に戻せる回数 3 → 0"},  // below the need: none possible
      {0, 0, "※元に戻せる回数 3 → 0"},
  };
  for (const cCase& c : cases) {
    const cSizeEstimate estimate = EstimateStageSize(stage, 100, 50, c.m_dFree);
    EXPECT_EQ(estimate.m_nNeeded, 2 * grown);
    EXPECT_EQ(estimate.m_nPossibleLevels, c.m_nPossible) << c.m_dFree;
    EXPECT_EQ(UndoLevelWarningText(stage.m_nUndoLevels, estimate), c.m_szWarning);
  }
  cSizeEstimate shown;
  shown.m_nNeeded = 2048 * 1024 + 1023;
  shown.m_nLimit = 10 * 1024;
  EXPECT_EQ(MemoryEstimateText(shown), "     2048 KB\r\n       10 KB\r\n");
}

// A stage whose block at (x, y) has graphic 1 + x (rows alike).
cStage Columns(int width, int height) {
  cStage stage;
  stage.SetSize(width, height, 0, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      model::cEdBlock block;
      block.m_nGraphicNo = static_cast<std::int16_t>(1 + x);
      stage.m_layerBlocks.SetCopy(stage.CellIndex(x, y), block);
    }
  return stage;
}

TEST(StageResize, ChangeKeepsTheChosenSideAndChecksMemory) {
  cStage stage = Columns(100, 100);
  stage.m_nUndoLevels = 2;
  double freeMemory = 1e15;
  cUndoHistory history([&] { return freeMemory; });
  history.SetupUndoHistory(stage);
  history.RecordUndoStep(stage, kUndoAllLayers);

  cSizeChangeResult same = ChangeStageSize(stage, history, 100, 100, 0, 0);
  EXPECT_EQ(same.m_eResult, eSizeChange::Unchanged);
  EXPECT_EQ(history.UndoCount(), 1);

  // Shrinking never needs memory; the left direction keeps the old columns 50 .. 99.
  freeMemory = 0;
  cSizeChangeResult shrunk = ChangeStageSize(stage, history, 50, 50, 1, 0);
  EXPECT_EQ(shrunk.m_eResult, eSizeChange::Resized);
  EXPECT_EQ(shrunk.m_strMessage, "");
  EXPECT_EQ(stage.m_nWidth, 50);
  EXPECT_EQ(stage.Block(stage.CellIndex(0, 0)).m_nGraphicNo, 51);
  EXPECT_EQ(stage.Block(stage.CellIndex(49, 49)).m_nGraphicNo, 100);
  EXPECT_EQ(history.UndoCount(), 0);

  // Growing needs two snapshots of the new size.
  history.RecordUndoStep(stage, kUndoAllLayers);
  freeMemory = 2.0 * static_cast<double>(SnapshotBytes(60, 15)) - 1;  // the applied size
  cSizeChangeResult refused = ChangeStageSize(stage, history, 60, 10, 0, 0);
  EXPECT_EQ(refused.m_eResult, eSizeChange::OutOfMemory);
  EXPECT_EQ(refused.m_strMessage, "メモリ不足により、サイズの変更に失敗しました！");
  EXPECT_EQ(stage.m_nWidth, 50);
  EXPECT_EQ(stage.m_nHeight, 50);
  EXPECT_EQ(history.UndoCount(), 0);

  freeMemory += 1;
  EXPECT_EQ(ChangeStageSize(stage, history, 60, 10, 0, 0).m_eResult, eSizeChange::Resized);
  EXPECT_EQ(stage.m_nWidth, 60);
  EXPECT_EQ(stage.m_nHeight, 15);  // 10 applies the smallest height
  EXPECT_EQ(stage.Block(stage.CellIndex(49, 0)).m_nGraphicNo, 100);
  EXPECT_FALSE(stage.m_layerBlocks.IsSet(stage.CellIndex(50, 0)));

  freeMemory = 1e15;
  cSizeChangeResult failed = ChangeStageSize(stage, history, kMaxStageSide + 1, 15, 0, 0);
  EXPECT_EQ(failed.m_eResult, eSizeChange::Failed);
  EXPECT_EQ(failed.m_strMessage, "サイズの変更に失敗しました！");
  EXPECT_EQ(stage.m_nWidth, 60);
}

}  // namespace
}  // namespace mn::stage

namespace mn::stage {
namespace {

// The hero stays on the stage whichever side is cut; the cut side's cells go, the
// others keep their place (growing at the left or top moves them).
TEST(StageResize, EachSideKeepsTheHero) {
  struct cCase {
    int m_nWidth, m_nHeight, m_nHorizontal, m_nVertical;
    int m_nHeroX, m_nHeroY;        // before
    int m_nExpectX, m_nExpectY;    // after
  };
  const cCase cases[] = {
      {20, 30, 1, 0, 5, 10, 0, 0},    // left columns cut: the hero goes to cell 0
      {20, 30, 0, 0, 30, 10, 0, 0},   // right columns cut
      {40, 15, 0, 1, 5, 3, 0, 0},     // top rows cut
      {40, 15, 0, 0, 5, 25, 0, 0},    // bottom rows cut
      {20, 30, 0, 0, 5, 10, 5, 10},   // the right cut leaves it where it was
      {50, 40, 1, 1, 5, 10, 15, 20},  // grown at the left and the top: it moves with its cell
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_nWidth << "x" << c.m_nHeight << " side " << c.m_nHorizontal << ","
                                    << c.m_nVertical);
    cStage stage;
    stage.SetSize(40, 30, 0, 0);
    model::cEdChara hero;
    hero.m_nGraphicNo = 1;
    hero.m_nControl = 0;
    stage.m_layerCharas.SetCopy(stage.CellIndex(c.m_nHeroX, c.m_nHeroY), hero);
    stage.m_nUndoLevels = 2;
    cUndoHistory history([] { return 1e15; });
    history.SetupUndoHistory(stage);
    history.RecordUndoStep(stage, kUndoAllLayers);

    const cSizeChangeResult result =
        ChangeStageSize(stage, history, c.m_nWidth, c.m_nHeight, c.m_nHorizontal, c.m_nVertical);
    EXPECT_EQ(result.m_eResult, eSizeChange::Resized);
    EXPECT_EQ(stage.FindHero(), (std::pair<int, int>{c.m_nExpectX, c.m_nExpectY}));
    EXPECT_EQ(history.UndoCount(), 0);  // a size change is no step: the history is emptied
    // Closing the settings sets the history up again for the stage's levels and size.
    EXPECT_EQ(FinishStageSettings(stage, history, cStageContext{}), "");
    EXPECT_EQ(history.Levels(), 2);
    EXPECT_EQ(history.UndoCount(), 0);
    EXPECT_TRUE(history.RecordUndoStep(stage, kUndoAllLayers));
  }
}

TEST(StageResize, TheResizerWorksApartAndReportsItsProgress) {
  cStage stage = Columns(64, 40);
  const cBlockLayer before = stage.m_layerBlocks;
  cStageResizer resizer;
  ASSERT_TRUE(resizer.Start(stage, 100, 40, 1, 0));
  resizer.Wait();
  EXPECT_TRUE(resizer.Done());
  EXPECT_EQ(resizer.Percent(), 100);
  EXPECT_TRUE(stage.m_layerBlocks.SameCells(before));  // the stage is untouched until it takes the result
  EXPECT_EQ(stage.m_nWidth, 64);
  const cSizeChangeResult taken = resizer.TakeInto(stage);
  EXPECT_EQ(taken.m_eResult, eSizeChange::Resized);
  EXPECT_EQ(stage.m_nWidth, 100);
  EXPECT_EQ(stage.m_nPitch, 128);
  EXPECT_EQ(stage.m_nWidthDots, 3200);
  EXPECT_EQ(stage.Block(stage.CellIndex(36, 39)).m_nGraphicNo, 1);  // old column 0 moved right
  EXPECT_FALSE(stage.m_layerBlocks.IsSet(stage.CellIndex(35, 0)));

  std::vector<int> seen;
  cStageLayers to;
  ASSERT_TRUE(ResizeLayers(stage.Layers(), 20, 15, 0, 0, to, [&](int done, int total) {
    EXPECT_EQ(total, 45);
    seen.push_back(done);
  }));
  EXPECT_EQ(seen, (std::vector<int>{15, 30, 45}));
  EXPECT_FALSE(ResizeLayers(stage.Layers(), 0, 15, 0, 0, to));
}

}  // namespace
}  // namespace mn::stage
