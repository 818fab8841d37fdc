// The reference index on a small project written to disk: where a row is used, what a
// shrink would re-point, which links are broken, and how the editor's index follows a
// save and the records it holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/project_refs.h"
#include "model/variables/var_name.h"
#include "refs/broken_links.h"
#include "refs/index_files.h"
#include "refs/project_refs.h"
#include "refs/text_vars.h"
#include "refs/use_place.h"
#include "support/ref_project.h"
#include "support/test_folder.h"

namespace mn::refs {
namespace {

using test::cRefProject;

// Keeps the order in which Find returned the uses.
std::vector<std::string> Places(const cUses& uses) {
  std::vector<std::string> places;
  for (std::size_t i = 0; i < uses.Count(); ++i) places.push_back(PlaceText(uses.At(i)));
  return places;
}

// SetUp writes the whole project into the test folder before each test, so Read indexes files on
// disk.
struct ProjectIndex : ::testing::Test {
  test::cTestFolder m_folder;
  cRefProject m_project;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(m_project.Write(error)) << error;
  }
  cProjectIndex Read() {
    std::vector<std::string> errors;
    cProjectIndex index = IndexProjectFiles(errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return index;
  }
  // Bundles the in-memory records and name table with the open stage, its path and its modified
  // flag; by default no stage is open.
  app::cLiveRecords Live(const stage::cStage* open = nullptr, const std::string& path = {}, bool modified = false) {
    return {m_project.m_common, m_project.m_database, m_project.m_system, m_project.m_worldMap,
            m_project.m_options, m_names,             open,                 path,
            modified};
  }
  model::cVarNameTable m_names = model::DefaultVarNames();
};

TEST_F(ProjectIndex, FindsEveryUseOfASoundRowWithItsPlace) {
  const cProjectIndex index = Read();
  EXPECT_EQ(index.StageCount(), 2u);
  // Two uses in two files, StageA before StageB.
  const cUses uses = index.Find(cQuery::Number(kTargetSound, cRefProject::kSoundRow));
  EXPECT_EQ(uses.Count(), 2u);
  EXPECT_EQ(uses.FileCount(), 2u);
  EXPECT_EQ(Places(uses), (std::vector<std::string>{
                              "StageA (12,5) 歩く敵 › フロー 2 › 効果音の再生 › 効果音",
                              "StageB [ステージ]アイテムパレット 001 鈴 › 効果 › 効果音の再生 › 効果音",
                          }));
  // The place "フロー 2" is stored as flow 1.
  const cPlace place = PlaceOf(uses.At(0));
  EXPECT_EQ(place.m_nX, cRefProject::kEnemyX);
  EXPECT_EQ(place.m_nY, cRefProject::kEnemyY);
  EXPECT_EQ(place.m_nPage, kPageFlows);
  EXPECT_EQ(place.m_nFlow, 1);
  // Another row is used nowhere; the sound file is named by its row.
  EXPECT_EQ(index.Find(cQuery::Number(kTargetSound, 2)).Count(), 0u);
  // The sound file is found by its path and reported at its database row 003.
  EXPECT_EQ(Places(index.Find(cQuery::File(kTargetFile, "WAVE\\Step.wav"))),
            (std::vector<std::string>{"データベース › 効果音 003 足音 › ファイル"}));
}

TEST_F(ProjectIndex, ShrinkingBelowARowCountsItsUsesAndFiles) {
  const cProjectIndex index = Read();
  // "データ数" 2 keeps rows 1 and 2: every use of row 3 on would be re-pointed.
  const cUses cut = index.Find(cQuery::From(kTargetSound, 3));
  EXPECT_EQ(cut.Count(), 2u);
  EXPECT_EQ(cut.FileCount(), 2u);
  EXPECT_EQ(index.Find(cQuery::From(kTargetSound, 4)).Count(), 0u);
}

TEST_F(ProjectIndex, ReportsAMissingStageAndAMissingMusicFile) {
  const cProjectIndex index = Read();
  std::vector<std::string> lines;
  // The database link is listed before the world map link.
  for (const cBrokenLink& link : FindBrokenLinks(index)) lines.push_back(BrokenLinkText(link));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "データベース › BGM 001 › ファイル: ファイル bgm\\missing.mid — ファイルがありません",
                       "ワールドマップ (4,2) 森 › ページ 1 › 開始ステージ: ステージファイル .\\data\\stg4\\Missing.stg4_513 — "
                       "ステージファイルがありません",
                   }));
  // The world map names StageA, which exists, and the stage is found under either form.
  EXPECT_EQ(index.Find(cQuery::File(kTargetStageFile, cRefProject::kStageA)).Count(), 1u);
}

