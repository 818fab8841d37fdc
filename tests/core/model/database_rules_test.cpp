// Editing rules of the database records: effect type changes, the name that follows
// the file name, and the stored form of a chosen file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "model/database/anime_preview.h"
#include "model/database/database_field_rules.h"
#include "model/database/database_forms.h"
#include "model/database/effect_param_desc.h"
#include "model/database/file_entries.h"
#include "model/database/anime.h"
#include "model/database/sword_type.h"
#include "model/entries/entry_base.h"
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
  EXPECT_EQ(FrameListText(3, 1, true), "実行 3-1");
}

// A database record with its form: the user sets a member, the rules follow as the form
// builder asks them.
template <class R>
struct cDatabaseForm {
  cGameDatabase m_db;
  R m_record;
  std::span<const cFieldDesc> m_fields;
  cDatabaseFieldRules m_rules{m_db};
  explicit cDatabaseForm(std::span<const cFieldDesc> fields) : m_fields(fields) {}
  record::cFormValues Values() { return record::cFormValues(m_fields, m_record); }
  const cFieldDesc& Field(const char* key) {
    for (const cFieldDesc& f : m_fields)
      if (f.m_szKey && std::string(f.m_szKey) == key) return f;
    ADD_FAILURE() << "no field " << key;
    return m_fields.front();
  }
  void Set(const char* key, std::int64_t value) {
    const record::cFieldRef ref = Values().Ref(key);
    const std::int64_t previous = ref.Int();
    ref.SetInt(value);
    m_rules.Changed(Field(key), previous, Values());
  }
  void SetText(const char* key, const std::string& text) {
    *Values().Ref(key).m_pText = text;
    m_rules.Changed(Field(key), 0, Values());
  }
  record::cFieldState State(const char* key) { return m_rules.State(Field(key), Values()); }
};

TEST(DatabaseRules, EffectTypeChangeBringsDefaultsAndReselectionKeepsValues) {
  cDatabaseForm<cCharaEffect> form(TypedEffectForm());
  form.m_record.m_anParam[0] = 77;  // a type-1 record with its own values
  form.Set("m_nType", 4);
  EXPECT_EQ(std::vector<std::int32_t>(form.m_record.m_anParam, form.m_record.m_anParam + 5),
            (std::vector<std::int32_t>{5, 0, 32, 2, 2}));
  form.m_record.m_anParam[1] = 9;
  form.Set("m_nType", 4);  // the same type chosen again
  EXPECT_EQ(form.m_record.m_anParam[1], 9);

  const record::cFieldState roughness = form.State("m_anParam[4]");
  EXPECT_EQ(roughness.m_strLabel, "波の粗さ(dot)");
  EXPECT_EQ(roughness.m_nMin, 1);
  EXPECT_EQ(roughness.m_nMax, 4);
  EXPECT_TRUE(roughness.m_bEnabled);
  form.Set("m_nType", 6);  // "点滅": two parameters, the others disabled and unlabelled
  EXPECT_FALSE(form.State("m_anParam[2]").m_bEnabled);
  EXPECT_EQ(form.State("m_anParam[2]").m_strLabel, "");
  EXPECT_EQ(form.State("m_anParam[1]").m_strLabel, "点滅間隔(1/60s)");
  EXPECT_FALSE(ShowsColourSwatch(form.m_record));
  form.Set("m_nType", kCharaEffectColour);
  EXPECT_TRUE(ShowsColourSwatch(form.m_record));
  EXPECT_EQ(form.m_record.m_anParam[3], 16);

  const record::cFieldState types = form.State("m_nType");
  EXPECT_EQ(types.m_options.size(), 16u);
  EXPECT_EQ(types.m_options.front(), "破裂");
  EXPECT_EQ(types.m_nMin, 1);

  cDatabaseForm<cScrEffect> screen(TypedEffectForm());
  EXPECT_EQ(screen.State("m_nType").m_options.size(), 13u);
  screen.Set("m_nType", 1);  // the type it had: nothing is reset
  EXPECT_EQ(screen.m_record.m_anParam[3], 0);
  screen.Set("m_nType", 12);
  EXPECT_EQ(screen.m_record.m_anParam[1], 1500);
  EXPECT_EQ(screen.State("m_anParam[3]").m_nMin, -320);
  EXPECT_FALSE(ShowsColourSwatch(screen.m_record));  // type 13 of the screen effects is no colour
  screen.Set("m_nType", 13);
  EXPECT_FALSE(ShowsColourSwatch(screen.m_record));
}

TEST(DatabaseRules, NameFollowsThePathWhileTheFlagIsOn) {
  const std::string table = text::Cp932("表");  // trail byte 0x5C
  cDatabaseForm<cBgm> form(BgmForm());
  form.m_record.m_strName = "mine";
  form.SetText("m_strPath", "bgm\\stage1.mid");
  EXPECT_EQ(form.m_record.m_strName, "mine");  // off: the name is the user's
  EXPECT_TRUE(form.State("m_strName").m_bEnabled);
  form.Set("m_bSameAsFileName", 1);  // switching it on takes the file name at once
  EXPECT_EQ(form.m_record.m_strName, "stage1");
  EXPECT_FALSE(form.State("m_strName").m_bEnabled);
  form.SetText("m_strPath", "bgm\\noext");
  EXPECT_EQ(form.m_record.m_strName, "stage1");
  form.SetText("m_strPath", "bgm\\" + table + ".ogg");
  EXPECT_EQ(form.m_record.m_strName, table);

  // A sword type follows its first bitmap, the left-facing one.
  cDatabaseForm<cSwordType> sword(SwordTypeForm());
  sword.Set("m_bSameAsFileName", 1);
  sword.SetText("m_strBmpRight", "bmp\\sword\\right.bmp");
  EXPECT_EQ(sword.m_record.m_strName, "");
  sword.SetText("m_strBmpLeft", "bmp\\sword\\left.bmp");
  EXPECT_EQ(sword.m_record.m_strName, "left");
}

