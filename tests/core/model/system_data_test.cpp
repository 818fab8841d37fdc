/*
 * Tests loading, upgrading, saving and falling back for cSystemData. Version150File and the
 * version 500 test build file images with cBytes in the reader's field order. LoadRecord then runs
 * the upgrades version by version, and the assertions check the inserted stock flags, the term
 * list, the grown map menu and the System.ini entries. Other tests check the built-in defaults, a
 * save and load round trip that must match field by field and byte for byte, and LoadSystemData
 * falling back from a corrupt data copy to the default copy and then to the built-in values,
 * writing the result to the data path.
 */
#include "model/system/system_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/dump_equal.h"
#include "model/system/font_names.h"
#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"
#include "text/cp932.h"

namespace mn::model {
namespace {

using test::cBytes;

// Builds a menu list: a count, then for each item three int32 ones followed by its text converted
// to CP932.
cBytes Menu(std::initializer_list<const char*> texts) {
  cBytes b;
  b.I32(static_cast<std::int32_t>(texts.size()));
  for (const char* t : texts) b.I32(1).I32(1).I32(1).Text(text::Cp932(t));
  return b;
}

// Writes a count, then each string as given; nothing is converted here, so callers pass CP932 text
// already.
cBytes Texts(const std::vector<std::string>& texts) {
  cBytes b;
  b.I32(static_cast<std::int32_t>(texts.size()));
  for (const std::string& t : texts) b.Text(t);
  return b;
}

// Converts each literal to CP932 so expectations compare with the bytes the file stores.
std::vector<std::string> Cp932All(std::initializer_list<const char*> texts) {
  std::vector<std::string> list;
  for (const char* t : texts) list.push_back(text::Cp932(t));
  return list;
}

// The terms as a file of version 150 stored them: 21, before the auto-save, ranking
// and after-death texts were added.
std::vector<std::string> Terms150() {
  return Cp932All({"ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間",
                   "クリア時間", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる",
                   "タイトルへ戻る", "やっぱりやめる", "しゅうりょう", "つづける", "リトライ",
                   "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
                   "F3キーでランキングへ登録"});
}

cBytes Version150File() {
  cBytes b;
  b.I32(150);
  // A count of 7 followed by seven values; 200 and 30 come back as m_n1UpScore and
  // m_nChallengeWorlds.
  b.I32(7).I32(200).I32(0).I32(1).I32(1).I32(0).I32(30).I32(0);  // numeric members of 150
  b.I32(1).Text("T");
  b.I32(22);  // stock flags: flag i stored as i % 2
  for (int i = 0; i < 22; ++i) b.I8(static_cast<std::int8_t>(i % 2));
  b.I32(5);
  for (int i = 0; i < 5; ++i) b.I32(3).I32(1).I32(0).I32(i).I32(1).Text("s");
  // A count of 4, then 3, 3, 3, 99, which come back unchanged as m_anLives.
  b.I32(4).I32(3).I32(3).I32(3).I32(99);
  b.Append(Texts(Terms150()));
  // Seventeen sound paths, all empty except index 2, which must survive the upgrades unchanged.
  std::vector<std::string> se(17);
  se[2] = "wave\\cancel.wav";
  b.Append(Texts(se));
  b.I32(4).I32(1).I32(2).I32(0).I32(0);
  b.Append(Menu({"a", "b", "c", "d", "e", "f", "g"}));
  // The map menu has three items; the upgrade inserts an enabled item at position 1, so these
  // texts end at positions 0, 2 and 3.
  b.Append(Menu({"セーブ", "もどる", "タイトルへ"}));
  b.Append(Menu({"BGM", "SE", "x", "y", "z", ""}));
  b.I32(5);
  // Five System.ini entries with made-up identifiers; after the upgrades the list holds six, and
  // entries 0 and 5 carry built-in identifiers and kinds.
  for (int i = 0; i < 5; ++i) b.I32(2).I32(0).I32(5).I32(2).Text("Old" + std::to_string(i)).Text("");
  return b;
}

TEST(SystemData, Version150FileIsUpgradedStepByStep) {
  test::cTestFolder folder;
  test::WriteFile("System.dat", Version150File().Str());
  cSystemData sys;
  std::string error;
  ASSERT_TRUE(record::LoadRecord(sys, "System.dat", &error)) << error;
  EXPECT_EQ(sys.m_n1UpScore, 200);
  EXPECT_EQ(sys.m_nChallengeWorlds, 30);
  EXPECT_EQ(sys.m_strTitle, "T");
  EXPECT_EQ(sys.m_bTestFlowsAlways, 1);  // stored since 113
  EXPECT_EQ(sys.m_bTitleImage, 0);
  EXPECT_EQ(sys.m_b1UpOnClear, 1);
  EXPECT_EQ(sys.m_bMapOnDeath, 0);
  EXPECT_EQ(sys.m_bStoryRetry, 0);
  EXPECT_EQ(sys.m_bOldAutoScroll, 1);
  EXPECT_EQ(sys.m_bOldGiantFlyer, 1);
  EXPECT_EQ(sys.m_bInvincibleEffect, 1);
  EXPECT_EQ(sys.m_bColourAnime, 1);
  EXPECT_EQ(sys.m_nFont, 60);
  EXPECT_EQ(sys.m_nTransR, 0);
  EXPECT_EQ(sys.m_nTransG, 177);
  EXPECT_EQ(sys.m_nTransB, 0);

  // Stock: 1 inserted at 16, then 0 at 14, then 0 at 9; each insertion moves the
  // later flags up, so the first lands at 18 and the second at 15.
  ASSERT_EQ(sys.m_abStock.size(), 25u);
  std::vector<int> expected;
  for (int i = 0; i < 22; ++i) expected.push_back(i % 2);
  // Applying the same three inserts in the same order to a copy of the stored flags reproduces the
  // shifts the reader performs.
  expected.insert(expected.begin() + 16, 1);
  expected.insert(expected.begin() + 14, 0);
  expected.insert(expected.begin() + 9, 0);
  // The index is streamed so a failure points at the first wrong flag.
  for (std::size_t i = 0; i < 25; ++i) EXPECT_EQ(sys.m_abStock[i], expected[i]) << i;
  EXPECT_EQ(sys.m_abStock[18], 1);
  EXPECT_EQ(sys.m_abStock[9], 0);
  // Version 150 stores no reset flags, so all 25 come out 0.
  EXPECT_EQ(sys.m_abStockReset, cFlagList(25, 0));

  std::vector<std::string> terms;
  for (const char* t : DefaultTerms()) terms.push_back(text::Cp932(t));
  // After the upgrades the term list equals the built-in DefaultTerms in CP932, the texts added
  // after version 150 included.
  EXPECT_EQ(sys.m_astrTerms, terms);
  EXPECT_EQ(sys.m_astrSePaths[2], "wave\\cancel.wav");

  ASSERT_EQ(sys.m_listMapMenu.size(), 4u);
  const auto map = Cp932All({"セーブ", "オートセーブ", "もどる", "タイトルへ"});
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(sys.m_listMapMenu[i].m_strText, map[i]);
  EXPECT_EQ(sys.m_listMapMenu[1].m_bEnabled, 1);

  EXPECT_EQ(sys.m_anInfiniteLives, (cIntList{0, 0, 0, 1}));
  EXPECT_EQ(sys.m_anLives, (cIntList{3, 3, 3, 99}));
  EXPECT_EQ(sys.m_abBgmLoop, cFlagList(4, 1));
  // Every ranking setting has columns 3 and 4 off after the upgrade, while column 2 of the first
  // setting stays on.
  for (const cRankingSetting& r : sys.m_listRanking) {
    EXPECT_EQ(r.m_abColumns[3], 0);
    EXPECT_EQ(r.m_abColumns[4], 0);
  }
  EXPECT_EQ(sys.m_listRanking[0].m_abColumns[2], 1);
  for (const cStatusItem& item : sys.m_listStatus) EXPECT_EQ(item.m_bShowNumber, 1);

  ASSERT_EQ(sys.m_listIni.size(), 6u);
  EXPECT_EQ(sys.m_listIni[0].m_strIdent, "Direct3D");
  EXPECT_EQ(sys.m_listIni[0].m_nDefault, 1);
  EXPECT_EQ(sys.m_listIni[1].m_nDefault, 5);
  EXPECT_EQ(sys.m_listIni[3].m_nDefault, 2);
  EXPECT_EQ(sys.m_listIni[5].m_strIdent, "FreeStage");
  EXPECT_EQ(sys.m_listIni[5].m_nKind, 1);
}

TEST(SystemData, Version500FileHasNoStockResetFlags) {
  test::cTestFolder folder;
  cBytes b;
  // The 33 counts the numeric values that follow: 25 int32, three int8 and five int32.
  b.I32(500).I32(33);
  for (int i = 0; i < 25; ++i) b.I32(i == 24 ? 1 : 0);  // fields 1..25; depth 1
  // Three int8 values; the middle one, 20, comes back as m_nTransG.
  b.I8(10).I8(20).I8(30);
  for (int i = 0; i < 5; ++i) b.I32(0);  // fields 29 and 31..34: colour animation 0
  b.I32(1).Text("");
  // Twenty-five stock flags, all 1; no reset flags follow in a version 500 file, so m_abStockReset
  // is filled with 25 zeros.
  b.I32(25);
  for (int i = 0; i < 25; ++i) b.I8(1);
  b.I32(0);                  // status items
  b.I32(4).I32(1).I32(2).I32(3).I32(4);
  // A count of 4, then 1, 0, 1, 0, which come back as m_anInfiniteLives.
  b.I32(4).I32(1).I32(0).I32(1).I32(0);
  b.I32(0);                  // ranking
  b.Append(Texts(std::vector<std::string>(28, "t")));
  b.Append(Texts(std::vector<std::string>(17)));
  b.I32(4).I32(0).I32(0).I32(0).I32(0);
  // The int8 values 0, 1, 0, 1 come back as m_abBgmLoop.
  b.I32(4).I8(0).I8(1).I8(0).I8(1);
  b.I32(0).I32(0).I32(0).I32(0);  // menus and System.ini entries
  test::WriteFile("System.dat", b.Str());
  cSystemData sys;
  std::string error;
  ASSERT_TRUE(record::LoadRecord(sys, "System.dat", &error)) << error;
  EXPECT_EQ(sys.m_abStock, cFlagList(25, 1));
  EXPECT_EQ(sys.m_abStockReset, cFlagList(25, 0));
  EXPECT_EQ(sys.m_nBmpDepth, 1);
  EXPECT_EQ(sys.m_bColourAnime, 0);
  EXPECT_EQ(sys.m_nTransG, 20);
  EXPECT_EQ(sys.m_abBgmLoop, (cFlagList{0, 1, 0, 1}));
  EXPECT_EQ(sys.m_anInfiniteLives, (cIntList{1, 0, 1, 0}));
  // Lists the file left empty are completed with the built-in entries.
  EXPECT_EQ(sys.m_listStatus.size(), 5u);
  EXPECT_EQ(sys.m_listRanking.size(), 4u);
  EXPECT_EQ(sys.m_listIni.size(), 6u);
  EXPECT_EQ(sys.m_listTitleMenu[6].m_strText, text::Cp932("しゅうりょう"));
}

TEST(SystemData, BuiltInDefaults) {
  cSystemData sys;
  // Index 18 is 0 here, while the version 150 upgrade puts a 1 there, so that 1 comes from the
  // upgrade and not from the defaults.
  EXPECT_EQ(sys.m_abStock[18], 0);
  EXPECT_EQ(sys.m_abStock[16], 1);
  EXPECT_EQ(sys.m_abStockReset[11], 1);
  EXPECT_STREQ(FontName(sys.m_nFont), "ＭＳ Ｐゴシック");
  EXPECT_EQ(FontNames().size(), 122u);
  EXPECT_EQ(sys.m_listOptionMenu[0].m_strText, "BGM");
  EXPECT_EQ(sys.m_listOptionMenu[5].m_strText, "");
  EXPECT_EQ(sys.m_listStatus[4].m_strLabel, text::Cp932("人"));
  EXPECT_EQ(sys.m_listRanking[3].m_bOn, 0);
  EXPECT_EQ(sys.m_listIni[3].m_strIdent, "VSync");
  EXPECT_EQ(sys.m_listIni[3].m_nDefault, 2);
  EXPECT_EQ(sys.m_anLives, (cIntList{5, 5, 5, 99}));
}

TEST(SystemData, RoundTripIsFieldByFieldAndByteIdentical) {
  test::cTestFolder folder;
  // Changes are spread over several members so that a field written or read in the wrong place
  // shows in the dump comparison.
  cSystemData sys;
  sys.m_strTitle = text::Cp932("ミルネスタの冒険");
  sys.m_nTransB = 255;
  sys.m_abStockReset[3] = 1;
  sys.m_listRanking[1].m_abColumns[4] = 0;
  sys.m_astrSePaths[16] = "wave\\rank.wav";
  sys.m_listIni[5].m_strDefaultText = "stage1";
  sys.m_bColourAnime = 1;
  ASSERT_TRUE(record::SaveRecord(sys, "System.dat"));
  cSystemData back;
  back.ApplyDefaults();
  std::string error;
  ASSERT_TRUE(record::LoadRecord(back, "System.dat", &error)) << error;
  std::string where;
  // where is streamed on failure to point at the first difference.
  EXPECT_TRUE(test::DumpEqual(sys.Dump(), back.Dump(), where)) << where;
  std::string again;
  // Writing the loaded copy again must give exactly the saved bytes.
  ASSERT_TRUE(record::RecordFileBytes(back, again, &error));
  EXPECT_EQ(again, test::ReadFile("System.dat"));
}

TEST(SystemData, CorruptFileIsRefusedAndTheFallbackRuns) {
  test::cTestFolder folder;
  std::filesystem::create_directories("data");
  std::filesystem::create_directories("default");
  // The stock count claims far more flags than the file holds.
  cBytes bad;
  // Three int32 take 12 bytes, so the huge stock count sits at byte offset 12, which the error
  // must name.
  bad.I32(513).I32(0).I32(0).I32(0x7FFFFFFF);
  test::WriteFile("data/System.dat", bad.Str());
  cSystemData probe;
  std::string error;
  // The path uses a backslash, yet the offset in the error shows the file was opened and read.
  EXPECT_FALSE(record::LoadRecord(probe, "data\\System.dat", &error));
  EXPECT_NE(error.find("byte offset 12"), std::string::npos) << error;

  cSystemData factory;
  factory.m_strTitle = "factory";
  ASSERT_TRUE(record::SaveRecord(factory, kDefaultSystemDataPath));
  cSystemData sys;
  record::cLoadWarnings warnings;
  // The corrupt data copy is refused, and the default copy is read instead and copied over the
  // data copy.
  ASSERT_TRUE(LoadSystemData(sys, warnings));
  EXPECT_EQ(sys.m_strTitle, "factory");
  EXPECT_EQ(test::ReadFile("data/System.dat"), test::ReadFile("default/System.dat"));

  // Neither copy readable: the built-in defaults, written back.
  test::WriteFile("default/System.dat", bad.Str());
  test::WriteFile("data/System.dat", bad.Str());
  ASSERT_TRUE(LoadSystemData(sys, warnings));
  // LoadSystemData still succeeds; the empty title shows the factory title is gone and the
  // built-in values were used.
  EXPECT_EQ(sys.m_strTitle, "");
  cSystemData written;
  ASSERT_TRUE(record::LoadRecord(written, kSystemDataPath));
  // The data file written after the double failure holds the seven built-in title menu items.
  EXPECT_EQ(written.m_listTitleMenu.size(), 7u);
}

}  // namespace
}  // namespace mn::model
