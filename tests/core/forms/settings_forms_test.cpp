// The settings windows' tables and rules without a window: the project options' check
// boxes and default palettes, the rows of the system data's lists following their own
// controllers, the stage settings' dependent controls and texts, the background
// editor, and what the stage settings store.
#include <gtest/gtest.h>

#include <cstring>

#include "flow/flow_field_rules.h"
#include "model/options/project_option.h"
#include "model/options/project_option_forms.h"
#include "model/system/system_data.h"
#include "model/system/system_forms.h"
#include "record/field_rules.h"
#include "stage/stage_document.h"
#include "stage/stage_settings_pages.h"
#include "stage/stage_settings_rules.h"
#include "stage/stage_settings_work.h"
#include "stage/undo_history.h"
#include "text/cp932.h"

namespace mn {
namespace {

using record::cFieldDesc;
using record::cFormValues;

// The field with key (in sub-record, when given) of a table.
const cFieldDesc& Field(std::span<const cFieldDesc> fields, const char* key, const char* subRecord = nullptr) {
  // Returns the first field whose key matches. When subRecord is given, the field's m_szRecord
  // must match it too, and fields without a record are passed over.
  for (const cFieldDesc& f : fields)
    if (f.m_szKey && std::strcmp(f.m_szKey, key) == 0 &&
        (!subRecord || (f.m_szRecord && std::strcmp(f.m_szRecord, subRecord) == 0)))
      return f;
  // On a miss the failure is recorded without stopping the test, and the first field is returned
  // so the caller can carry on.
  ADD_FAILURE() << "no field " << key;
  return fields.front();
}

// Finds a page by its exact title, with the same record-and-continue fallback as Field.
std::span<const cFieldDesc> PageOf(std::span<const record::cFormPage> pages, const char* title) {
  for (const record::cFormPage& page : pages)
    if (std::strcmp(page.m_szTitle, title) == 0) return page.m_fields;
  ADD_FAILURE() << "no page " << title;
  return pages.front().m_fields;
}

TEST(ProjectOptionForm, EachCheckBoxBindsItsFlagOfItsVector) {
  struct cCase {
    // Box index and the situation, kind and flag indices it must map to.
    int m_nBox, m_nSituation, m_nKind, m_nFlag;
  };
  // The first and last box of each of the nine vectors, in the page's order.
  const cCase cases[] = {
      {0, 0, 0, 0},     {10, 0, 0, 10},   {11, 1, 0, 0},    {21, 1, 0, 10},   {22, 2, 0, 0},    {32, 2, 0, 10},
      {33, 0, 1, 0},    {69, 0, 1, 36},   {70, 1, 1, 0},    {106, 1, 1, 36},  {107, 2, 1, 0},   {143, 2, 1, 36},
      {144, 0, 2, 0},   {156, 0, 2, 12},  {157, 1, 2, 0},   {169, 1, 2, 12},  {170, 2, 2, 0},   {182, 2, 2, 12},
  };
  // From the table, kind 0 has 11 flags per situation, kind 1 has 37 and kind 2 has 13. So box 69
  // is 33 + 36, giving situation 0, kind 1, flag 36, and box 70 starts situation 1 at flag 0.
  const std::span<const cFieldDesc> page = PageOf(model::ProjectOptionPages(), "継承のデフォルト");
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_nBox);
    // Starting at -1 makes a slot function that leaves an output unwritten fail the comparisons
    // below.
    int situation = -1, kind = -1, flag = -1;
    ASSERT_TRUE(model::DefInheritSlot(c.m_nBox, situation, kind, flag));
    EXPECT_EQ(situation, c.m_nSituation);
    EXPECT_EQ(kind, c.m_nKind);
    EXPECT_EQ(flag, c.m_nFlag);
    // Ticking the box sets that flag and no other.
    model::cProjectOption options;
    const std::string key = "m_abbDefInherit[" + std::to_string(c.m_nBox) + "]";
    const cFieldDesc& box = Field(page, key.c_str());
    EXPECT_EQ(box.m_eKind, record::eFieldKind::Check);
    // The flag is flipped from whatever the default is, so the test holds for a 0 or a 1 default.
    const std::int8_t before = options.DefInherit(situation, kind)[static_cast<std::size_t>(flag)];
    record::FindField(options, box).SetInt(1 - before);
    model::cProjectOption expected;
    expected.DefInherit(situation, kind)[static_cast<std::size_t>(flag)] = static_cast<std::int8_t>(1 - before);
    // All nine vectors are compared with a copy changed in the same slot only, so a box writing a
    // neighbouring flag or vector fails.
    for (int s = 0; s < 3; ++s)
      for (int k = 0; k < 3; ++k) EXPECT_EQ(options.DefInherit(s, k), expected.DefInherit(s, k)) << s << k;
  }
  int ignored = 0;
  // There are 183 boxes (0 to 182), so 183 and -1 have no slot.
  EXPECT_FALSE(model::DefInheritSlot(183, ignored, ignored, ignored));
  EXPECT_FALSE(model::DefInheritSlot(-1, ignored, ignored, ignored));
}

