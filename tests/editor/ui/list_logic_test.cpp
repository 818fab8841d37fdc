/*
 * Tests cListLogic, the list rules without any widget, over a vector of field records bound
 * through cRecordVectorAccess, with a counting beeper that records each refusal sound. Each test
 * builds a cListFixture with options for the minimum and maximum count, the end line,
 * multi-selection and an offset. It then runs list operations and checks the 1 or 0 they return,
 * the record values, the caret, the selection, the detail record and the beep count. A refused
 * operation returns 0 and, where the test checks, beeps. The detail record follows the record
 * under the caret and falls back to the default record when the caret is on no record.
 */
#include "ui/list_logic.h"

#include <gtest/gtest.h>

#include "record/field_record.h"

namespace mn::editor {
namespace {

// A default-constructed row has the value 7, so tests can tell inserted, cleared or added records
// from copies of the 100-based rows.
class cRow : public record::cFieldRecord {
 public:
  std::int32_t m_nValue = 7;  // a default that differs from every test value
  void RegisterFields(int, record::cFieldRegistrar& r) override { r.Add(m_nValue, "m_nValue"); }
};

// A bound vector of rows with values 100, 101, ... and a detail record.
class cListFixture {
 public:
  // Values 100+i show which records moved. The rows, the detail and a formatter that prints the
  // value are bound before Attach, because Attach selects the first record and fills the detail.
  explicit cListFixture(int count, cListOptions options = {}) {
    for (int i = 0; i < count; ++i) {
      m_rows.emplace_back();
      m_rows.back().m_nValue = 100 + i;
    }
    m_access.Bind(&m_rows, &m_detail,
                  [](int, const cRow& r) { return std::to_string(r.m_nValue); });
    m_list.Attach(&m_access, options);
  }
  std::vector<int> Values() const {
    std::vector<int> v;
    for (const cRow& r : m_rows) v.push_back(r.m_nValue);
    return v;
  }
  record::cCheckedVector<cRow> m_rows;
  cRow m_detail;
  cRecordVectorAccess<cRow> m_access;
  cCountingBeeper m_beeper;
  // m_beeper is declared before m_list, so it is constructed before the list takes a reference to
  // it.
  cListLogic m_list{m_beeper};
};

// Builds options from the count limits; by default there is no end line, single selection and no
// offset.
cListOptions Opts(int min, int max, bool endLine = false, bool multi = false, int offset = 0) {
  cListOptions o;
  o.m_nMinCount = min;
  o.m_nMaxCount = max;
  o.m_bEndLine = endLine;
  o.m_bMultiSelect = multi;
  o.m_nOffset = offset;
  return o;
}

// With offset 1 the first record is hidden. Four records show as three rows and the end line, and
// row 0 and the detail both hold 101.
TEST(ListLogic, AttachSelectsFirstRecordAndShowsItInDetail) {
  cListFixture f(3, Opts(1, 10));
  EXPECT_EQ(f.m_list.Caret(), 0);
  EXPECT_EQ(f.m_detail.m_nValue, 100);
  EXPECT_EQ(f.m_list.CurrentRecordIndex(), 0);

  cListFixture offset(4, Opts(1, 10, true, false, 1));
  EXPECT_EQ(offset.m_list.RowCount(), 4);  // three records and the end line
  EXPECT_EQ(offset.m_list.RowText(0), "101");
  EXPECT_EQ(offset.m_list.RowText(3), std::string(64, '-'));
  EXPECT_EQ(offset.m_detail.m_nValue, 101);
}

// Row numbers are zero-padded to the digit count of the record count: 9 records give one digit, 10
// give "01" and 120 give "001".
TEST(ListLogic, NumberingWidthFollowsTheRecordCount) {
  cListOptions o = Opts(1, 999);
  o.m_bNumbering = true;
  cListFixture nine(9, o);
  EXPECT_EQ(nine.m_list.RowText(0), "1 100");
  EXPECT_EQ(nine.m_list.RowText(8), "9 108");
  cListFixture ten(10, o);
  EXPECT_EQ(ten.m_list.RowText(0), "01 100");
  EXPECT_EQ(ten.m_list.RowText(9), "10 109");
  cListFixture many(120, o);
  EXPECT_EQ(many.m_list.RowText(0), "001 100");
}

// Copying row 0 puts [100] in the clipboard, and a refused copy of the end line leaves it there.
// The clipboard is then set to records 0 and 1, and pasting on the end line appends them. The
// caret lands on the first pasted record, 100.
TEST(ListLogic, PasteOnTheEndLineAppendsAndCopyOfEndLineBeeps) {
  cListFixture f(3, Opts(1, 10, true));
  f.m_list.Select(0, true);
  ASSERT_EQ(f.m_list.Copy(), 1);
  f.m_list.Select(3, true);  // the end line
  EXPECT_EQ(f.m_list.Copy(), 0);
  EXPECT_EQ(f.m_beeper.m_nBeeps, 1);
  EXPECT_EQ(f.m_access.Clipboard().size(), 1u);  // refused copy kept the clipboard

  f.m_access.CopyToClipboard({0, 1});
  ASSERT_EQ(f.m_list.Paste(), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100, 101, 102, 100, 101}));
  EXPECT_EQ(f.m_detail.m_nValue, 100);  // the record now under the caret
  EXPECT_EQ(f.m_list.LastOperation(), kOpPaste);
}

