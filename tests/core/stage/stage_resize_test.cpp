// The settings' size change: applied sizes, the memory estimate and its undo warning,
// the hidden widths, and the change with its memory check and directions.
#include <gtest/gtest.h>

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
    EXPECT_EQ(UndoLevelWarningText(stage, estimate), c.m_szWarning);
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
