// The one commit of an edited entry: a common entry's edit reaches the stage entries and
// placed objects that inherit it and no others (compared by their bytes, with shared
// cells kept shared), a placed object's edit is one undo step, an edit that changes
// nothing changes nothing, a default entry never inherits; and who is counted as
// inheriting from a palette entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "record/byte_writer.h"
#include "stage/entry_commit.h"
#include "stage/entry_inheritors.h"

namespace mn::stage {
namespace {

std::string Bytes(const model::cEdChara& chara) {
  record::cByteWriter out;
  chara.Write(out);
  return out.TakeBytes();
}

model::cEdChara Named(int graphic, int palette, int index, std::initializer_list<int> groups) {
  model::cEdChara chara;
  chara.m_nGraphicNo = static_cast<std::int16_t>(graphic);
  chara.m_nInheritPalette = static_cast<std::int8_t>(palette);
  chara.m_nInheritData = static_cast<std::int16_t>(index);
  for (int g : groups) chara.m_bbInherit[static_cast<std::size_t>(g)] = 1;
  return chara;
}

// A stage of 8 x 4 whose first row holds characters that name common character 2
// (the HP group set), stage character 1 (which names common 2) and common 3, and a
// common palette of three characters with HP 10.
struct cCommitFixture : test::cDocumentFixture {
  std::shared_ptr<const model::cEdChara> m_shared;
  cCommitFixture() {
    m_stage.SetSize(20, 15, 0, 0);
    m_common.m_listCharas.resize(4);
    for (auto& chara : m_common.m_listCharas) chara.m_nGraphicNo = 1;
    m_stage.m_palette.m_listCharas.resize(2);
    m_stage.m_palette.m_listCharas[1] = Named(5, model::kPaletteCommon, 2, {23});
    m_shared = std::make_shared<const model::cEdChara>(Named(6, model::kPaletteCommon, 2, {23}));
    Layer().Set(Cell(0), m_shared);
    Layer().Set(Cell(1), m_shared);
    Layer().SetCopy(Cell(2), Named(7, model::kPaletteStage, 1, {23}));
    Layer().SetCopy(Cell(3), Named(8, model::kPaletteCommon, 3, {23}));
    Layer().SetCopy(Cell(4), Named(9, model::kPaletteCommon, 2, {}));  // names it, takes nothing
  }
  cStageLayer<model::cEdChara>& Layer() { return m_stage.m_layerCharas; }
  long long Cell(int x) const { return m_stage.CellIndex(x, 0); }
  int HpAt(int x) { return Layer().At(Cell(x)).m_nHP; }
};

TEST(EntryCommit, ACommonEditReachesWhatInheritsItAndNothingElse) {
  cCommitFixture f;
  const cInheritors before = CountInheritors<model::cEdChara>(f.m_stage, model::kPaletteCommon, 2);
  EXPECT_EQ(before.m_nStageEntries, 1);
  EXPECT_EQ(before.m_nPlaced, 3);  // two shared cells and one through the stage entry
  std::vector<std::string> untouched;
  for (int x : {3, 4}) untouched.push_back(Bytes(f.Layer().At(f.Cell(x))));
  const cStageLayer<model::cEdChara> held = f.Layer();  // an undo step holding the old cells

  model::cEdChara edited = f.m_common.m_listCharas[2];
  edited.m_nHP = 99;
  ASSERT_TRUE(CommitPaletteEntry(f.m_records, f.m_doc, model::kPaletteCommon, 2, edited));
  EXPECT_EQ(f.m_common.m_listCharas[2].m_nHP, 99);
  EXPECT_EQ(f.m_stage.m_palette.m_listCharas[1].m_nHP, 99);
  for (int x : {0, 1, 2}) EXPECT_EQ(f.HpAt(x), 99) << x;
  EXPECT_EQ(&f.Layer().At(f.Cell(0)), &f.Layer().At(f.Cell(1)));  // still one object
  EXPECT_EQ(Bytes(f.Layer().At(f.Cell(3))), untouched[0]);
  EXPECT_EQ(Bytes(f.Layer().At(f.Cell(4))), untouched[1]);
  EXPECT_EQ(f.Layer().Shared(f.Cell(3)), held.Shared(f.Cell(3)));
  EXPECT_TRUE(f.m_doc.m_bCommonPaletteModified);
  EXPECT_FALSE(f.m_doc.m_bStageModified);

  // The same values again change nothing.
  f.m_doc.m_bCommonPaletteModified = false;
  EXPECT_FALSE(CommitPaletteEntry(f.m_records, f.m_doc, model::kPaletteCommon, 2, f.m_common.m_listCharas[2]));
  EXPECT_FALSE(f.m_doc.m_bCommonPaletteModified);
  EXPECT_FALSE(CommitPaletteEntry(f.m_records, f.m_doc, model::kPaletteCommon, 0, edited));  // entry 0
  EXPECT_FALSE(CommitPaletteEntry(f.m_records, f.m_doc, model::kPaletteCommon, 4, edited));
}

TEST(EntryCommit, AStageEditReachesItsPlacedObjectsAndCommonEntriesNeverInherit) {
  cCommitFixture f;
  model::cEdChara edited = f.m_stage.m_palette.m_listCharas[1];
  edited.m_nHP = 55;
  edited.m_bbInherit[23] = 0;  // set here now
  EXPECT_EQ(CountInheritors<model::cEdChara>(f.m_stage, model::kPaletteStage, 1).m_nPlaced, 1);
  ASSERT_TRUE(CommitPaletteEntry(f.m_records, f.m_doc, model::kPaletteStage, 1, edited));
  EXPECT_EQ(f.HpAt(2), 55);
  EXPECT_EQ(f.HpAt(0), 10);
  EXPECT_TRUE(f.m_doc.m_bStageModified);

  // A common entry that names a parent (pasted, say) is stored without one.
  model::cEdChara common = Named(1, model::kPaletteCommon, 2, {23});
  common.m_strName = "pasted";
  ASSERT_TRUE(CommitPaletteEntry(f.m_records, f.m_doc, model::kPaletteCommon, 3, common));
  EXPECT_EQ(f.m_common.m_listCharas[3].m_nInheritPalette, model::kPaletteNone);
  EXPECT_FALSE(f.m_common.m_listCharas[3].AnyInherited());
}

TEST(EntryCommit, APlacedEditIsOneUndoStepOfItsLayerAndOnlyWhenSomethingChanged) {
  cCommitFixture f;
  std::vector<int> steps;
  const cRecordUndo undo = [&steps](int layers) { steps.push_back(layers); };
  model::cEdChara edited = f.Layer().At(f.Cell(0));
  ASSERT_FALSE(CommitPlacedEntry(f.m_records, f.m_doc, f.Cell(0), edited, undo));
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(f.m_doc.m_bStageModified);

  edited.m_nSide = 4;
  edited.m_nHP = 1234;  // an inherited group: the parent's value comes back
  ASSERT_TRUE(CommitPlacedEntry(f.m_records, f.m_doc, f.Cell(0), edited, undo));
  EXPECT_EQ(steps, std::vector<int>{kLayerCharas});
  EXPECT_EQ(f.Layer().At(f.Cell(0)).m_nSide, 4);
  EXPECT_EQ(f.HpAt(0), 10);
  EXPECT_EQ(f.Layer().At(f.Cell(1)).m_nSide, 1);  // the cell that shared it keeps the old object
  EXPECT_EQ(f.Layer().Shared(f.Cell(1)), f.m_shared);
  EXPECT_FALSE(CommitPlacedEntry(f.m_records, f.m_doc, f.Cell(9), edited, undo));  // an empty cell
}

TEST(EntryCommit, ADefaultEntryIsNormalisedAndNeverInherits) {
  test::cDocumentFixture f;
  model::cEdBlock edited;
  edited.m_nInheritPalette = model::kPaletteCommon;
  edited.m_nInheritData = 1;
  edited.m_bbInherit[3] = 1;
  edited.m_nItemPalette = model::kPaletteCommon;
  edited.m_nItemIndex = 900;  // beyond the common item list
  edited.m_nBlockType = 2;    // graphic 0: no block, no type
  model::cEdBlock& target = f.m_options.m_entryDefBlock;
  ASSERT_TRUE(CommitDefaultEntry(target, edited, f.m_records.EntryContext()));
  EXPECT_EQ(target.m_nInheritPalette, model::kPaletteNone);
  EXPECT_EQ(target.m_nInheritData, 0);
  EXPECT_FALSE(target.AnyInherited());
  EXPECT_EQ(target.m_nItemPalette, 0);
  EXPECT_EQ(target.m_nBlockType, 0);
  EXPECT_FALSE(CommitDefaultEntry(target, target, f.m_records.EntryContext()));
}

}  // namespace
}  // namespace mn::stage