// Fullness is checked before the clipboard: at 3 of at most 3 the paste is refused with a beep.
// With room left, an empty clipboard returns 1 and adds nothing.
TEST(ListLogic, PasteIntoAFullListBeepsEvenWithAnEmptyClipboard) {
  cListFixture f(3, Opts(1, 3));
  EXPECT_EQ(f.m_list.Paste(), 0);
  EXPECT_EQ(f.m_beeper.m_nBeeps, 1);
  cListFixture room(3, Opts(1, 4));
  EXPECT_EQ(room.m_list.Paste(), 1);  // empty clipboard, room left: nothing inserted
  EXPECT_EQ(room.m_rows.size(), 3u);
}

// Deleting the only record under minimum 1 is refused. Deleting the bottom row 2 of 3 moves the
// caret up to row 1. With minimum 0, deleting the sole record leaves no caret and resets the
// detail.
TEST(ListLogic, DeleteKeepsTheMinimumAndMovesTheCaretUpFromTheBottom) {
  cListFixture one(1, Opts(1, 10));
  EXPECT_EQ(one.m_list.Delete(-1, false), 0);
  EXPECT_EQ(one.m_rows.size(), 1u);
  EXPECT_EQ(one.m_beeper.m_nBeeps, 1);

  cListFixture f(3, Opts(1, 10));
  f.m_list.Select(2, true);
  ASSERT_EQ(f.m_list.Delete(-1, false), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100, 101}));
  EXPECT_EQ(f.m_list.Caret(), 1);
  EXPECT_EQ(f.m_detail.m_nValue, 101);

  cListFixture empty(1, Opts(0, 10));
  ASSERT_EQ(empty.m_list.Delete(-1, false), 1);
  EXPECT_EQ(empty.m_list.Caret(), -1);
  EXPECT_EQ(empty.m_detail.m_nValue, 7);  // the default record
}