TEST_F(ProjectIndex, SeesReferencesAFileStillHoldsBeyondAShrunkTable) {
  // The database shrinks after StageA was saved: the stage file still plays row 3.
  m_project.m_database.m_listSound.resize(3);
  std::string error;
  ASSERT_TRUE(model::SaveGameDatabase(m_project.m_database, error)) << error;
  const cProjectIndex index = Read();
  std::vector<std::string> places;
  // Links of other targets are skipped; both stages' uses of row 3 remain.
  for (const cBrokenLink& link : FindBrokenLinks(index))
    if (link.m_use.m_pPart->TargetOf(*link.m_use.m_pRef) == kTargetSound) places.push_back(BrokenLinkText(link));
  EXPECT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0], "StageA (12,5) 歩く敵 › フロー 2 › 効果音の再生 › 効果音: 効果音 003 — 範囲外です（最大 2）");
}

TEST_F(ProjectIndex, APlacedEntryCountsOncePerCell) {
  stage::cStage& s = m_project.m_stageA;
  // Shared returns the entry at that cell, and Set puts that same entry in two more cells.
  const auto enemy = s.m_layerCharas.Shared(s.CellIndex(cRefProject::kEnemyX, cRefProject::kEnemyY));
  s.m_layerCharas.Set(s.CellIndex(3, 1), enemy);
  s.m_layerCharas.Set(s.CellIndex(4, 9), enemy);
  const auto part = IndexStage(s, cRefProject::kStageA);
  cProjectIndex index;
  index.Set(part);
  const cUses uses = index.Find(cQuery::Number(kTargetSound, cRefProject::kSoundRow));
  // Three places but one reference: the shared entry is indexed once and listed once per cell.
  ASSERT_EQ(uses.Count(), 3u);
  EXPECT_EQ(uses.RefCount(), 1u);
  // Cells come in row order: (3,1), (12,5), (4,9).
  EXPECT_EQ(PlaceText(uses.At(0)), "StageA (3,1) 歩く敵 › フロー 2 › 効果音の再生 › 効果音");
  EXPECT_EQ(PlaceText(uses.At(1)), "StageA (12,5) 歩く敵 › フロー 2 › 効果音の再生 › 効果音");
  EXPECT_EQ(PlaceText(uses.At(2)), "StageA (4,9) 歩く敵 › フロー 2 › 効果音の再生 › 効果音");
  // At past Count gives a use with a null m_pRef.
  EXPECT_EQ(uses.At(3).m_pRef, nullptr);
}