TEST(ProjectOptionForm, TheCountCheckRefusesAShortVectorOrAMissingBox) {
  const std::span<const cFieldDesc> page = PageOf(model::ProjectOptionPages(), "継承のデフォルト");
  model::cProjectOption options;
  EXPECT_TRUE(model::DefInheritChecksMatch(page, options));
  model::cProjectOption damaged;
  // Shortening this vector to 36 removes flag 36, which box 106 binds, so the count check must
  // refuse the options.
  damaged.DefInherit(model::kSituationCommonPlace, model::kKindChara).resize(36);
  EXPECT_FALSE(model::DefInheritChecksMatch(page, damaged));
  EXPECT_FALSE(record::FindField(damaged, Field(page, "m_abbDefInherit[106]")));  // its box binds nothing
  // Dropping the last box leaves one box too few.
  const std::vector<cFieldDesc> shorter(page.begin(), page.end() - 1);
  EXPECT_FALSE(model::DefInheritChecksMatch(shorter, options));
  // Renaming the last box keeps the count but leaves box 182 missing and box 0 twice, which the
  // check must also refuse.
  std::vector<cFieldDesc> twice(page.begin(), page.end());
  twice.back().m_szKey = "m_abbDefInherit[0]";
  EXPECT_FALSE(model::DefInheritChecksMatch(twice, options));
}

TEST(ProjectOptionForm, StagePlacingOffersNoParentOrTheStagePalette) {
  const std::span<const cFieldDesc> page = PageOf(model::ProjectOptionPages(), "継承のデフォルト");
  model::cProjectOption options;
  const cFieldDesc& place = Field(page, "m_nDefPaletteStagePlace[1]");
  const record::cFieldRef ref = record::FindField(options, place);
  ASSERT_TRUE(ref);
  // The reference points at element 1 of the array itself, so writes through it land in the
  // options.
  EXPECT_EQ(ref.m_pNumber, &options.m_nDefPaletteStagePlace[1]);
  EXPECT_EQ(record::CheckFieldBinding(place, ref), "");
  const record::cFieldState state = record::PlainRules().State(place, cFormValues(page, options));
  EXPECT_EQ(state.m_options, (std::vector<std::string>{"継承しない", "ステージパレット"}));
  EXPECT_EQ(state.m_nMin, 0);
  // The range reaches 2 while two option texts are given.
  EXPECT_EQ(state.m_nMax, 2);
  cFieldDesc uneven = place;
  // Cutting the option texts to one must make the binding check report a mismatch, so the number
  // of texts is part of the check.
  uneven.m_options = uneven.m_options.first(1);
  EXPECT_NE(record::CheckFieldBinding(uneven, ref), "");
  // The game program's path is edited only while it is not found automatically.
  const std::span<const cFieldDesc> general = PageOf(model::ProjectOptionPages(), "全般");
  // The path field is enabled only while m_bAutoGameExe is 0.
  options.m_bAutoGameExe = 1;
  EXPECT_FALSE(record::PlainRules().State(Field(general, "m_strGameExe"), cFormValues(general, options)).m_bEnabled);
  options.m_bAutoGameExe = 0;
  EXPECT_TRUE(record::PlainRules().State(Field(general, "m_strGameExe"), cFormValues(general, options)).m_bEnabled);
}

