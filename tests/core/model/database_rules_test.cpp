// Editing rules of the database records: effect type changes, the name that follows
// the file name, and the stored form of a chosen file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "model/database/database_forms.h"
#include "model/database/effect_param_desc.h"
#include "model/database/file_entries.h"
#include "model/database/anime.h"
#include "model/database/sword_type.h"
#include "model/database/path_rules.h"
#include "record/version.h"
#include "support/test_folder.h"
#include "text/cp932.h"

namespace mn::model {
namespace {

TEST(EffectTypes, ChangingTheTypeResetsParametersToItsDefaults) {
  cCharaEffect effect;  // type 1
  effect.m_anParam[0] = 77;
  EXPECT_TRUE(ChangeCharaEffectType(effect, 4, 1));
  EXPECT_EQ(effect.m_nType, 4);
  const std::int32_t expected[] = {5, 0, 32, 2, 2};
  for (int i = 0; i < kEffectParamCount; ++i) EXPECT_EQ(effect.m_anParam[i], expected[i]) << i;

  // Showing a record again with its own type keeps the stored values.
  effect.m_anParam[1] = 9;
  EXPECT_FALSE(ChangeCharaEffectType(effect, 4, 4));
  EXPECT_EQ(effect.m_anParam[1], 9);

  cScrEffect screen;
  EXPECT_TRUE(ChangeScrEffectType(screen, 12, 1));
  EXPECT_EQ(screen.m_anParam[1], 1500);
  EXPECT_EQ(screen.m_anParam[2], 5);
}

TEST(EffectTypes, TablesCoverEveryTypeAndUnusedParametersAreMarked) {
  EXPECT_EQ(CharaEffectTypes().size(), 17u);
  EXPECT_EQ(ScrEffectTypes().size(), 14u);
  EXPECT_STREQ(CharaEffectType(16).m_szName, "ぼかし");
  EXPECT_STREQ(ScrEffectType(13).m_szName, "モザイク");
  // Type 6 of the character effects uses two parameters.
  const cEffectTypeDesc& blink = CharaEffectType(6);
  EXPECT_TRUE(blink.m_aParams[1].Used());
  EXPECT_FALSE(blink.m_aParams[2].Used());
  EXPECT_EQ(blink.m_aParams[1].m_nDefault, 2);
  // A damaged type number reads the empty type, never past the table.
  EXPECT_STREQ(CharaEffectType(17).m_szName, "");
  EXPECT_STREQ(ScrEffectType(-1).m_szName, "");
  for (const cEffectTypeDesc& type : CharaEffectTypes().subspan(1)) {
    SCOPED_TRACE(type.m_szName);
    EXPECT_EQ(std::string(type.m_szNote).find("Direct3D有効時："), 0u);
    for (const cEffectParamDesc& p : type.m_aParams)
      if (p.Used()) {
        EXPECT_LE(p.m_nMin, p.m_nDefault);
        EXPECT_LE(p.m_nDefault, p.m_nMax);
      }
  }
}

TEST(PathRules, NameFollowsTheFileName) {
  struct cCase {
    std::string m_path;
    bool m_bChanged;
    std::string m_name;
  };
  // "表" is 0x95 0x5C in CP932: its trail byte is no separator.
  const std::string table = text::Cp932("表");
  const cCase cases[] = {
      {"bgm\\stage1.mid", true, "stage1"},
      {"bgm\\a.b.ogg", true, "a.b"},
      {"bgm\\noext", false, "old"},
      {"dir.x\\noext", false, "old"},
      {"bmp\\" + table + ".bmp", true, table},
      {"wave\\" + table + "x.wav", true, table + "x"},
      {"plain.wav", true, "plain"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_path);
    std::string name = "old";
    EXPECT_EQ(NameFromFileName(c.m_path, name), c.m_bChanged);
    EXPECT_EQ(name, c.m_name);
  }
}

TEST(PathRules, ChosenFilesAreStoredRelativeToTheProject) {
  test::cTestFolder folder;
  const std::filesystem::path root = std::filesystem::current_path();
  std::string stored;
  ASSERT_TRUE(ChosenPathToStored(root / "bgm" / "stage1.mid", root, stored));
  EXPECT_EQ(stored, "bgm\\stage1.mid");
  ASSERT_TRUE(ChosenPathToStored("wave/a.wav", root, stored));
  EXPECT_EQ(stored, "wave\\a.wav");
  ASSERT_TRUE(ChosenPathToStored("/elsewhere/b.wav", root, stored));
  EXPECT_EQ(stored, "/elsewhere/b.wav");
}

TEST(DatabaseForms, ListTexts) {
  cSwordPos pos;
  pos.m_nDirection = 2;
  pos.m_nOffsetX = -20;
  pos.m_nOffsetY = 8;
  pos.m_nWidth = 16;
  pos.m_nHeight = 24;
  pos.m_nTime = 3;
  EXPECT_EQ(SwordPosListText(pos), "上(-20,8) 横16 縦24 時間3");
  pos.m_nDirection = 9;  // a damaged direction shows no name rather than reading past the table
  EXPECT_EQ(SwordPosListText(pos).substr(0, 8), "(-20,8) ");
  EXPECT_EQ(FrameListText(12, 5), "12-5");
}

}  // namespace
}  // namespace mn::model