TEST(DatabaseRules, SampleRangesFollowTheSampleKind) {
  cDatabaseForm<cAnimeSet> form(AnimeSetForm());
  form.m_db.m_listCharaExcBmp.resize(3);  // rows 1 and 2 usable
  // The set's sample controls edit its standing pattern.
  form.Set("m_nSampleKind", kGraphicExc);
  EXPECT_EQ(form.m_record.m_listPatterns[kPatternStand].m_nSampleKind, kGraphicExc);
  const struct {
    int m_nKind, m_nNoMax, m_nStartMax;
    bool m_bStart, m_bList;
  } cases[] = {
      {kGraphicChara, 119, 19, true, true},
      {kGraphicExc, 2, 239, true, false},
      {kGraphicBlock, 119, 0, false, true},
      {kGraphicShot, 119, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_nKind);
    form.Set("m_nSampleKind", c.m_nKind);
    const record::cFieldState number = form.State("m_nSampleNo");
    const record::cFieldState start = form.State("m_nSampleStart");
    EXPECT_EQ(number.m_nMin, 1);
    EXPECT_EQ(number.m_nMax, c.m_nNoMax);
    EXPECT_EQ(number.m_bSideButton, c.m_bList);
    EXPECT_EQ(start.m_bEnabled, c.m_bStart);
    if (c.m_bStart) {
      EXPECT_EQ(start.m_nMax, c.m_nStartMax);
    }
  }
  // Without a usable exclusive bitmap there is no number to choose.
  form.m_db.m_listCharaExcBmp.resize(1);
  form.Set("m_nSampleKind", kGraphicExc);
  EXPECT_FALSE(form.State("m_nSampleNo").m_bEnabled);
}

TEST(AnimePreview, StepsLastTheirTimesTimesSixTicksThenLoop) {
  cAnime anime;
  anime.m_listFrames.clear();
  for (auto [cell, time] : {std::pair{4, 1}, {5, 2}, {6, 3}}) {
    cAnimeFrame frame;
    frame.m_nCell = cell;
    frame.m_nTime = time;
    anime.m_listFrames.push_back(frame);
  }
  cAnimePreview preview;
  preview.Rebuild(anime.m_listFrames);
  ASSERT_EQ(preview.Steps().size(), 4u);
  EXPECT_EQ(preview.Steps()[2].m_nDuration, 18);
  EXPECT_TRUE(preview.Steps()[3].m_bLoop);
  std::vector<int> cells;  // the cell shown after each of 40 ticks
  for (int tick = 0; tick < 40; ++tick) {
    preview.Tick();
    cells.push_back(preview.CurrentCell());
  }
  auto shownAfter = [&](int ticks) { return cells[static_cast<std::size_t>(ticks - 1)]; };
  EXPECT_EQ(shownAfter(5), 4);
  EXPECT_EQ(shownAfter(6), 5);
  EXPECT_EQ(shownAfter(17), 5);
  EXPECT_EQ(shownAfter(18), 6);
  EXPECT_EQ(shownAfter(35), 6);
  EXPECT_EQ(shownAfter(36), 4);  // the loop mark brings the first frame back
  EXPECT_EQ(shownAfter(40), 4);

  // A rebuild after an edit goes on with the step shown; one that removed it starts over.
  preview.Tick();
  preview.Tick();  // 42 ticks: the second frame
  anime.m_listFrames[1].m_nCell = 9;
  preview.Rebuild(anime.m_listFrames);
  EXPECT_EQ(preview.CurrentCell(), 9);
  anime.m_listFrames.resize(1);
  preview.Rebuild(anime.m_listFrames);
  EXPECT_EQ(preview.CurrentStep(), 0);
  EXPECT_EQ(preview.TickCount(), 0);

  anime.m_listFrames.clear();  // nothing to show: the preview stands still
  preview.Rebuild(anime.m_listFrames);
  preview.Tick();
  EXPECT_EQ(preview.CurrentCell(), 0);
}

TEST(AnimePreview, CellsAddTheStartAndTheFlyingOffsetAndPatternsShareTheSample) {
  cAnimeSet set;
  set.m_nFlyOffset = 10;
  cAnime& stand = set.m_listPatterns[kPatternStand];
  stand.m_nSampleStart = 2;
  stand.m_nSampleNo = 7;
  stand.m_nSampleKind = kGraphicExc;
  EXPECT_EQ(PreviewCell(stand, 3, &set, kPatternStand), 5);
  EXPECT_EQ(PreviewCell(stand, 3, &set, kPatternStandMove), 5);
  EXPECT_EQ(PreviewCell(stand, 3, &set, kPatternFly), 15);
  EXPECT_EQ(PreviewCell(stand, 3, &set, kPatternFlyMove), 15);
  EXPECT_EQ(PreviewCell(stand, 3), 5);  // an animation of its own has no set

  EXPECT_TRUE(CopyStandSample(set, kPatternFly));
  const cAnime& fly = set.m_listPatterns[kPatternFly];
  EXPECT_EQ(fly.m_nSampleNo, 7);
  EXPECT_EQ(fly.m_nSampleKind, kGraphicExc);
  EXPECT_EQ(fly.m_nSampleStart, 2);
  EXPECT_EQ(fly.m_strName, text::Cp932("飛行"));  // only the sample fields
  EXPECT_FALSE(CopyStandSample(set, kPatternFly));  // already the same
  EXPECT_FALSE(CopyStandSample(set, 4));
}

}  // namespace
}  // namespace mn::model