// Rows 1 and 3 of 100..104 are selected and ReadSelection takes them in. Delete leaves 100, 102
// and 104. The record after the deleted caret row, 104, shifts from row 4 to row 2 and becomes the
// caret and the only selected row. With minimum 2 and all three rows selected, only the top row is
// erased before the count reaches the minimum.
TEST(ListLogic, MultiSelectDeleteShiftsTheCaretAndSelectsItAlone) {
  cListFixture f(5, Opts(1, 10, false, true));
  f.m_list.SetUserSelection(3, 3, {1, 3});
  f.m_list.ReadSelection();
  ASSERT_EQ(f.m_list.Delete(-1, false), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100, 102, 104}));
  EXPECT_EQ(f.m_list.Caret(), 2);
  EXPECT_EQ(f.m_detail.m_nValue, 104);
  EXPECT_FALSE(f.m_list.IsSelected(0));
  EXPECT_FALSE(f.m_list.IsSelected(1));
  EXPECT_TRUE(f.m_list.IsSelected(2));

  // Erasing stops at the minimum count.
  cListFixture g(3, Opts(2, 10, false, true));
  g.m_list.SetUserSelection(0, 0, {0, 1, 2});
  ASSERT_EQ(g.m_list.Delete(-1, false), 1);
  EXPECT_EQ(g.Values(), (std::vector<int>{101, 102}));
}

// The end line in the selection is skipped. Rows 0 and 2 go to the clipboard in row order, [100,
// 102], and are removed, leaving 101 and 103.
TEST(ListLogic, MultiSelectCopyAndCutTakeSelectedRowsInOrder) {
  cListFixture f(4, Opts(0, 10, true, true));
  f.m_list.SetUserSelection(2, 2, {0, 2, 4});  // row 4 is the end line
  ASSERT_EQ(f.m_list.Cut(), 1);
  ASSERT_EQ(f.m_access.Clipboard().size(), 2u);
  EXPECT_EQ(f.m_access.Clipboard()[1].m_nValue, 102);
  EXPECT_EQ(f.Values(), (std::vector<int>{101, 103}));
  EXPECT_EQ(f.m_list.LastOperation(), kOpCut);
}

// With minimum 0 and no selection, Insert puts a default record at the front. Append adds after
// the last record and moves the caret there. The second Append is refused at the maximum of 3,
// which is the one beep. Clear resets row 1 to the default record without removing it.
TEST(ListLogic, InsertAppendAndClear) {
  cListFixture none(2, Opts(0, 10));
  none.m_list.Select(-1, false);  // no selection is allowed with minimum 0
  ASSERT_EQ(none.m_list.CurrentSelection(), -1);
  ASSERT_EQ(none.m_list.Insert(), 1);
  EXPECT_EQ(none.Values(), (std::vector<int>{7, 100, 101}));

  cListFixture f(2, Opts(1, 3));
  f.m_list.Select(0, true);
  ASSERT_EQ(f.m_list.Append(), 1);
  EXPECT_EQ(f.m_list.Caret(), 2);
  EXPECT_EQ(f.m_list.Append(), 0);  // the maximum is reached
  f.m_list.Select(1, true);
  ASSERT_EQ(f.m_list.Clear(), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100, 7, 7}));
  EXPECT_EQ(f.m_beeper.m_nBeeps, 1);
}

// 0 is below the minimum of 1 and 1000 above the maximum of 999, so both are refused with a beep
// each. Shrinking to 2 drops the trailing records, and the caret at row 4 no longer exists and
// goes to row 0. Growing to 4 adds default records at the end.
TEST(ListLogic, SetDataCountRespectsLimitsAndMovesTheCaret) {
  cListFixture f(5, Opts(1, 999));
  f.m_list.Select(4, true);
  EXPECT_EQ(f.m_list.SetDataCount(0), 0);
  EXPECT_EQ(f.m_list.SetDataCount(1000), 0);
  EXPECT_EQ(f.m_beeper.m_nBeeps, 2);
  ASSERT_EQ(f.m_list.SetDataCount(2), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100, 101}));
  EXPECT_EQ(f.m_list.Caret(), 0);
  EXPECT_EQ(f.m_detail.m_nValue, 100);
  ASSERT_EQ(f.m_list.SetDataCount(4), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100, 101, 7, 7}));
}

