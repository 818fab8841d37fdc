// What a change touches before it re-points references: the entries a shrink cuts, a
// delete or insert shifts and a move renumbers, and the question the user reads.
#include <gtest/gtest.h>

#include "refs/change_warning.h"

namespace mn::refs {
namespace {

// Worked values: CutBySize(10, 4) spans the old rows 4..9; ShiftedFrom(3, 10) spans 3..9; moving
// 2..3 before 7 of 10 renumbers 2..6, and so does moving 5..6 before 2.
TEST(ChangeWarning, SpansOfTheEntriesAChangeRenumbers) {
  struct cCase {
    const char* m_szWhat;
    cIndexSpan m_span;
    int m_nFirst;
    int m_nLast;  // first > last: nothing
  };
  const cCase cases[] = {
      {"size 10 to 4 cuts 4..9", CutBySize(10, 4), 4, 9},
      {"size 10 to 10 cuts nothing", CutBySize(10, 10), 1, 0},
      {"growing cuts nothing", CutBySize(5, 8), 8, 4},
      {"delete 3 of 10 shifts 3..9", ShiftedFrom(3, 10), 3, 9},
      {"insert at the end shifts nothing", ShiftedFrom(10, 10), 10, 9},
      {"2..3 to 7 of 10: 2..6", MovedByRange(2, 3, 7, 10), 2, 6},
      {"5..6 to 2 of 10: 2..6", MovedByRange(5, 6, 2, 10), 2, 6},
      {"2..3 to the end of 10: 2..9", MovedByRange(2, 3, 10, 10), 2, 9},
      {"to first does nothing", MovedByRange(4, 6, 4, 10), 1, 0},
      {"to first + 1 does nothing", MovedByRange(4, 6, 5, 10), 1, 0},
      {"inside the block is refused", MovedByRange(4, 6, 7, 10), 1, 0},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    // Empty spans are checked only through Empty(); their bounds in the table are just markers
    // with first > last.
    if (c.m_nFirst > c.m_nLast) {
      EXPECT_TRUE(c.m_span.Empty());
    } else {
      EXPECT_EQ(c.m_span.m_nFirst, c.m_nFirst);
      EXPECT_EQ(c.m_span.m_nLast, c.m_nLast);
    }
  }
}

TEST(ChangeWarning, TheQuestionSaysWhatChangesAndHowManyUsesInHowManyFiles) {
  // The last two numbers are the count of uses and the count of files, both shown in the second
  // sentence.
  EXPECT_EQ(ChangeQuestion(CountAction(kTargetSound, 2), 2, 2),
            "「効果音」の「データ数」を 2 にします。\n"
            "この変更で、2 個のファイルの 2 箇所の参照が別のデータを指すようになります。\n続けますか？");
  // Rows are shown with three digits, and a one-row range shows a single number.
  EXPECT_EQ(DeleteAction(kTargetCommonBlock, {3, 5}), "「[コモン]ブロックパレット」の 003～005 番を削除します。");
  EXPECT_EQ(DeleteAction(kTargetStageItem, {7, 7}), "「[ステージ]アイテムパレット」の 007 番を削除します。");
  // The extra true turns the second sentence into one saying the references lose their target
  // rather than pointing at other data.
  EXPECT_EQ(ChangeQuestion(OldStageAction("data\\stg4\\a.stg4_300", false), 1, 1, true),
            "旧バージョンのステージファイル data\\stg4\\a.stg4_300 を「old_ver」フォルダへ移動します。\n"
            "このファイルを指している 1 個のファイルの 1 箇所の参照は、指す先がなくなります。\n続けますか？");
}

}  // namespace
}  // namespace mn::refs