TEST(SystemForm, ListRowsFollowTheirOwnControllers) {
  model::cSystemData system;
  // Defaults are applied first so the lists have the rows the keys below index.
  system.ApplyDefaults();
  flow::cListTextContext names;
  // Rules built over an empty name context.
  const flow::cFlowFieldRules rules(names, {}, 0);
  const std::span<const cFieldDesc> modes = PageOf(model::SystemPages(), "2");
  auto enabled = [&](std::span<const cFieldDesc> page, const char* key, const char* row) {
    return rules.State(Field(page, key, row), cFormValues(page, system)).m_bEnabled;
  };
  // Turning off ranking row 1 disables both of its columns while row 0 stays enabled, so each row
  // follows its own m_bOn and not the first row's.
  system.m_listRanking[1].m_bOn = 0;
  EXPECT_TRUE(enabled(modes, "m_abColumns[4]", "m_listRanking[0]"));
  EXPECT_FALSE(enabled(modes, "m_abColumns[0]", "m_listRanking[1]"));
  EXPECT_FALSE(enabled(modes, "m_abColumns[4]", "m_listRanking[1]"));
  // Element 2 of the lives is disabled only while element 2 of m_anInfiniteLives is set.
  system.m_anInfiniteLives[2] = 0;
  EXPECT_TRUE(enabled(modes, "m_anLives[2]", nullptr));
  system.m_anInfiniteLives[2] = 1;
  EXPECT_FALSE(enabled(modes, "m_anLives[2]", nullptr));

  const std::span<const cFieldDesc> ini = PageOf(model::SystemPages(), "6");
  // Row 0 offers a numeric default and row 5 a text default, each with the other control disabled.
  EXPECT_TRUE(enabled(ini, "m_nDefault", "m_listIni[0]"));
  EXPECT_FALSE(enabled(ini, "m_strDefaultText", "m_listIni[0]"));
  EXPECT_FALSE(enabled(ini, "m_nDefault", "m_listIni[5]"));  // "FreeStage" holds a text
  EXPECT_TRUE(enabled(ini, "m_strDefaultText", "m_listIni[5]"));

  // Elements of the value lists reach the list itself.
  const std::span<const cFieldDesc> third = PageOf(model::SystemPages(), "3");
  // Writing through the element's reference must change the system data's own array element.
  record::FindField(system, Field(third, "m_abStock[24]")).SetInt(1);
  EXPECT_EQ(system.m_abStock[24], 1);
  *record::FindField(system, Field(third, "m_astrSePaths[16]")).m_pText = "wave\\x.wav";
  EXPECT_EQ(system.m_astrSePaths[16], "wave\\x.wav");
  // A field keyed by m_strText inside row 5 of m_listOptionMenu resolves to that row's member, and
  // its input is limited to 8 bytes.
  const cFieldDesc& menu = Field(PageOf(model::SystemPages(), "4"), "m_strText", "m_listOptionMenu[5]");
  EXPECT_EQ(record::FindField(system, menu).m_pText, &system.m_listOptionMenu[5].m_strText);
  EXPECT_EQ(menu.m_nMaxBytes, 8);
}

// The stage settings' first page over a working copy, with an estimator that counts.
struct cSettingsForm {
  flow::cListTextContext m_names;
  // Counts calls to the estimator, so the tests can tell when a size is measured again.
  int m_nMeasures = 0;
  stage::cSizeEstimate m_estimate;
  // The estimator ignores its four arguments and returns whatever m_estimate holds at the call, so
  // tests set it before asking for a state.
  stage::cStageSettingsRules m_rules{m_names, [this](int, int, int, int) {
                                       ++m_nMeasures;
                                       return m_estimate;
                                     }};
  stage::cStageSettingsWork m_work;
  // The page is looked up once when the struct is built.
  std::span<const cFieldDesc> m_page = PageOf(stage::StageSettingsPages(), "基本設定");
  // Every state is computed from fresh values of the page over m_work, so changes to m_work show
  // at the next call.
  record::cFieldState State(const char* key) { return m_rules.State(Field(m_page, key), cFormValues(m_page, m_work)); }
};

