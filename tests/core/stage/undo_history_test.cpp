// The undo history: steps, levels, redo, layer flags, the memory rule, and the chunk
// sharing that keeps a step cheap.
#include <gtest/gtest.h>

#include "stage/undo_history.h"

namespace mn::stage {
namespace {

constexpr double kPlenty = 1e15;

cUndoHistory History(double freeMemory) {
  return cUndoHistory([freeMemory] { return freeMemory; });
}

// A history with ample memory for the stage at the given levels.
cUndoHistory Ready(cStage& stage, int levels) {
  stage.m_nUndoLevels = levels;
  cUndoHistory history = History(kPlenty);
  history.SetupUndoHistory(stage);
  return history;
}

// A pen stroke of one block: records a step first, as the editing tools do.
void Stroke(cStage& stage, cUndoHistory& history, int x, int graphic, int flags = kUndoAllLayers) {
  history.RecordUndoStep(stage, flags);
  model::cEdBlock block;
  block.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  stage.m_layerBlocks.SetCopy(stage.CellIndex(x, 0), block);
}

int BlockAt(const cStage& stage, int x) { return stage.Block(stage.CellIndex(x, 0)).m_nGraphicNo; }

TEST(UndoHistory, ThreeLevelsRestoreTheStateAfterTheFirstStroke) {
  cStage stage;
  stage.m_nUndoLevels = 3;
  cUndoHistory history = History(kPlenty);
  EXPECT_EQ(history.SetupUndoHistory(stage), "");
  for (int i = 0; i < 4; ++i) Stroke(stage, history, i, 10 + i);
  EXPECT_EQ(history.UndoCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(history.Undo(stage));
  EXPECT_EQ(BlockAt(stage, 0), 10);
  for (int x = 1; x < 4; ++x) EXPECT_EQ(BlockAt(stage, x), 0) << x;
  EXPECT_FALSE(history.Undo(stage));
  EXPECT_EQ(BlockAt(stage, 0), 10);
  EXPECT_EQ(history.RedoCount(), 3);

  // Redo walks forward again; a new stroke then empties the redo stack.
  EXPECT_TRUE(history.Redo(stage));
  EXPECT_TRUE(history.Redo(stage));
  EXPECT_EQ(BlockAt(stage, 2), 12);
  EXPECT_EQ(BlockAt(stage, 3), 0);
  EXPECT_EQ(history.UndoCount(), 2);
  Stroke(stage, history, 5, 15);
  EXPECT_EQ(history.RedoCount(), 0);
  EXPECT_FALSE(history.Redo(stage));
  EXPECT_TRUE(history.Undo(stage));
  EXPECT_EQ(BlockAt(stage, 5), 0);
  EXPECT_EQ(BlockAt(stage, 2), 12);
}

TEST(UndoHistory, NoLevelsAndTestPlayRecordNothing) {
  cStage stage;
  cUndoHistory history = Ready(stage, 0);
  Stroke(stage, history, 0, 7);
  EXPECT_EQ(history.UndoCount(), 0);
  EXPECT_FALSE(history.Undo(stage));
  EXPECT_FALSE(history.Redo(stage));
  EXPECT_EQ(BlockAt(stage, 0), 7);

  stage.m_nUndoLevels = 2;
  history.SetupUndoHistory(stage);
  history.m_bTestPlaying = true;
  EXPECT_FALSE(history.RecordUndoStep(stage, kUndoAllLayers));
  history.m_bTestPlaying = false;
  EXPECT_TRUE(history.RecordUndoStep(stage, kUndoAllLayers));
}

TEST(UndoHistory, FlagsRestoreOnlyTheirLayers) {
  cStage stage;
  cUndoHistory history = Ready(stage, 2);
  history.RecordUndoStep(stage, kUndoCharas);
  model::cEdBlock block;
  block.m_nGraphicNo = 3;
  model::cEdChara chara;
  chara.m_nGraphicNo = 4;
  stage.m_layerBlocks.SetCopy(1, block);
  stage.m_layerCharas.SetCopy(1, chara);
  ASSERT_TRUE(history.Undo(stage));
  EXPECT_EQ(stage.Block(1).m_nGraphicNo, 3);  // not in the step: kept
  EXPECT_FALSE(stage.m_layerCharas.IsSet(1));
  EXPECT_EQ(history.RedoCount(), 1);
  ASSERT_TRUE(history.Redo(stage));
  EXPECT_EQ(stage.Chara(1).m_nGraphicNo, 4);
}

TEST(UndoHistory, MemoryRuleLowersTheLevels) {
  struct cCase {
    int m_nLevels;
    double m_dSnapshots;  // free memory in snapshots of the stage
    int m_nResult;
    const char* m_szTrace;
  };
  const cCase cases[] = {
      {3, 7, 3, ""},                                  // 1 + 2 x 3 fits exactly
      {3, 6.5, 2, "元に戻せる回数を 2回 に強制変更！"},
      {9, 4, 1, "元に戻せる回数を 1回 に強制変更！"},
      {3, 2.5, 0, "元に戻せる回数を 0回 に強制変更！"},
      {3, 0.5, 0, "元に戻せる回数を 0回 に強制変更！"},  // less than one snapshot: not below 0
  };
  for (const cCase& c : cases) {
    cStage stage;
    stage.SetSize(100, 40, 0, 0);
    stage.m_nUndoLevels = c.m_nLevels;
    const double snapshot = static_cast<double>(SnapshotBytes(100, 40));
    cUndoHistory history = History(snapshot * c.m_dSnapshots);
    EXPECT_EQ(history.SetupUndoHistory(stage), c.m_szTrace) << c.m_dSnapshots;
    EXPECT_EQ(stage.m_nUndoLevels, c.m_nResult);
    EXPECT_EQ(history.Levels(), c.m_nResult);
    EXPECT_EQ(history.RecordUndoStep(stage, kUndoAllLayers), c.m_nResult > 0);
  }
  EXPECT_EQ(SnapshotBytes(100, 40),
            128u * 40u * (sizeof(model::cEdBlock) + sizeof(model::cEdChara) + sizeof(model::cEdItem)));
}

TEST(UndoHistory, RaisingTheLevelsNeedsTwoSnapshotsPerLevel) {
  cStage stage;
  stage.m_nUndoLevels = 2;
  const double snapshot = static_cast<double>(SnapshotBytes(stage.m_nWidth, stage.m_nHeight));
  cUndoHistory history = History(snapshot * 5.5);
  history.SetupUndoHistory(stage);
  history.RecordUndoStep(stage, kUndoAllLayers);

  cUndoLevelsChange refused = history.ChangeUndoLevels(stage, 5);  // needs 6 snapshots
  EXPECT_FALSE(refused.m_bChanged);
  EXPECT_EQ(refused.m_strError, "メモリ不足により、「元に戻せる回数」が変更できませんでした！");
  EXPECT_EQ(stage.m_nUndoLevels, 2);
  EXPECT_EQ(history.UndoCount(), 1);  // a refused change keeps the history

  cUndoLevelsChange raised = history.ChangeUndoLevels(stage, 4);  // 4 snapshots fit the rule
  EXPECT_TRUE(raised.m_bChanged);
  EXPECT_EQ(raised.m_strError, "");
  // The set-up then lowers to what 5.5 snapshots hold: (5.5 - 1) / 2 = 2.
  EXPECT_EQ(raised.m_strTrace, "元に戻せる回数を 2回 に強制変更！");
  EXPECT_EQ(history.UndoCount(), 0);

  cUndoLevelsChange lowered = history.ChangeUndoLevels(stage, 1);
  EXPECT_TRUE(lowered.m_bChanged);
  EXPECT_EQ(stage.m_nUndoLevels, 1);
  EXPECT_EQ(history.Levels(), 1);
}

TEST(UndoHistory, StepsShareChunksAndAWriteCopiesOnlyItsChunk) {
  cStage stage;
  stage.SetSize(512, 512, 0, 0);
  model::cEdBlock block;
  block.m_nGraphicNo = 2;
  for (int i = 0; i < stage.m_layerBlocks.CellCount(); i += 7) stage.m_layerBlocks.SetCopy(i, block);
  const cBlockLayer copy = stage.m_layerBlocks;
  EXPECT_EQ(copy.OwnChunkBytes(), 0u);  // every chunk held twice
  block.m_nGraphicNo = 9;
  stage.m_layerBlocks.SetCopy(70000, block);
  EXPECT_EQ(copy.At(70000).m_nGraphicNo, 2);  // 70000 = 7 x 10000: set before the copy
  EXPECT_EQ(stage.m_layerBlocks.At(70000).m_nGraphicNo, 9);
  EXPECT_FALSE(copy.SharesChunkWith(stage.m_layerBlocks, 70000));
  EXPECT_TRUE(copy.SharesChunkWith(stage.m_layerBlocks, 0));
  EXPECT_TRUE(copy.SharesChunkWith(stage.m_layerBlocks, 70000 + 1024));
  EXPECT_FALSE(copy.SameCells(stage.m_layerBlocks));
  EXPECT_EQ(copy.CountSet(), stage.m_layerBlocks.CountSet());

  // Writing what a cell already holds, or clearing an empty cell, copies nothing.
  cBlockLayer again = stage.m_layerBlocks;
  again.Set(0, stage.m_layerBlocks.Shared(0));
  again.Clear(1);
  EXPECT_TRUE(again.SharesChunkWith(stage.m_layerBlocks, 0));
  again.ClearAll();
  EXPECT_FALSE(again.AnySet());
  EXPECT_EQ(stage.m_layerBlocks.At(0).m_nGraphicNo, 2);
}

// Taking the levels again keeps the steps (the stage settings close with the history
// they found); fewer levels keep only the newest steps.
TEST(UndoHistory, RefittingKeepsTheNewestSteps) {
  cStage stage;
  double freeMemory = kPlenty;
  stage.m_nUndoLevels = 3;
  cUndoHistory history([&] { return freeMemory; });
  history.SetupUndoHistory(stage);
  for (int i = 0; i < 3; ++i) Stroke(stage, history, i, 10 + i);
  EXPECT_EQ(history.RefitUndoHistory(stage), "");
  EXPECT_EQ(history.UndoCount(), 3);
  freeMemory = static_cast<double>(SnapshotBytes(stage.m_nWidth, stage.m_nHeight)) * 3;  // room for one level
  EXPECT_EQ(history.RefitUndoHistory(stage), "元に戻せる回数を 1回 に強制変更！");
  EXPECT_EQ(history.UndoCount(), 1);
  ASSERT_TRUE(history.Undo(stage));
  EXPECT_EQ(BlockAt(stage, 2), 0);  // the newest stroke went back
  EXPECT_EQ(BlockAt(stage, 1), 11);
}

TEST(UndoHistory, AStepOfAnotherSizeIsNeverRestored) {
  cStage stage;
  cUndoHistory history = Ready(stage, 2);
  Stroke(stage, history, 0, 5);
  stage.SetSize(40, 15, 0, 0);
  EXPECT_FALSE(history.Undo(stage));
  EXPECT_EQ(history.UndoCount(), 0);
  EXPECT_EQ(stage.m_layerBlocks.Pitch(), 64);
  Stroke(stage, history, 30, 6);
  EXPECT_TRUE(history.Undo(stage));
  EXPECT_EQ(BlockAt(stage, 30), 0);
  EXPECT_EQ(BlockAt(stage, 0), 5);
}

}  // namespace
}  // namespace mn::stage