// With offset 1, record 100 stays hidden. Insert at row 0 puts the default record before 101, at
// vector index 1. SetDataCount(0) removes only the shown records.
TEST(ListLogic, OffsetRecordsAreNeverTouched) {
  cListFixture f(3, Opts(0, 3, false, false, 1));
  ASSERT_EQ(f.m_list.Insert(), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100, 7, 101, 102}));
  EXPECT_EQ(f.m_list.Insert(), 0);  // the maximum counts shown records, not the offset ones
  ASSERT_EQ(f.m_list.SetDataCount(0), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100}));
}

// CommitDetail copies the detail into the caret record. On the end line there is no record, so
// both calls return 0 and the detail reverts to the default.
TEST(ListLogic, CommitDetailWritesTheCaretRecordOnly) {
  cListFixture f(2, Opts(1, 10, true));
  f.m_list.Select(1, true);
  f.m_detail.m_nValue = 55;
  ASSERT_EQ(f.m_list.CommitDetail(), 1);
  EXPECT_EQ(f.Values(), (std::vector<int>{100, 55}));
  f.m_list.Select(2, true);  // end line
  EXPECT_EQ(f.m_list.CommitDetail(), 0);
  EXPECT_EQ(f.m_list.ReadSelection(), 0);
  EXPECT_EQ(f.m_detail.m_nValue, 7);
}

// Without list focus the delete id is not handled and no record is removed. Id 0 and the delete id
// from the mode-2 table are not recognised. The popup delete runs and stores its return value, 1,
// in result.
TEST(ListLogic, CommandsAreHandledOnlyWithFocusAndKnownIds) {
  cListFixture f(3, Opts(1, 10));
  f.m_list.m_anKeyCommands = *ListAcceleratorSlots(kListVariable, 1);
  f.m_list.m_anPopupCommands = *ListPopupSlots(kListVariable, 1);
  int result = -1;
  EXPECT_FALSE(f.m_list.DispatchCommand(f.m_list.m_anKeyCommands[kSlotDelete], false, &result));  // other focus
  EXPECT_EQ(f.m_rows.size(), 3u);
  EXPECT_FALSE(f.m_list.DispatchCommand(0, true));
  EXPECT_FALSE(f.m_list.DispatchCommand((*ListAcceleratorSlots(kListVariable, 2))[kSlotDelete], true));
  EXPECT_TRUE(f.m_list.DispatchCommand(f.m_list.m_anPopupCommands[kSlotDelete], true, &result));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(f.m_rows.size(), 2u);
}

// A hit inside the selection {0,1} keeps it and moves the caret and detail to row 1. A hit outside
// it selects row 3 alone. Row 4 is past the four records, so the hit returns 0.
TEST(ListLogic, HitRowSelectsTheRowAloneUnlessItWasSelected) {
  cListFixture f(4, Opts(1, 10, false, true));
  f.m_list.SetUserSelection(0, 0, {0, 1});
  EXPECT_EQ(f.m_list.HitRow(1), 1);
  EXPECT_TRUE(f.m_list.IsSelected(0));  // a hit inside the selection keeps it
  EXPECT_EQ(f.m_detail.m_nValue, 101);
  EXPECT_EQ(f.m_list.HitRow(3), 1);
  EXPECT_FALSE(f.m_list.IsSelected(0));
  EXPECT_TRUE(f.m_list.IsSelected(3));
  EXPECT_EQ(f.m_list.HitRow(4), 0);
}

// The first RestoreSelection sees the selection {2}. After the user empties the selection, the
// second call brings back row 2 as the caret and the selected row.
TEST(ListLogic, RestoreSelectionBringsBackThePreviousSelection) {
  cListFixture f(3, Opts(1, 10, false, true));
  f.m_list.SetUserSelection(2, 2, {2});
  f.m_list.RestoreSelection();
  f.m_list.SetUserSelection(2, 2, {});  // the user cleared every row
  f.m_list.RestoreSelection();
  EXPECT_EQ(f.m_list.Caret(), 2);
  EXPECT_TRUE(f.m_list.IsSelected(2));
}

}  // namespace
}  // namespace mn::editor