TEST(StageSettingsForm, DependentControlsFollowTheirBoxes) {
  cSettingsForm form;
  struct cCase {
    const char* m_szController;
    std::vector<const char*> m_keys;
    bool m_bEnabledWhenSet;
  };
  // Each controller, its dependent keys and whether they are enabled when it is 1. The
  // hidden-width keys are labels rather than members. The ranking fields are enabled only while
  // m_bClearNoWait is 0.
  const cCase cases[] = {
      {"m_bScrollMinX", {"m_nScrollMinX", "hiddenLeft"}, true},
      {"m_bScrollMaxX", {"m_nScrollMaxX", "hiddenRight"}, true},
      {"m_bScrollMinY", {"m_nScrollMinY", "hiddenTop"}, true},
      {"m_bScrollMaxY", {"m_nScrollMaxY", "hiddenBottom"}, true},
      {"m_bTimeLimit", {"m_nTimeLimit", "m_nWarningTime"}, true},
      {"m_bClearNoWait", {"m_anRanking[0]", "m_anRanking[4]"}, false},
  };
  for (const cCase& c : cases)
    for (int value : {0, 1}) {
      // The controller is written through its field binding, the same path a ticked box takes.
      record::FindField(form.m_work, Field(form.m_page, c.m_szController)).SetInt(value);
      for (const char* key : c.m_keys)
        EXPECT_EQ(form.State(key).m_bEnabled, (value == 1) == c.m_bEnabledWhenSet) << c.m_szController << " " << key;
    }
}

TEST(StageSettingsForm, HiddenWidthsAndTheMemoryEstimateFollowTheEnteredSize) {
  cSettingsForm form;
  // With a width of 40, a right limit of 39 reaches the last column, so no width hides on the
  // right.
  form.m_work.m_nNewWidth = 40;
  form.m_work.m_nScrollMinX = 5;
  form.m_work.m_nScrollMaxX = 39;
  EXPECT_EQ(form.State("hiddenLeft").m_strLabel, "隠れる幅 5(bl)");
  EXPECT_EQ(form.State("hiddenRight").m_strLabel, "隠れる幅 0(bl)");
  form.m_work.m_nNewWidth = 10;  // applied as 20: the left limit shows clamped to 0
  EXPECT_EQ(form.State("hiddenLeft").m_strLabel, "隠れる幅 0(bl)");

  form.m_work.m_nUndoLevels = 3;
  // The labels right-align 4096 bytes as 4 KB and 10240 bytes as 10 KB, each line ending in CRLF.
  form.m_estimate.m_nNeeded = 4096;
  form.m_estimate.m_nLimit = 10240;
  form.m_estimate.m_nPossibleLevels = 1;
  EXPECT_EQ(form.State("memoryEstimate").m_strLabel, "        4 KB\r\n       10 KB\r\n");
  // The warning shows the requested undo count against the possible one, and is empty once the
  // possible count of 3 reaches the requested 3.
  EXPECT_EQ(form.State("undoWarning").m_strLabel, "※元に戻せる回数 3 → 1");
  // The estimate label and the warning share one measurement, so results are cached for a size.
  EXPECT_EQ(form.m_nMeasures, 1);  // measured once for one size
  form.m_work.m_nNewHeight = 30;
  form.m_estimate.m_nPossibleLevels = 3;
  EXPECT_EQ(form.State("undoWarning").m_strLabel, "");
  EXPECT_EQ(form.m_nMeasures, 2);
  // Invalidate forces a new measurement even though the size is unchanged.
  form.m_rules.Invalidate();
  form.State("memoryEstimate");
  EXPECT_EQ(form.m_nMeasures, 3);
}

TEST(StageSettingsForm, TheEstimateLeavesTheUndoHistoryAndSaysWhatTheChangeRemoves) {
  stage::cStage s;
  s.m_nUndoLevels = 2;
  // The history is built with a size callback before SetupUndoHistory.
  stage::cUndoHistory history([] { return 1e12; });
  history.SetupUndoHistory(s);
  history.RecordUndoStep(s, stage::kUndoAllLayers);
  // The estimator is called directly with a new size of 100 by 50; it must leave the recorded step
  // in the history.
  const stage::cSizeEstimate estimate = stage::SettingsEstimator(s, history)(100, 50, 0, 0);
  EXPECT_EQ(history.UndoCount(), 1);
  // With two undo levels, the needed memory is two snapshots of the new size.
  EXPECT_EQ(estimate.m_nNeeded, 2 * stage::SnapshotBytes(100, 50));
  EXPECT_TRUE(estimate.m_bUndoable);

  // The page's text follows the entered size and its direction.
  cSettingsForm form;
  form.m_estimate.m_bChanges = true;
  form.m_estimate.m_bUndoable = true;
  form.m_estimate.m_loss.m_nBlocks = 3;
  EXPECT_EQ(form.State("sizeChange").m_strLabel, "削除される配置データ：ブロック 3・キャラ 0・アイテム 0");
  // Changing the direction alone leads to a second measurement, which the count below confirms.
  form.m_work.m_nWidthDirection = 1;
  form.m_estimate.m_loss.m_nBlocks = 0;
  // When nothing is lost, the label gives a single wording instead of the three zero counts.
  EXPECT_EQ(form.State("sizeChange").m_strLabel, "削除される配置データ：なし");
  EXPECT_EQ(form.m_nMeasures, 2);
}

