// Stage files: old versions built byte by byte and their upgrades, a round trip that is
// byte-identical, the carried-item value, sharing of placed entries, corrupt files.
#include <gtest/gtest.h>

#include "big_stage.h"
#include "model/palette/palette_files.h"
#include "record/record_file.h"
#include "stage/stage_file.h"
#include "stage_layout.h"
#include "support/test_folder.h"

namespace mn::stage {
namespace {

using test::cBytes;

// These are the values given to each numbered stage member. Most get k + 0.25 or 1000 + k, so
// every member can be recognised after reading; member 98 comes back as 1098 in
// m_nEnemyInvincibleAny. A few are chosen to trigger corrections on read. Scroll limit 25 exceeds
// width 30 - 20 and comes back as 10. Music 7 lies beyond the context's 3 entries and comes back
// as 0. Hit level 15 comes back as m_nHitB 5 and m_nHitB8 40.
double MemberValue(int k) {
  switch (k) {
    case 1: return 30;   // width
    case 2: return 32;
    case 3: return 5;
    case 4: return 16;   // height
    case 9: return 25;   // left scroll limit: beyond width - 20
    case 21: return 0.5; // gravity
    case 22: return 15;  // hit level
    case 24: return 7;   // music number beyond the table
    default: return test::StageMemberIsDouble(k) ? k + 0.25 : 1000 + k;
  }
}

// A stage of `version` with three ranking flags, two blocks of one kind at (1, 2) and
// (3, 2), one other block at (0, 15), two backgrounds and 256 names.
std::string StageFile(int version, bool marker = true) {
  cBytes b;
  // This is the version, then the shared member block built by the test helper.
  b.I32(version).Append(test::StageBase(version, MemberValue, "stage"));
  // The ranking list has a count of 3 followed by three 1 flags.
  b.I32(3).I32(1).I32(1).I32(1);
  for (int i = 0; i < 5; ++i) b.Append(test::Margin(version, 1, i));
  // The block palette has two entries, and the character and item palettes are empty. The reader
  // tops each list up to two entries.
  b.I32(2).Append(test::BlockEntry(0, "", 0, 0)).Append(test::BlockEntry(3, "p", 0, 0));
  b.I32(0).I32(0);  // no characters, no items in the palette
  // Placed cells are stored as index = y * 32 + x with pitch 32. For example, 2 * 32 + 1 is (1, 2)
  // and 15 * 32 is (0, 15). The two "ground" entries differ only in their last two values, and the
  // sharing test shows those values do not keep them apart.
  b.I32(3);
  b.I32(2 * 32 + 1).Append(test::BlockEntry(4, "ground", 9, 9));
  b.I32(2 * 32 + 3).Append(test::BlockEntry(4, "ground", 7, 7));
  b.I32(15 * 32).Append(test::BlockEntry(5, "wall", 0, 15));
  // No characters or items are placed.
  b.I32(0).I32(0);
  b.I32(2).Append(test::Background(version, 20)).Append(test::Background(version, 30));
  b.I32(256);
  for (int i = 0; i < 256; ++i) b.I32(0).I32(1).Text(i == 3 ? "three" : "");
  // Only versions from kFirstMarkedVersion on end with the marker, and only when marker is true,
  // so the corrupt-file test can drop it.
  if (version >= kFirstMarkedVersion && marker) b.I32(kStageEndMarker);
  return b.Str();
}

// The database counts are kept small so that references past them, such as music 7, are reset on
// read.
cStageContext Context() {
  cStageContext context;
  context.m_entries.m_database.m_nBgms = 3;
  context.m_entries.m_database.m_nAnimeSets = 2;
  context.m_entries.m_database.m_nCharaEffects = 2;
  context.m_entries.m_database.m_nEffects = 2;
  context.m_entries.m_database.m_nSounds = 2;
  context.m_entries.m_nCharaExcBmps = 2;
  return context;
}

// The version is taken from the first four bytes in host byte order. The file name is the prefix
// that error messages begin with ("t.stg4_513: byte offset").
bool ReadBytes(cStage& stage, const std::string& bytes, std::string* error = nullptr) {
  record::cOpenedFile file;
  file.m_strName = "data\\stg4\\t.stg4_513";
  file.m_bytes = bytes;
  std::memcpy(&file.m_nVersion, bytes.data(), 4);
  return ReadStageBytes(stage, file, Context(), error);
}

// Each version is read with the same member values. Fields that an older version lacks take their
// defaults, or copies of other members, as the per-version expectations below show.
TEST(StageFile, OldVersionsReadWithTheirUpgrades) {
  for (int version : {154, 180, 199, 224, 513}) {
    SCOPED_TRACE(version);
    cStage stage;
    std::string error;
    ASSERT_TRUE(ReadBytes(stage, StageFile(version), &error)) << error;
    EXPECT_EQ(stage.m_nWidth, 30);
    EXPECT_EQ(stage.m_nHeight, 16);
    EXPECT_EQ(stage.m_nPitch, 32);
    EXPECT_EQ(stage.m_strName, "stage");
    EXPECT_EQ(stage.m_nScrollMinX, 10);  // lowered to width - 20
    EXPECT_EQ(stage.m_nBgm, 0);          // music 7 of 3
    EXPECT_EQ(stage.m_nHitB, 5);         // level 15
    EXPECT_EQ(stage.m_nHitB8, 40);
    EXPECT_DOUBLE_EQ(stage.m_dGravityPerB2, 0.5 / 25);
    EXPECT_EQ(stage.m_nEnemyInvincibleAny, 1098);  // the last member is in place
    // Flying boxes copy the walking ones before 155.
    EXPECT_EQ(stage.m_nHeroCharaFlyW, version < 155 ? 1040 : 1042);
    EXPECT_EQ(stage.m_nEnemyCharaFlyH, version < 155 ? 1065 : 1067);
    EXPECT_EQ(stage.m_nHeroCharaPos, version < 155 ? 0 : 1050);
    EXPECT_EQ(stage.m_bBgmLoop, version < 166 ? 1 : 1025);
    EXPECT_EQ(stage.m_bKeepBgm, version < 199 ? 0 : 1026);
    EXPECT_EQ(stage.m_bShowStatus, version < 183 ? 1 : 1030);
    EXPECT_EQ(stage.m_bClearNoWait, version < 184 ? 0 : 1031);
    EXPECT_EQ(stage.m_bShowReady, version < 225 ? 0 : 1033);
    EXPECT_EQ(stage.m_nHeroBlockH, version < 200 ? 24 : 1037);
    EXPECT_EQ(stage.m_nBlockBoxColor, version < 200 ? 5 : 1056);
    EXPECT_EQ(stage.m_nEnemyBlockFlyH, version < 200 ? 30 : 1063);
    EXPECT_EQ(stage.m_nEnemyBlockFlyPos, version < 200 ? 1 : 1071);
    // Files before 181 have their ranking list padded with zeros to five flags.
    const std::vector<std::int32_t> ranking =
        version < 181 ? std::vector<std::int32_t>{1, 1, 1, 0, 0} : std::vector<std::int32_t>{1, 1, 1};
    EXPECT_EQ(std::vector<std::int32_t>(stage.m_anRanking.begin(), stage.m_anRanking.end()), ranking);
    EXPECT_EQ(stage.m_aMargins[4].m_nBottom, 4);
    EXPECT_EQ(stage.m_aMargins[4].m_bRight, version < 125 ? 0 : 1);
    // Palette lists of fewer than two entries get a default entry 1.
    EXPECT_EQ(stage.m_palette.m_listBlocks.size(), 2u);
    EXPECT_EQ(stage.m_palette.m_listCharas.size(), 2u);
    EXPECT_EQ(stage.m_palette.m_listCharas[1].m_nGraphicNo, 1);
    EXPECT_EQ(stage.Block(stage.CellIndex(1, 2)).m_strName, "ground");
    EXPECT_EQ(stage.Block(stage.CellIndex(0, 15)).m_nGraphicNo, 5);
    EXPECT_EQ(stage.m_layerBlocks.CountSet(), 3);
    EXPECT_EQ(stage.m_listBackgrounds.size(), 2u);
    EXPECT_EQ(stage.m_listBackgrounds[1].m_nColor, 30);
    EXPECT_EQ(stage.m_listVarNames.size(), 256u);
    EXPECT_EQ(stage.m_listVarNames[3].m_strName, "three");
  }
}

// The cells at (1, 2) and (3, 2) hold equal entries and must point at one shared object. The wall
// at (0, 15) must have its own.
TEST(StageFile, IdenticalPlacedEntriesShareOneObject) {
  cStage stage;
  ASSERT_TRUE(ReadBytes(stage, StageFile(513)));
  EXPECT_EQ(stage.m_layerBlocks.Shared(stage.CellIndex(1, 2)), stage.m_layerBlocks.Shared(stage.CellIndex(3, 2)));
  EXPECT_NE(stage.m_layerBlocks.Shared(stage.CellIndex(1, 2)), stage.m_layerBlocks.Shared(stage.CellIndex(0, 15)));
}

// A version 199 file is written in the current format, read and written again, and the two outputs
// must match byte for byte. The added character has control 0, and it must be found again as the
// hero at (4, 4).
TEST(StageFile, WrittenReadAndWrittenAgainIsByteIdentical) {
  cStage stage;
  ASSERT_TRUE(ReadBytes(stage, StageFile(199)));
  model::cEdChara hero;
  hero.m_nGraphicNo = 2;
  hero.m_nControl = 0;
  stage.m_layerCharas.SetCopy(stage.CellIndex(4, 4), hero);
  std::string first, second, error;
  ASSERT_TRUE(StageFileBytes(stage, Context(), first, &error)) << error;
  cStage again;
  ASSERT_TRUE(ReadBytes(again, first, &error)) << error;
  ASSERT_TRUE(StageFileBytes(again, Context(), second, &error)) << error;
  EXPECT_EQ(first, second);
  // The file ends with the marker; the positions come from the cells.
  std::int32_t marker = 0;
  std::memcpy(&marker, first.data() + first.size() - 4, 4);
  EXPECT_EQ(marker, kStageEndMarker);
  EXPECT_EQ(again.FindHero(), std::make_pair(4, 4));
}

// The default stage is 20 cells wide at pitch 32 (shift 5). Its written form holds the palette
// lists, then three int32 counts of zero, one for each layer.
TEST(StageFile, NewStageWritesThreeEmptyLayers) {
  cStage stage;
  EXPECT_EQ(stage.m_nWidth, 20);
  EXPECT_EQ(stage.m_nPitch, 32);
  EXPECT_EQ(stage.m_nPitchShift, 5);
  EXPECT_EQ(stage.m_nWidthDots, 640);
  EXPECT_EQ(stage.m_nHeightDots, 480);
  EXPECT_EQ(stage.m_listBackgrounds[0].m_bUseColor, 1);
  EXPECT_EQ(stage.m_aMargins[kMarginEnemyShot].m_nTop, 10);
  EXPECT_EQ(stage.m_listVarNames.size(), 256u);
  record::cByteWriter out;
  stage.Write(out);
  // ... palette lists of one entry each, then three zero counts.
  cStage plain;
  record::cByteWriter lists;
  model::WriteStagePaletteLists(plain.m_palette, lists);
  const std::string bytes = out.Bytes();
  // The twelve bytes are found by locating the default palette lists in the output.
  const std::size_t at = bytes.find(lists.Bytes());
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(bytes.substr(at + lists.Size(), 12), std::string(12, '\0'));
}

// Items sit at x = 2, 5, 9 and 11 on row 3. An item-carrying enemy gets its cell's place in that
// order: x 9 gives 2 and x 2 gives 0. A cell with no item (x 3) gives -1, as do the player
// (control 0) and an enemy with carrying turned off.
TEST(StageFile, CarriedItemIsThePlaceInTheItemSequence) {
  cStage stage;
  model::cEdItem coin;
  coin.m_nGraphicNo = 1;
  for (int x : {2, 5, 9, 11}) stage.m_layerItems.SetCopy(stage.CellIndex(x, 3), coin);
  model::cEdChara enemy;
  enemy.m_nGraphicNo = 1;
  enemy.m_nControl = 1;
  enemy.m_bCarryItems = 1;
  model::cEdChara player = enemy;
  player.m_nControl = 0;
  model::cEdChara keeps = enemy;
  keeps.m_bCarryItems = 0;
  const std::vector<std::int32_t> order = stage.ItemOrder();
  struct cCase {
    const model::cEdChara* m_pChara;
    int m_nX;
    std::int32_t m_nExtra;
  };
  const cCase cases[] = {{&enemy, 9, 2}, {&enemy, 2, 0}, {&enemy, 3, -1}, {&player, 9, -1}, {&keeps, 9, -1}};
  for (const cCase& c : cases)
    EXPECT_EQ(stage.CarriedItemOf(stage.CellIndex(c.m_nX, 3), *c.m_pChara, order), c.m_nExtra) << c.m_nX;

  // And in the file: the enemy on the third item's cell is stored with extra 2.
  stage.m_layerCharas.SetCopy(stage.CellIndex(9, 3), enemy);
  record::cByteWriter out;
  stage.Write(out);
  // Placed entries keep no extra value in memory: it is in the bytes only.
  model::cEdChara probe = enemy;
  probe.m_nPosX = 9;
  probe.m_nPosY = 3;
  probe.m_nExtra = 2;
  record::cByteWriter one;
  probe.Write(one);
  EXPECT_NE(out.Bytes().find(one.Bytes()), std::string::npos);
}

// The stage file as its format defines it, written piece by piece: the stage without
// its cells, and every non-empty cell of each layer as its index and its entry's own
// record with the cell's position (and a character's carried item) set.
std::string CellByCellFile(const cStage& stage) {
  cStage frame(stage);
  frame.m_layerBlocks.ClearAll();
  frame.m_layerCharas.ClearAll();
  frame.m_layerItems.ClearAll();
  record::cByteWriter frameBytes;
  frameBytes.Int32(record::g_nCurrentVersion);
  frame.Write(frameBytes);
  record::cByteWriter lists;
  model::WriteStagePaletteLists(stage.m_palette, lists);
  const std::string& whole = frameBytes.Bytes();
  const std::size_t cellsAt = whole.find(lists.Bytes()) + lists.Size();  // three zero counts follow

  record::cByteWriter cells;
  auto layer = [&cells](const auto& cellLayer, auto setExtra) {
    cells.Int32(cellLayer.CountSet());
    // Each cell's position comes from its index: x = index & (pitch - 1) and y = index >> shift.
    // This needs a power-of-two pitch; at pitch 32, index 65 gives (1, 2).
    cellLayer.ForEach([&](int index, const auto& entry) {
      auto placed = entry;
      placed.m_nPosX = static_cast<std::int16_t>(index & (cellLayer.Pitch() - 1));
      placed.m_nPosY = static_cast<std::int16_t>(index >> cellLayer.PitchShift());
      setExtra(index, placed);
      cells.Int32(index);
      placed.Write(cells);
    });
  };
  const std::vector<std::int32_t> order = stage.ItemOrder();
  layer(stage.m_layerBlocks, [](int, auto&) {});
  layer(stage.m_layerCharas,
        [&](int index, model::cEdChara& chara) { chara.m_nExtra = stage.CarriedItemOf(index, chara, order); });
  layer(stage.m_layerItems, [](int, auto&) {});
  // The result is the frame up to the cells, then the written layers, then the rest of the frame
  // after its 12 zero bytes.
  return whole.substr(0, cellsAt) + cells.Bytes() + whole.substr(cellsAt + 12);
}

// The big stage has over 100 characters. It is prepared for saving first, then both the in-memory
// bytes and the saved file must equal the cell-by-cell form. The comparison uses == so that a
// mismatch prints only the two sizes.
TEST(StageFile, TheBenchmarkShapedStageIsSavedAsEveryCellWritesItself) {
  test::cTestFolder folder;
  cStage stage = bench::BigStage(96);
  stage.PrepareForSave(Context());
  ASSERT_GT(stage.m_layerCharas.CountSet(), 100);
  const std::string want = CellByCellFile(stage);
  std::string built;
  ASSERT_TRUE(StageFileBytes(stage, Context(), built));
  EXPECT_TRUE(built == want) << "built " << built.size() << " bytes, the format " << want.size();
  std::string error;
  ASSERT_TRUE(SaveStageFile(stage, "big.stg4_513", Context(), &error)) << error;
  EXPECT_TRUE(test::ReadFile("big.stg4_513") == want);
}

TEST(StageFile, CorruptFilesAreRefused) {
  struct cCase {
    const char* m_szWhat;
    std::string m_bytes;
    const char* m_szMessage;
  };
  std::string noMarker = StageFile(513, false);
  std::string badIndex = StageFile(513);
  // The first block cell's index (2 * 32 + 1) becomes a row past the stage.
  const std::size_t at = badIndex.find(cBytes().I32(65).Str() + cBytes().I32(18).Str());
  std::int32_t outside = 32 * 16;
  badIndex.replace(at, 4, std::string(reinterpret_cast<const char*>(&outside), 4));
  std::string hugeSize = StageFile(513);
  std::int32_t huge = 100000;
  // The int32 at byte offset 8 is the one the reader reports as the stage size.
  hugeSize.replace(8, 4, std::string(reinterpret_cast<const char*>(&huge), 4));
  std::string count = StageFile(513);
  const std::size_t ranking = count.find(cBytes().I32(3).I32(1).I32(1).I32(1).Str());
  std::int32_t many = 1 << 28;
  // A ranking count of 1 << 28 asks for far more flags than the file holds.
  count.replace(ranking, 4, std::string(reinterpret_cast<const char*>(&many), 4));
  const cCase cases[] = {
      {"version 513 without its end marker", noMarker, "the end marker"},
      {"a cell outside its layer", badIndex, "cell index 512 is outside the block layer"},
      {"a damaged size", hugeSize, "stage size 100000"},
      {"a count past the end", count, "ranking flags"},
      {"a truncated file", StageFile(513).substr(0, 900), "t.stg4_513: byte offset"},
  };
  // Each failure must name its cause and give the byte offset, and must leave the stage passed in
  // untouched.
  for (const cCase& c : cases) {
    cStage stage;
    stage.m_strName = "live";
    std::string error;
    EXPECT_FALSE(ReadBytes(stage, c.m_bytes, &error)) << c.m_szWhat;
    EXPECT_NE(error.find(c.m_szMessage), std::string::npos) << c.m_szWhat << ": " << error;
    EXPECT_NE(error.find("byte offset"), std::string::npos) << error;
    EXPECT_EQ(stage.m_strName, "live");  // the live stage is untouched
  }
  // A file of 172 has no marker and is read completely.
  cStage old;
  EXPECT_TRUE(ReadBytes(old, StageFile(172)));
}

// A version 199 file is loaded, saved as 513 and loaded back. m_nHeroBlockH keeps the pre-200
// value of 24 through the save, and a missing file fails.
TEST(StageFile, LoadAndSaveThroughTheProjectFolder) {
  test::cTestFolder folder;
  test::WriteFile("data/stg4/a.stg4_199", StageFile(199));
  cStage stage;
  std::string error;
  ASSERT_TRUE(LoadStageFile(stage, "data\\stg4\\a.stg4_199", Context(), &error)) << error;
  ASSERT_TRUE(SaveStageFile(stage, "data\\stg4\\a.stg4_513", Context(), &error)) << error;
  cStage back;
  ASSERT_TRUE(LoadStageFile(back, "data\\stg4\\a.stg4_513", Context(), &error)) << error;
  EXPECT_EQ(back.m_nHeroBlockH, 24);
  EXPECT_FALSE(LoadStageFile(back, "data\\stg4\\missing.stg4_513", Context(), &error));
}

}  // namespace
}  // namespace mn::stage
