/*
 * Tests palette editing and palette files. This covers range moves, copy-inserts and deletes, the
 * clipboard's cut and copy marks as entries are inserted and deleted, and the clearing of
 * inheritance sources on paste. It also covers the inheritance given to new stage and placed
 * entries and what happens to stage links when a common entry is deleted. Finally it checks
 * loading and saving of common and stage palette files, including corrupt-file fallback. cFixture
 * holds a common palette, a stage palette and project options, and Edit wraps them in a
 * cPaletteEdit for one palette. Number and Order tag entries by graphic number so reorderings can
 * be read back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/options/project_option.h"
#include "model/palette/palette_editing.h"
#include "model/palette/palette_files.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"

namespace mn::model {
namespace {

// A list whose entry i carries graphic number i, so orders can be read back.
template <class E>
void Number(cEntryList<E>& list, int size) {
  // Graphic numbers are narrowed to int16, which is enough for the small sizes used here.
  list.resize(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) list[static_cast<std::size_t>(i)].m_nGraphicNo = static_cast<std::int16_t>(i);
}

template <class E>
std::vector<int> Order(const cEntryList<E>& list) {
  std::vector<int> order;
  for (const E& e : list) order.push_back(e.m_nGraphicNo);
  return order;
}

// Each Edit call builds a fresh cPaletteEdit over the same common palette, stage palette and
// options. The stage palette is passed by address.
struct cFixture {
  cCommonPalette common;
  cStagePalette stage;
  cProjectOption options;
  cPaletteEdit Edit(int palette) { return cPaletteEdit{common, &stage, options, palette}; }
};

TEST(PaletteRange, OperationsFollowTheIndexRules) {
  struct Case {
    int first, last, dest;
    eRangeOp op;
    bool ok;
    std::vector<int> expected;  // empty: unchanged
  } cases[] = {
      {5, 7, 2, eRangeOp::Move, true, {0, 1, 5, 6, 7, 2, 3, 4, 8, 9, 10, 11}},
      {5, 7, 10, eRangeOp::Move, true, {0, 1, 2, 3, 4, 8, 9, 5, 6, 7, 10, 11}},
      {5, 7, 12, eRangeOp::Move, true, {0, 1, 2, 3, 4, 8, 9, 10, 11, 5, 6, 7}},
      {5, 7, 5, eRangeOp::Move, true, {}},
      {5, 7, 6, eRangeOp::Move, true, {}},
      {5, 7, 7, eRangeOp::Move, false, {}},
      {2, 3, 1, eRangeOp::CopyInsert, true, {0, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {2, 4, 1, eRangeOp::Delete, true, {0, 1, 5, 6, 7, 8, 9, 10, 11}},
      {1, 11, 1, eRangeOp::Delete, false, {}},
      {7, 5, 1, eRangeOp::Move, false, {}},
      {5, 12, 1, eRangeOp::Move, false, {}},
      {1, 2, 13, eRangeOp::CopyInsert, false, {}},
  };
  // There are 12 blocks, and index 0 is never in a range. Moving 5..7 to 2 puts the range before
  // entry 2. Moving it to 10 removes it and places it before the old entry 10. Moving it to 12
  // appends it. A destination of 5 or 6 succeeds without a change, but 7 is refused. Deleting
  // 1..11 is refused, as are a reversed range, a last index of 12 and a copy-insert at 13.
  for (const Case& c : cases) {
    cFixture f;
    Number(f.common.m_listBlocks, 12);
    const std::vector<int> before = Order(f.common.m_listBlocks);
    cPaletteClipboard<cEdBlock> clip;
    EXPECT_EQ(RangeOperation(f.Edit(kPaletteCommon), c.first, c.last, c.dest, c.op, clip), c.ok)
        << c.first << ".." << c.last << " -> " << c.dest;
    EXPECT_EQ(Order(f.common.m_listBlocks), c.expected.empty() ? before : c.expected)
        << c.first << ".." << c.last << " -> " << c.dest;
  }
}

TEST(PaletteEditing, CutMarkFollowsInsertsAndDeletesAndGoesWithTheInsertPaste) {
  cFixture f;
  Number(f.common.m_listItems, 8);
  const cPaletteEdit edit = f.Edit(kPaletteCommon);
  cPaletteClipboard<cEdItem> clip;
  // The cut mark starts at 5. InsertNew at 2 moves it to 6, and deleting 1 moves it back to 5. The
  // list is then 0,1,2,3,4,5,6,7 again, with the new entry showing graphic 1. Appending the cut
  // entry and removing its source gives 0,1,2,3,4,6,7,5.
  ASSERT_TRUE(CopyEntry(edit, 5, clip, true));
  EXPECT_FALSE(PasteOver(edit, 2, clip));  // paste over only after a copy
  ASSERT_TRUE(InsertNew(edit, 2, clip));
  EXPECT_EQ(clip.m_nIndex, 6);
  EXPECT_EQ(f.common.m_listItems[2].m_nGraphicNo, 1);  // the project's default item
  ASSERT_TRUE(DeleteEntry(edit, 1, clip));
  EXPECT_EQ(clip.m_nIndex, 5);
  ASSERT_TRUE(InsertPaste(edit, 999, clip));  // appends, then the cut source goes
  EXPECT_EQ(Order(f.common.m_listItems), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 5}));
  EXPECT_EQ(clip.m_nIndex, -1);
  EXPECT_FALSE(clip.m_bCut);

  // A plain copy can be pasted over entry 1. Deleting its source drops only the index, not the
  // copied entry.
  ASSERT_TRUE(CopyEntry(edit, 3, clip, false));
  ASSERT_TRUE(PasteOver(edit, 1, clip));
  EXPECT_EQ(f.common.m_listItems[1].m_nGraphicNo, 3);
  ASSERT_TRUE(DeleteEntry(edit, 3, clip));
  EXPECT_EQ(clip.m_nIndex, -1);  // the remembered entry itself went
  EXPECT_TRUE(clip.m_pEntry);    // its copy can still be pasted

  // The first DeleteEntry must already fail, or the size check below would see 1. So a list of two
  // keeps entry 1.
  ASSERT_TRUE(SetEntryCount(edit, 2, clip));
  EXPECT_EQ(EntryCount<cEdItem>(edit), 2);
  EXPECT_FALSE(DeleteEntry(edit, 1, clip) && DeleteEntry(edit, 1, clip));
  EXPECT_EQ(f.common.m_listItems.size(), 2u);
}

// Pasting inside the stage palette clears a stage-palette source but keeps a common one. Pasted
// into the common palette, even the common source is cleared.
TEST(PaletteEditing, PasteClearsSourcesThePaletteCannotHave) {
  cFixture f;
  f.stage.m_listCharas.resize(4);
  f.stage.m_listCharas[2].m_nInheritPalette = kPaletteStage;
  f.stage.m_listCharas[2].m_nInheritData = 1;
  f.stage.m_listCharas[3].m_nInheritPalette = kPaletteCommon;
  const cPaletteEdit edit = f.Edit(kPaletteStage);
  cPaletteClipboard<cEdChara> clip;
  ASSERT_TRUE(CopyEntry(edit, 2, clip, false));
  ASSERT_TRUE(PasteOver(edit, 1, clip));
  EXPECT_EQ(f.stage.m_listCharas[1].m_nInheritPalette, 0);
  ASSERT_TRUE(CopyEntry(edit, 3, clip, false));
  ASSERT_TRUE(PasteOver(edit, 1, clip));
  EXPECT_EQ(f.stage.m_listCharas[1].m_nInheritPalette, kPaletteCommon);
  ASSERT_TRUE(InsertPaste(f.Edit(kPaletteCommon), 1, clip));
  EXPECT_EQ(f.common.m_listCharas[1].m_nInheritPalette, 0);
}

// The block default palette for stage entries is set to common. Growing the stage list to five
// therefore makes each new entry name the common entry of its own index. Its graphic stays the
// default 1 because no group is flagged.
TEST(PaletteInheritance, NewStageEntriesNameTheCommonEntryOfTheirIndex) {
  cFixture f;
  Number(f.common.m_listBlocks, 6);
  f.options.m_nDefPaletteStage[kKindBlock] = kPaletteCommon;
  cPaletteClipboard<cEdBlock> clip;
  ASSERT_TRUE(SetEntryCount(f.Edit(kPaletteStage), 5, clip));
  const cEdBlock& third = f.stage.m_listBlocks[3];
  EXPECT_EQ(third.m_nInheritPalette, kPaletteCommon);
  EXPECT_EQ(third.m_nInheritData, 3);
  EXPECT_EQ(third.m_nGraphicNo, 1);  // all "ステージ" flags 0: nothing copied
  // Beyond the common list: no parent at all.
  cEdBlock far = f.options.m_entryDefBlock;
  // Common index 6 is past the six common blocks, so the entry gets no parent.
  SetInheritance(far, kPaletteCommon, 6, f.options.DefInherit(kSituationStage, kKindBlock), f.common, &f.stage);
  EXPECT_EQ(far.m_nInheritPalette, 0);
  EXPECT_EQ(far.m_nInheritData, 0);
}

TEST(PaletteInheritance, PlacedCopiesFollowTheirCommonParent) {
  cFixture f;
  f.common.m_listCharas.resize(8);
  f.common.m_listCharas[7].m_nGraphicNo = 7;
  f.common.m_listCharas[7].m_nHP = 50;
  f.common.m_listCharas[7].m_bFacingRight = 1;
  cEdChara placed = f.common.m_listCharas[7];
  // A copy placed from common entry 7 is linked to it and inherits every group except 4, 5, 33 and
  // 35.
  SetInheritance(placed, f.options.DefPalette(kSituationCommonPlace, kKindChara), 7,
                 f.options.DefInherit(kSituationCommonPlace, kKindChara), f.common, &f.stage);
  EXPECT_EQ(placed.m_nInheritPalette, kPaletteCommon);
  EXPECT_EQ(placed.m_nInheritData, 7);
  for (int g = 0; g < cEdChara::kGroupCount; ++g)
    EXPECT_EQ(placed.Inherits(g), g != 4 && g != 5 && g != 33 && g != 35) << g;
  // After the parent changes, RefreshEntry pulls the new HP of 80. Facing, whose group is not
  // inherited, keeps the placed copy's 0.
  placed.m_bFacingRight = 0;
  f.common.m_listCharas[7].m_nHP = 80;
  f.common.m_listCharas[7].m_bFacingRight = 1;
  EXPECT_TRUE(RefreshEntry(placed, kPaletteCommon, f.common, &f.stage));
  EXPECT_EQ(placed.m_nHP, 80);
  EXPECT_EQ(placed.m_bFacingRight, 0);
}

// Number 7 gives entries 0..6, of which 1..6 are the six blocks. Deleting common entry 2 leaves
// 0,1,3,4,5,6. Stage entry 2, which pointed at 6, loses its parent during normalisation. Stage
// entry 1 keeps index 5, which now holds graphic 6.
TEST(PaletteInheritance, DeletingACommonEntryKeepsIndexesAndNormalisationDropsTheLostOne) {
  cFixture f;
  Number(f.common.m_listBlocks, 7);  // six blocks
  f.stage.m_listBlocks.resize(3);
  for (int i : {1, 2}) {
    f.stage.m_listBlocks[static_cast<std::size_t>(i)].m_nGraphicNo = 1;
    f.stage.m_listBlocks[static_cast<std::size_t>(i)].m_nInheritPalette = kPaletteCommon;
    f.stage.m_listBlocks[static_cast<std::size_t>(i)].m_bbInherit[2] = 1;  // graphic
  }
  f.stage.m_listBlocks[1].m_nInheritData = 5;
  f.stage.m_listBlocks[2].m_nInheritData = 6;
  cPaletteClipboard<cEdBlock> clip;
  ASSERT_TRUE(DeleteEntry(f.Edit(kPaletteCommon), 2, clip));
  NormalisePalettes(f.common, &f.stage, MakeEntryContext(cGameDatabase(), f.common, &f.stage), true);
  EXPECT_EQ(f.stage.m_listBlocks[2].m_nInheritPalette, 0);
  EXPECT_EQ(f.stage.m_listBlocks[2].m_nInheritData, 0);
  RefreshFromCommon(f.stage, f.common);
  EXPECT_EQ(f.stage.m_listBlocks[1].m_nInheritData, 5);
  EXPECT_EQ(f.stage.m_listBlocks[1].m_nGraphicNo, 6);  // the entry that used to be 6
}

// A common palette file: version, no members, then the lists.
test::cBytes CommonFile(int items) {
  cCommonPalette palette;
  palette.m_listBlocks.resize(3);
  palette.m_listBlocks[1].m_nGraphicNo = 9;
  palette.m_listBlocks[1].m_bbInherit[2] = 1;
  palette.m_listBlocks[0].m_nGraphicNo = 4;  // entry 0 is reset on reading
  palette.m_listCharas.resize(2);
  palette.m_listItems.resize(static_cast<std::size_t>(items));
  record::cByteWriter out;
  out.Int32(record::g_nCurrentVersion);
  palette.Write(out);
  test::cBytes b;
  b.Raw(out.Bytes().data(), out.Size());
  return b;
}

// The file stores one item, and reading adds a second item built from the options' default item,
// here named "def". Entry 0 is reset, and block 1 keeps its graphic 9 but loses its inheritance
// flag. A save, load and save sequence must give the same bytes, and the eight bytes after the
// version are zero.
TEST(PaletteFiles, CommonPaletteReadRulesAndRoundTrip) {
  test::cTestFolder folder;
  cProjectOption options;
  options.m_entryDefItem.m_nSound = 0;
  options.m_entryDefItem.m_strName = "def";
  test::WriteFile("data/CommonPalette.cplt4", CommonFile(1).Str());
  const cEntryContext context = MakeEntryContext(cGameDatabase(), cCommonPalette(), nullptr);
  cCommonPalette palette;
  record::cLoadWarnings warnings;
  ASSERT_TRUE(LoadCommonPalette(palette, options, context, warnings));
  EXPECT_EQ(palette.m_listBlocks[0].m_nGraphicNo, 0);
  EXPECT_EQ(palette.m_listBlocks[1].m_nGraphicNo, 9);
  EXPECT_FALSE(palette.m_listBlocks[1].Inherits(2));
  ASSERT_EQ(palette.m_listItems.size(), 2u);
  EXPECT_EQ(palette.m_listItems[1].m_strName, "def");

  std::string error;
  ASSERT_TRUE(SaveCommonPalette(palette, options, context, &error)) << error;
  const std::string saved = test::ReadFile("data/CommonPalette.cplt4");
  cCommonPalette again;
  ASSERT_TRUE(LoadCommonPalette(again, options, context, warnings));
  ASSERT_TRUE(SaveCommonPalette(again, options, context, &error));
  EXPECT_EQ(test::ReadFile("data/CommonPalette.cplt4"), saved);
  EXPECT_EQ(saved.substr(4, 8), std::string(8, '\0'));  // no members, no texts
}

TEST(PaletteFiles, CorruptFilesAreRefusedAndFallBack) {
  test::cTestFolder folder;
  cProjectOption options;
  const cEntryContext context = MakeEntryContext(cGameDatabase(), cCommonPalette(), nullptr);
  // Cutting five bytes leaves the data file unreadable. Loading then takes the four-item default
  // file and records a warning that names a byte offset.
  std::string truncated = CommonFile(3).Str();
  truncated.resize(truncated.size() - 5);
  test::WriteFile("data/CommonPalette.cplt4", truncated);
  test::WriteFile("default/CommonPalette.cplt4", CommonFile(4).Str());
  cCommonPalette palette;
  record::cLoadWarnings warnings;
  ASSERT_TRUE(LoadCommonPalette(palette, options, context, warnings));
  EXPECT_EQ(palette.m_listItems.size(), 4u);  // from default\, written back
  ASSERT_FALSE(warnings.Empty());
  EXPECT_NE(warnings.List()[0].find("byte offset"), std::string::npos) << warnings.List()[0];
  cCommonPalette written;
  record::cLoadWarnings none;
  // The default was written back to data, so loading again with the final argument false reads it
  // without warnings.
  ASSERT_TRUE(LoadCommonPalette(written, options, context, none, false));
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(written.m_listItems.size(), 4u);

  // A stage palette file that cannot be read leaves the live palette as it was.
  test::WriteFile("data/plt4/bad.plt4", test::cBytes().I32(513).I32(1 << 20).Str());
  cStagePalette stage;
  stage.m_listBlocks.resize(5);
  std::string error;
  // A version 513 file that declares 1 << 20 entries with nothing after them fails to load. The
  // error names the file, and the stage list keeps its five blocks.
  EXPECT_FALSE(LoadStagePaletteFile(stage, "data\\plt4\\bad.plt4", palette, options, context, &error));
  EXPECT_NE(error.find("bad.plt4"), std::string::npos) << error;
  EXPECT_EQ(stage.m_listBlocks.size(), 5u);

  // Neither file: one default entry per list, written to data\.
  std::filesystem::remove("data/CommonPalette.cplt4");
  std::filesystem::remove("default/CommonPalette.cplt4");
  // With no file at all, loading returns false yet still fills the lists and creates the data
  // file.
  EXPECT_FALSE(LoadCommonPalette(palette, options, context, warnings));
  EXPECT_EQ(palette.m_listCharas.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists("data/CommonPalette.cplt4"));
}

TEST(PaletteFiles, StagePaletteFileRoundTripsAndInheritsFromCommon) {
  test::cTestFolder folder;
  cFixture f;
  f.common.m_listItems.resize(3);
  f.common.m_listItems[2].m_nGraphicNo = 2;
  f.common.m_listItems[2].m_strName = "coin";
  f.stage.m_listItems.resize(3);
  // Stage item 1 inherits the name group from common item 2, "coin". It is saved before any
  // inheritance is applied, so a.plt4 does not hold that name.
  f.stage.m_listItems[1].m_nGraphicNo = 1;
  f.stage.m_listItems[1].m_nInheritPalette = kPaletteCommon;
  f.stage.m_listItems[1].m_nInheritData = 2;
  f.stage.m_listItems[1].m_bbInherit[0] = 1;
  f.stage.m_listBlocks.resize(2);
  f.stage.m_listCharas.resize(2);
  std::string error;
  std::filesystem::create_directories("data/plt4");
  ASSERT_TRUE(SaveStagePaletteFile(f.stage, "data\\plt4\\a.plt4", &error)) << error;
  const std::string bytes = test::ReadFile("data/plt4/a.plt4");
  cStagePalette loaded;
  const cEntryContext context = MakeEntryContext(cGameDatabase(), f.common, &loaded);
  // Loading applies the inheritance, which fills in "coin". Loading also resets and normalises
  // entry 0.
  ASSERT_TRUE(LoadStagePaletteFile(loaded, "data\\plt4\\a.plt4", f.common, f.options, context, &error)) << error;
  EXPECT_EQ(loaded.m_listItems[1].m_strName, "coin");
  EXPECT_EQ(loaded.m_listBlocks[0].m_nBlockType, 0);  // entry 0 reset and normalised
  ASSERT_TRUE(SaveStagePaletteFile(loaded, "data\\plt4\\b.plt4", &error)) << error;
  cStagePalette reloaded;
  ASSERT_TRUE(LoadStagePaletteFile(reloaded, "data\\plt4\\b.plt4", f.common, f.options, context, &error));
  std::string again, expected;
  // The bytes StagePaletteFileBytes produces must equal those SaveStagePaletteFile wrote for the
  // same palette.
  ASSERT_TRUE(StagePaletteFileBytes(reloaded, again, &error));
  expected = test::ReadFile("data/plt4/b.plt4");
  EXPECT_EQ(again, expected);
  EXPECT_NE(bytes, expected);  // the name came from the common entry
}

}  // namespace
}  // namespace mn::model