TEST(StageSettingsForm, ColourOrImageInTheBackgroundEditor) {
  stage::cStageBackground background;
  const std::span<const cFieldDesc> form = stage::BackgroundForm();
  auto enabled = [&](const char* key) {
    return record::PlainRules().State(Field(form, key), cFormValues(form, background)).m_bEnabled;
  };
  const char* imageKeys[] = {"m_strPath", "m_dScrollX", "m_dScrollY", "m_bAutoScrollX", "m_bAutoScrollY"};
  // The colour number is enabled only with m_bUseColor set, and the image keys only with it clear.
  for (int colour : {0, 1}) {
    background.m_bUseColor = colour;
    EXPECT_EQ(enabled("m_nColor"), colour == 1);
    for (const char* key : imageKeys) EXPECT_EQ(enabled(key), colour == 0) << key;
  }
  background.m_bUseColor = 1;
  background.m_nColor = 42;
  // A colour background's line shows its colour number; an image one shows its path after a mark
  // that depends at least in part on m_bShowAtStart.
  EXPECT_EQ(stage::BackgroundLineText(background), text::Cp932("○ 色番号42"));
  background.m_bUseColor = 0;
  background.m_bShowAtStart = 0;
  background.m_strPath = "bmp\\back\\" + text::Cp932("空") + ".bmp";
  EXPECT_EQ(stage::BackgroundLineText(background), text::Cp932("‐ ") + background.m_strPath);
}

TEST(StageSettingsForm, StoringKeepsTheSizeAndDerivesTheHitMembers) {
  stage::cStage s;
  s.SetDefaults();
  s.m_nUndoLevels = 4;
  // The working copy starts with the stage's width of 20 as the entered new width.
  stage::cStageSettingsWork work = stage::StageSettingsOf(s, 1, 0);
  EXPECT_EQ(work.m_nNewWidth, 20);
  EXPECT_EQ(work.m_nWidthDirection, 1);
  // The entered width, m_nNewWidth and the undo levels are changed here, but storing must keep the
  // stage's width of 20 and undo levels of 4.
  work.m_nWidth = 99;  // not the pages' to change
  work.m_nUndoLevels = 0;
  work.m_nNewWidth = 60;
  // Derived members are computed on store: a hit level of 15 gives m_nHitB 5, and a gravity of 0.5
  // gives m_dGravityPerB2 of 0.5 / 25.
  work.m_nHitLevel = 15;
  work.m_dGravity = 0.5;
  work.m_anRanking[2] = 0;
  work.m_aMargins[stage::kMarginItem].m_nTop = 7;
  // The default stage already has one background, so storing one more gives two.
  work.m_listBackgrounds.push_back(stage::cStageBackground());
  work.m_strName = text::Cp932("森");
  stage::cStageDocument document;
  stage::StoreStageSettings(work, s, document);
  EXPECT_TRUE(document.m_bStageModified);
  EXPECT_EQ(s.m_nWidth, 20);
  EXPECT_EQ(s.m_nUndoLevels, 4);
  EXPECT_EQ(s.m_nHitB, 5);
  EXPECT_DOUBLE_EQ(s.m_dGravityPerB2, 0.5 / 25);
  EXPECT_EQ(s.m_anRanking[2], 0);
  EXPECT_EQ(s.m_aMargins[stage::kMarginItem].m_nTop, 7);
  EXPECT_EQ(s.m_listBackgrounds.size(), 2u);
  EXPECT_EQ(s.m_strName, text::Cp932("森"));
}

}  // namespace
}  // namespace mn