TEST_F(ProjectIndex, AStageTargetMeansOneStagePlusTheSharedFiles) {
  // Stage variable 4 is tested in both stages and by a common palette character.
  flow::cCondition test;
  test.m_nKind = flow::kCondStageVar;
  test.m_nVar = 4;
  m_project.m_stageA.m_palette.m_listBlocks[1].m_listConditions.push_back(test);
  m_project.m_stageB.m_palette.m_listBlocks[1].m_listConditions.push_back(test);
  m_project.m_common.m_listCharas[1].m_listConditions.push_back(test);
  cProjectIndex index;
  index.Set(IndexStage(m_project.m_stageA, cRefProject::kStageA));
  index.Set(IndexStage(m_project.m_stageB, cRefProject::kStageB));
  index.Set(IndexCommonPalette(m_project.m_common));
  // Without a path, both stages and the common palette count.
  EXPECT_EQ(index.Find(cQuery::Number(kTargetStageVar, 4)).Count(), 3u);
  // The path differs in case from the indexed name yet matches StageA, and StageB drops out; the
  // common palette comes first.
  EXPECT_EQ(Places(index.Find(cQuery::Number(kTargetStageVar, 4, ".\\data\\stg4\\stagea.stg4_513"))),
            (std::vector<std::string>{
                "[コモン]キャラパレット 001 › 出現条件 1 › ステージ変数条件 › 変数",
                "StageA [ステージ]ブロックパレット 001 › 出現条件 1 › ステージ変数条件 › 変数",
            }));
}

TEST_F(ProjectIndex, TheEditorsIndexFollowsASaveAndTheRecordsItHolds) {
  app::cProjectRefs refs;
  refs.Start();
  EXPECT_EQ(refs.Current(Live()).Find(cQuery::Number(kTargetSound, 3)).Count(), 2u);
  EXPECT_TRUE(refs.Errors().empty());

  // StageB's item no longer plays the sound once the stage is saved.
  m_project.m_stageB.m_palette.m_listItems[1].m_listCommands.clear();
  std::string error;
  ASSERT_TRUE(m_project.SaveStage(m_project.m_stageB, cRefProject::kStageB, error)) << error;
  // StageSaved re-reads only that stage's part, so the count falls from 2 to 1.
  refs.StageSaved(m_project.m_stageB, cRefProject::kStageB);
  EXPECT_EQ(refs.Current(Live()).Find(cQuery::Number(kTargetSound, 3)).Count(), 1u);

  // An open stage with changes counts as it is in memory, not as its file.
  stage::cStage& a = m_project.m_stageA;
  a.m_layerCharas.Clear(a.CellIndex(cRefProject::kEnemyX, cRefProject::kEnemyY));
  // Not modified: the index uses StageA's file, which still holds the use.
  EXPECT_EQ(refs.Current(Live(&a, ".\\data\\stg4\\StageA.stg4_513", false)).Find(cQuery::Number(kTargetSound, 3)).Count(),
            1u);
  // Modified: the in-memory stage, with the enemy cleared, counts instead, giving 0.
  EXPECT_EQ(refs.Current(Live(&a, ".\\data\\stg4\\StageA.stg4_513", true)).Find(cQuery::Number(kTargetSound, 3)).Count(),
            0u);
  // A new stage without a file takes part under its own name.
  const cUses unsaved = refs.Current(Live(&m_project.m_stageB, {}, true)).Find(cQuery::Number(kTargetSound, 3));
  EXPECT_EQ(unsaved.Count(), 1u);
}

TEST(TextVars, FindsTheVariablesAMessageShowsAndCodeUses) {
  struct cCase {
    const char* m_szText;
    bool m_bCode;
    std::vector<cTextVar> m_vars;
  };
  // Pairs are {is stage variable, number}: #C1. and #S20_3zp. count, while #C. and #X5. do not;
  // "#C7" counts without a closing dot.
  const cCase cases[] = {
      {"HP #C1. / #S20_3zp. #C. #X5.", false, {{false, 1}, {true, 20}}},
      {"#C255.#C7", false, {{false, 255}, {false, 7}}},
      {"C1 = C2 + S3 * rand(C4, S5)", true, {{false, 1}, {false, 2}, {true, 3}, {false, 4}, {true, 5}}},
      {"tg.C9 = my.hp", true, {{false, 9}}},
      {"C1x = 5 SC3 = 2 C", true, {}},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szText);
    EXPECT_EQ(c.m_bCode ? CodeVars(c.m_szText) : MessageVars(c.m_szText), c.m_vars);
  }
}

}  // namespace
}  // namespace mn::refs
