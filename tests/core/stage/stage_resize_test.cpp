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

// The hero stays on the stage whichever side is cut: in its own cell while the cell
// stays, else in the nearest cell that does; the others keep their place (growing at the
// left or top moves them). With memory for it the change is one undo step.
TEST(StageResize, EachSideKeepsTheHeroAndTheChangeIsOneStep) {
  struct cCase {
    int m_nWidth, m_nHeight, m_nHorizontal, m_nVertical;
    int m_nHeroX, m_nHeroY;        // before
    int m_nExpectX, m_nExpectY;    // after
  };
  const cCase cases[] = {
      {20, 30, 1, 0, 5, 10, 0, 10},   // left columns cut: the first column
      {20, 30, 0, 0, 30, 10, 19, 10}, // right columns cut: the last column
      {40, 15, 0, 1, 5, 3, 5, 0},     // top rows cut
      {40, 15, 0, 0, 5, 25, 5, 14},   // bottom rows cut
      {20, 30, 0, 0, 5, 10, 5, 10},   // the right cut leaves it where it was
      {20, 30, 1, 0, 25, 10, 5, 10},  // the left cut keeps its cell: it moves with it
      {50, 40, 1, 1, 5, 10, 15, 20},  // grown at the left and the top: it moves with its cell
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_nWidth << "x" << c.m_nHeight << " side " << c.m_nHorizontal << ","
                                    << c.m_nVertical << " hero " << c.m_nHeroX << "," << c.m_nHeroY);
    cStage stage;
    stage.SetSize(40, 30, 0, 0);
    model::cEdChara hero;
    hero.m_nGraphicNo = 1;
    hero.m_nControl = 0;
    stage.m_layerCharas.SetCopy(stage.CellIndex(c.m_nHeroX, c.m_nHeroY), hero);
    stage.m_nScrollMaxX = 39;
    stage.m_nUndoLevels = 2;
    cUndoHistory history([] { return 1e15; });
    history.SetupUndoHistory(stage);
    history.RecordUndoStep(stage, kUndoAllLayers);

    const cSizeChangeResult result =
        ChangeStageSize(stage, history, c.m_nWidth, c.m_nHeight, c.m_nHorizontal, c.m_nVertical);
    EXPECT_EQ(result.m_eResult, eSizeChange::Resized);
    EXPECT_TRUE(result.m_bUndoable);
    EXPECT_EQ(stage.FindHero(), (std::pair<int, int>{c.m_nExpectX, c.m_nExpectY}));
    // Closing the settings keeps the history: the earlier step and the size change.
    EXPECT_EQ(FinishStageSettings(stage, history, cStageContext{}), "");
    EXPECT_EQ(history.Levels(), 2);
    ASSERT_EQ(history.UndoCount(), 2);

    ASSERT_TRUE(history.Undo(stage));
    EXPECT_EQ(stage.m_nWidth, 40);
    EXPECT_EQ(stage.m_nHeight, 30);
    EXPECT_EQ(stage.m_nPitch, 64);
    EXPECT_EQ(stage.m_nScrollMaxX, 39);  // the limit lowered into a narrower stage comes back
    EXPECT_EQ(stage.FindHero(), (std::pair<int, int>{c.m_nHeroX, c.m_nHeroY}));
    ASSERT_TRUE(history.Redo(stage));
    EXPECT_EQ(stage.m_nWidth, c.m_nWidth);
    EXPECT_EQ(stage.FindHero(), (std::pair<int, int>{c.m_nExpectX, c.m_nExpectY}));
  }
}

// What the page says before OK: the objects the cut removes (a character where the hero
// lands among them), where the hero goes, and whether the change can be undone.
TEST(StageResize, TheEstimateCountsWhatTheChangeRemoves) {
  cStage stage;
  stage.SetSize(40, 20, 0, 0);
  auto block = [&](int x, int y) {
    model::cEdBlock b;
    b.m_nGraphicNo = 1;
    stage.m_layerBlocks.SetCopy(stage.CellIndex(x, y), b);
  };
  auto chara = [&](int x, int y, int control) {
    model::cEdChara h;
    h.m_nGraphicNo = 1;
    h.m_nControl = control;
    stage.m_layerCharas.SetCopy(stage.CellIndex(x, y), h);
  };
  for (int x : {2, 25, 30, 39}) block(x, 5);
  chara(35, 4, 0);  // the hero
  chara(29, 4, 1);  // where the hero lands when columns 30.. go
  chara(33, 2, 1);
  model::cEdItem item;
  item.m_nGraphicNo = 1;
  stage.m_layerItems.SetCopy(stage.CellIndex(36, 0), item);
  stage.m_nUndoLevels = 1;
  double freeMemory = 1e15;
  cUndoHistory history([&] { return freeMemory; });
  history.SetupUndoHistory(stage);

  struct cCase {
    int m_nWidth, m_nHorizontal;
    double m_dFree;
    const char* m_szText;
  };
  const cCase cases[] = {
      {40, 0, 1e15, ""},
      {30, 0, 1e15, "削除される配置データ：ブロック 2・キャラ 2・アイテム 1\n主人公は (29,4) へ移動します"},
      {30, 1, 1e15, "削除される配置データ：ブロック 1・キャラ 0・アイテム 0"},
      {50, 0, 1e15, "削除される配置データ：なし"},
      {50, 0, 0, "削除される配置データ：なし\n※メモリ不足のため、サイズの変更は元に戻せません（元に戻す履歴も消えます）"},
  };
  for (const cCase& c : cases) {
    freeMemory = c.m_dFree;
    const cSizeEstimate estimate = EstimateSizeChange(stage, history, c.m_nWidth, 20, c.m_nHorizontal, 0);
    EXPECT_EQ(SizeChangeText(estimate), c.m_szText) << c.m_nWidth << " " << c.m_nHorizontal;
  }
  freeMemory = 1e15;
  stage.m_nUndoLevels = 0;
  history.SetupUndoHistory(stage);
  EXPECT_EQ(SizeChangeText(EstimateSizeChange(stage, history, 50, 20, 0, 0)),
            "削除される配置データ：なし\n※元に戻せる回数が 0 なので、サイズの変更は元に戻せません");

  // The counts are what the change really removes.
  const int before = stage.m_layerBlocks.CountSet() + stage.m_layerCharas.CountSet() + stage.m_layerItems.CountSet();
  const cSizeChangeLoss loss = SizeChangeLossOf(stage, 30, 20, 0, 0);
  ASSERT_TRUE(stage.SetSize(30, 20, 0, 0));
  EXPECT_EQ(stage.m_layerBlocks.CountSet() + stage.m_layerCharas.CountSet() + stage.m_layerItems.CountSet(),
            before - loss.m_nBlocks - loss.m_nCharas - loss.m_nItems);
  EXPECT_EQ(stage.FindHero(), (std::pair<int, int>{29, 4}));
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
