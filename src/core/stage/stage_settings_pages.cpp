/*
 * Describes the three pages of the stage settings dialog and the background editor form as data.
 * Each page function fills a cFormTable in display order with fields, groups, labels and column
 * breaks. The small builders (Check, Number, Options, RuleText) make cFieldDesc values, and Inline
 * and EnabledBy adjust a copy of one. Label fields that carry a key but no label get their text
 * from cStageSettingsRules by that key. Strings built at run time go through Keep or KeepOptions,
 * because a cFieldDesc holds only const char* pointers.
 */
#include "stage/stage_settings_pages.h"

#include <string>
#include <vector>

#include "record/form_table.h"
#include "stage/stage.h"
#include "stage/stage_settings_rules.h"

namespace mn::stage {
namespace {

using record::cFieldDesc;
using record::cFormTable;
using K = record::eFieldKind;

// Enable masks for a check box controller: kOff enables a field while the box is unchecked (value
// 0), and kOn enables it while the box is checked (value 1).
constexpr std::uint32_t kOff = record::Bit(0);
constexpr std::uint32_t kOn = record::Bit(1);
// The hit level options run from level 1 to level 19. Options is given min 1 for them, so the
// stored value is the level number itself rather than the list index.
constexpr int kHitLevelCount = 19;

const char* const kWidthDirections[] = {"右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）"};
const char* const kHeightDirections[] = {"下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）"};
const char* const kScrollTypes[] = {"主人公の位置に合わせてスクロール", "オートスクロール"};
const char* const kPrecisions[] = {"最大 (当たり判定レベルと同じ)", "1", "2", "3", "4", "5"};
const char* const kBoxPositions[] = {"中央", "下"};
const char* const kBoxDisplays[] = {"表示しない", "表示する", "枠のみ表示"};
const char* const kBoxColours[] = {"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹"};
const char* const kRankingItems[] = {"スコア", "残り時間", "クリア時間", "残りHP", "残りSP"};
// Picks background images from bmp\back\, with the chooser filtered to *.bmp.
const record::cFileChooserDesc kBackgroundChooser{"bmp\\back\\", "BitmapFile ( *.bmp )", "*.bmp", "ビットマップの選択", true};

// inlined sets m_bInline, which the pages use to put a field on the row of the field before it.
// Examples are the second ranking box onward and the READY and GAMEOVER boxes.
cFieldDesc Check(const char* key, const char* label, bool inlined = false) {
  return {.m_szKey = key, .m_szLabel = label, .m_eKind = K::Check, .m_bInline = inlined};
}
cFieldDesc Number(const char* key, const char* label, int min, int max) {
  return {.m_szKey = key, .m_szLabel = label, .m_eKind = K::Number, .m_nMin = min, .m_nMax = max};
}
// The value range follows from min and the list length. kBoxColours has 8 entries, so with min 0
// the range is 0..7; the 19 hit levels with min 1 give 1..19.
cFieldDesc Options(const char* key, const char* label, std::span<const char* const> options, int min = 0) {
  return {.m_szKey = key,
          .m_szLabel = label,
          .m_eKind = K::Options,
          .m_nMin = min,
          .m_nMax = min + static_cast<int>(options.size()) - 1,
          .m_options = options};
}
// A text the rules give (stage_settings_rules.h).
cFieldDesc RuleText(const char* key, bool inlined, record::cEnableRule enable = {}) {
  // There is no label text, so the rules supply it through the key at show time. The optional
  // enable rule greys the text together with its controller.
  return {.m_szKey = key, .m_eKind = K::Label, .m_enable = enable, .m_bInline = inlined};
}
cFieldDesc Inline(cFieldDesc field) {
  field.m_bInline = true;
  return field;
}
// Replaces any enable rule the field already has rather than combining with it.
cFieldDesc EnabledBy(cFieldDesc field, const char* controller, std::uint32_t mask) {
  field.m_enable = {controller, mask};
  return field;
}

// One scroll limit: its box, the limit while the box is checked, and what it hides.
void ScrollLimit(cFormTable& t, const char* box, const char* limit, const char* label, int min, int max,
                 const char* hiddenKey) {
  // Adds three fields in order: the box, then the limit beside it, then the rule text showing the
  // hidden width. Both the limit and the text are enabled only while the box is checked.
  t.Add(Check(box, label));
  t.Add(EnabledBy(Inline(Number(limit, "", min, max)), box, kOn));
  t.Add(RuleText(hiddenKey, true, {box, kOn}));
}

void BasicPage(cFormTable& t) {
  // The name is a single line limited to kStageNameMaxBytes bytes.
  t.Add({.m_szKey = "m_strName", .m_szLabel = "ステージ名", .m_eKind = K::Line, .m_nMaxBytes = kStageNameMaxBytes});
  t.Group("サイズ");
  // The field accepts 1..512 although its label reads 20. The rules pass the entry through
  // AppliedStageWidth before using it, and the height works the same way through
  // AppliedStageHeight.
  t.Add(Number("m_nNewWidth", "横幅(20～512)", 1, 512));
  // No label is given; the direction sits on its own row below the width. Value 0 adds or removes
  // columns at the right, and 1 at the left.
  t.Add(Options("m_nWidthDirection", "", kWidthDirections));
  t.Add(Number("m_nNewHeight", "縦幅(15～512)", 1, 512));
  t.Add(Options("m_nHeightDirection", "", kHeightDirections));
  t.Label("消費メモリ\n上限");
  // The memory estimate sits beside the two-line label. The undo warning and the size change text
  // follow on rows of their own, and all three come from the same cached Estimate.
  t.Add(RuleText(kMemoryEstimateKey, true));
  t.Add(RuleText(kUndoWarningKey, false));
  t.Add(RuleText(kSizeChangeKey, false));
  t.Group("スクロール");
  // The hidden text key passed in must be the one whose index matches this edge in HiddenWidths'
  // result (left, right, top, bottom). The ranges leave 20 columns or 15 rows beyond a limit on a
  // 512-cell stage: 492 + 20 = 512, 19 = 20 − 1, 497 + 15 = 512 and 14 = 15 − 1.
  ScrollLimit(t, "m_bScrollMinX", "m_nScrollMinX", "横スクロールの最小値（左端）を設定 →", 0, 492, kHiddenKeys[0]);
  ScrollLimit(t, "m_bScrollMaxX", "m_nScrollMaxX", "横スクロールの最大値（右端）を設定 →", 19, 511, kHiddenKeys[1]);
  ScrollLimit(t, "m_bScrollMinY", "m_nScrollMinY", "縦スクロールの最小値（上端）を設定 →", 0, 497, kHiddenKeys[2]);
  ScrollLimit(t, "m_bScrollMaxY", "m_nScrollMaxY", "縦スクロールの最大値（下端）を設定 →", 14, 511, kHiddenKeys[3]);
  t.Add(Options("m_nScrollTypeX", "横スクロール", kScrollTypes));
  t.Add(Number("m_nAutoScrollX", "オートスクロール速度", -480, 480));
  t.Add(Options("m_nScrollTypeY", "縦スクロール", kScrollTypes));
  t.Add(Number("m_nAutoScrollY", "オートスクロール速度", -480, 480));
  t.Group("制限時間");
  t.Add(Check("m_bTimeLimit", "制限時間あり →"));
  // The limit number sits beside its box. Both the limit and the warning time are editable only
  // while m_bTimeLimit is checked.
  t.Add(EnabledBy(Inline(Number("m_nTimeLimit", "", 1, 999)), "m_bTimeLimit", kOn));
  t.Add(EnabledBy(Number("m_nWarningTime", "警告音の開始時間", 0, 999), "m_bTimeLimit", kOn));

  // Starts the second column. Everything added from here until the next Column call goes into it.
  t.Column();
  // Gravity is edited in steps of 0.1 within 0.1..1.0.
  t.Add({.m_szKey = "m_dGravity", .m_szLabel = "重力", .m_eKind = K::Decimal, .m_dStep = 0.1, .m_dMin = 0.1,
         .m_dMax = 1.0});
  t.Label("※「0.4」以外での動作は無保障", true);
  t.Group("無敵時間(1/60s)");
  // The "same character" times start at 1, while the "any damage" times below may be 0.
  t.Add(Number("m_nHeroInvincibleSame", "主人公：同じキャラからダメージを受けた後", 1, 9999));
  t.Add(Number("m_nHeroInvincibleAny", "主人公：ダメージを受けた後", 0, 9999));
  t.Add(Number("m_nEnemyInvincibleSame", "敵：同じキャラからダメージを受けた後", 1, 9999));
  t.Add(Number("m_nEnemyInvincibleAny", "敵：ダメージを受けた後", 0, 9999));
  t.Group("ストック");
  t.Add(Check("m_bLoadStock", "ステージ開始前、ストックからステータスを継承"));
  t.Add(Check("m_bSaveStock", "ステージクリア後、ストックへステータスを記憶"));
  t.Group("画像の表示");
  t.Add(Check("m_bShowStageNo", "STAGE X\n(テストプレイでは無効)"));
  t.Add(Check("m_bShowReady", "READY\n(テストプレイでは無効)", true));
  t.Add(Check("m_bShowClear", "CLEAR！"));
  t.Add(Check("m_bShowGameOver", "GAMEOVER", true));
  t.Add(Check("m_bShowStatus", "ステータスウインドウを表示する"));
  t.Add(Check("m_bClearNoWait", "ステージクリア後、決定キーを待たずにシーンを切り替える\n"
                                "※ただし、ランキングへ登録できなくなる"));
  t.Group("ランキング");
  // One check box per ranking item, bound to m_anRanking[i] through
  // cStageSettingsWork::FieldExtra. The first box opens a row and the others follow inline. All of
  // them are enabled only while m_bClearNoWait is unchecked.
  for (int i = 0; i < kRankingCount; ++i)
    t.Add(EnabledBy(Check(t.Keep("m_anRanking[" + std::to_string(i) + "]"), kRankingItems[i], i > 0),
                    "m_bClearNoWait", kOff));

  t.Column();
  t.Group(kBackgroundGroup);
  // The three buttons are keyed by the header's constants so the window can tell which one was
  // pressed. Only the first button opens a row; the other two sit beside it.
  t.Add({.m_szKey = kInsertBackground, .m_szLabel = "挿入", .m_eKind = K::Button});
  t.Add({.m_szKey = kEditBackground, .m_szLabel = "編集", .m_eKind = K::Button, .m_bInline = true});
  t.Add({.m_szKey = kDeleteBackground, .m_szLabel = "削除", .m_eKind = K::Button, .m_bInline = true});
  t.Group("BGM");
  // Lets the user pick a row of the BGM database table, with value 0 shown as "なし".
  t.Add({.m_szKey = "m_nBgm", .m_szLabel = "BGM", .m_eKind = K::DatabaseRow,
         .m_eTable = record::eDatabaseTable::Bgm, .m_szZeroLabel = "なし"});
  t.Add({.m_szKey = kPlayStageBgm, .m_szLabel = "再生", .m_eKind = K::Button, .m_bInline = true});
  t.Add(Check("m_bBgmLoop", "ループ再生"));
  t.Add(Check("m_bKeepBgm", "ステージのBGMが変わらないなら再生し直さない"));
}

// The disappearance margins of one object kind: four edges, each a box and a margin.
void Margins(cFormTable& t, int kind, const char* title) {
  struct cEdge {
    const char* m_szBox;
    const char* m_szMargin;
    const char* m_szBefore;
    const char* m_szAfter;
  };
  static const cEdge kEdges[] = {{"m_bLeft", "m_nLeft", "画面左端＋", "(bl)より左なら消滅"},
                                 {"m_bRight", "m_nRight", "画面右端＋", "(bl)より右なら消滅"},
                                 {"m_bTop", "m_nTop", "画面上端＋", "(bl)より上なら消滅"},
                                 {"m_bBottom", "m_nBottom", "画面下端＋", "(bl)より下なら消滅"}};
  // The record key is built at run time, so Keep holds it for as long as the fields that point to
  // it.
  const char* record = t.Keep("m_aMargins[" + std::to_string(kind) + "]");
  t.Group(t.Keep(std::string("自動消滅：") + title));
  for (const cEdge& edge : kEdges) {
    // Add returns a reference to the stored field. Setting m_szRecord on it therefore binds this
    // box to the margin record m_aMargins[kind] instead of to the work object.
    cFieldDesc& box = t.Add(Check(edge.m_szBox, edge.m_szBefore));
    box.m_szRecord = record;
    cFieldDesc& margin = t.Add(EnabledBy(Inline(Number(edge.m_szMargin, "", 0, 99)), edge.m_szBox, kOn));
    margin.m_szRecord = record;
    // The text after each margin number completes the sentence begun by the box label.
    t.Label(edge.m_szAfter, true);
  }
}

void AdvancedPage(cFormTable& t) {
  t.Add(Number("m_nFrameRate", "フレームレート", 30, 120));
  t.Label("※「60」を推奨。\n※Direct3D使用時は垂直同期が有効（System.iniで「VSync」が「0」以外）だと「60」で"
          "固定される。");
  std::vector<std::string> levels;
  // HitLevelText gives the text of each level from 1 to 19. KeepOptions keeps these temporary
  // strings for the option list.
  for (int level = 1; level <= kHitLevelCount; ++level) levels.push_back(HitLevelText(level));
  t.Add(Options("m_nHitLevel", "当たり判定レベル", t.KeepOptions(levels), 1));
  t.Label("※「レベル10」以外での動作は無保障（詳細はヘルプを参照）");
  t.Add(Options("m_nShotPrecision", "キャラ対ショットの当たり判定精度", kPrecisions));
  t.Add(Check("m_bUseZ", "Z座標を有効にする（キャラ・アイテム・ショット・剣）"));
  t.Add(Check("m_bNoDamageOutside", "画面外のキャラはダメージを受けない"));
  t.Column();
  // Three kinds fill the second column and the two shot kinds fill the third. Each Margins call
  // adds its own group of four edges.
  Margins(t, kMarginEnemy, "敵(非ブロック)");
  Margins(t, kMarginEnemyBlock, "敵(ブロック)");
  Margins(t, kMarginItem, "アイテム");
  t.Column();
  Margins(t, kMarginHeroShot, "主人公のショット");
  Margins(t, kMarginEnemyShot, "敵のショット");
}

// A hit box: width, "×" height (1..max dots) and, where it has one, its position.
void Box(cFormTable& t, const char* label, const char* width, const char* height, int max,
         const char* position = nullptr) {
  // Both dimensions accept 1..max. The position option is added only for the boxes that pass one,
  // which are the hero and enemy block and character boxes.
  t.Add(Number(width, label, 1, max));
  t.Add(Inline(Number(height, "×", 1, max)));
  if (position) t.Add(Inline(Options(position, "位置", kBoxPositions)));
}

void Display(cFormTable& t, const char* label, const char* mode, const char* colour) {
  // The display mode chooses among hide, show and frame only, and the colour is chosen from 8
  // entries beside it.
  t.Add(Options(mode, label, kBoxDisplays));
  t.Add(Inline(Options(colour, "色", kBoxColours)));
}

void HitBoxPage(cFormTable& t) {
  constexpr int kBody = 32;  // boxes of characters and items
  constexpr int kShot = 16;  // a shot's own box
  t.Label("当たり判定範囲　幅×高さ(dot)");
  t.Group("主人公");
  Box(t, "対ブロック（歩行）", "m_nHeroBlockW", "m_nHeroBlockH", kBody, "m_nHeroBlockPos");
  Box(t, "対ブロック（飛行）", "m_nHeroBlockFlyW", "m_nHeroBlockFlyH", kBody, "m_nHeroBlockFlyPos");
  Box(t, "対キャラ（歩行）", "m_nHeroCharaW", "m_nHeroCharaH", kBody, "m_nHeroCharaPos");
  Box(t, "対キャラ（飛行）", "m_nHeroCharaFlyW", "m_nHeroCharaFlyH", kBody, "m_nHeroCharaFlyPos");
  Box(t, "対ショット", "m_nHeroShotW", "m_nHeroShotH", kBody);
  Box(t, "対アイテム", "m_nHeroItemW", "m_nHeroItemH", kBody);
  t.Group("テストプレイでの主人公の当たり判定の表示");
  Display(t, "対ブロック", "m_nShowBlockBox", "m_nBlockBoxColor");
  Display(t, "対キャラ", "m_nShowCharaBox", "m_nCharaBoxColor");
  Display(t, "対ショット", "m_nShowShotBox", "m_nShotBoxColor");
  Display(t, "対アイテム", "m_nShowItemBox", "m_nItemBoxColor");
  t.Label("※当たり判定範囲の幅と高さは偶数にして下さい。");
  t.Column();
  t.Group("敵");
  Box(t, "対ブロック（歩行）", "m_nEnemyBlockW", "m_nEnemyBlockH", kBody, "m_nEnemyBlockPos");
  Box(t, "対ブロック（飛行）", "m_nEnemyBlockFlyW", "m_nEnemyBlockFlyH", kBody, "m_nEnemyBlockFlyPos");
  Box(t, "対キャラ（歩行）", "m_nEnemyCharaW", "m_nEnemyCharaH", kBody, "m_nEnemyCharaPos");
  Box(t, "対キャラ（飛行）", "m_nEnemyCharaFlyW", "m_nEnemyCharaFlyH", kBody, "m_nEnemyCharaFlyPos");
  Box(t, "対ショット", "m_nEnemyShotW", "m_nEnemyShotH", kBody);
  t.Group("アイテム");
  Box(t, "対キャラ", "m_nItemCharaW", "m_nItemCharaH", kBody);
  t.Group("主人公のショット");
  Box(t, "対キャラ", "m_nHeroShotCharaW", "m_nHeroShotCharaH", kShot);
  Box(t, "対ショット", "m_nHeroShotShotW", "m_nHeroShotShotH", kShot);
  t.Group("敵のショット");
  Box(t, "対キャラ", "m_nEnemyShotCharaW", "m_nEnemyShotCharaH", kShot);
  Box(t, "対ショット", "m_nEnemyShotShotW", "m_nEnemyShotShotH", kShot);
}

// Fields of one cStageBackground in the background editor. The image path and the scroll fields
// are enabled only while m_bUseColor is unchecked, and the colour number (16..207) only while it
// is checked. The path can come before its controller because enable rules refer to it by key.
const cFieldDesc kBackground[] = {
    Check("m_bShowAtStart", "最初から表示"),
    {.m_szKey = "m_strPath", .m_szLabel = "画像", .m_eKind = K::Path, .m_nMaxBytes = kBackgroundPathMaxBytes,
     .m_enable = {"m_bUseColor", kOff}, .m_pChooser = &kBackgroundChooser},
    Check("m_bUseColor", "色で指定"),
    EnabledBy(Number(kBackgroundColourKey, "色番号", 16, 207), "m_bUseColor", kOn),
    Check("m_bFront", "キャラより手前に表示"),
    {.m_szKey = "m_dScrollX", .m_szLabel = "横スクロールの速度", .m_eKind = K::Decimal, .m_dStep = 0.01,
     .m_dMin = -640, .m_dMax = 640, .m_enable = {"m_bUseColor", kOff}},
    EnabledBy(Check("m_bAutoScrollX", "オートスクロール", true), "m_bUseColor", kOff),
    {.m_szKey = "m_dScrollY", .m_szLabel = "縦スクロールの速度", .m_eKind = K::Decimal, .m_dStep = 0.01,
     .m_dMin = -480, .m_dMax = 480, .m_enable = {"m_bUseColor", kOff}},
    EnabledBy(Check("m_bAutoScrollY", "オートスクロール", true), "m_bUseColor", kOff),
    {.m_szLabel = "※1.00でプレイヤーと等速（オートスクロールOFFの場合）", .m_eKind = K::Label},
};

}  // namespace

std::span<const record::cFormPage> StageSettingsPages() {
  // Built once on the first call. The returned span points to static storage, so callers may keep
  // it.
  static const record::cFormPage pages[] = {
      {"基本設定", record::BuiltPage<BasicPage>()},
      {"高度な設定", record::BuiltPage<AdvancedPage>()},
      {"高度な設定2", record::BuiltPage<HitBoxPage>()}};
  return pages;
}

// The span covers the whole static array in the order declared above.
std::span<const record::cFieldDesc> BackgroundForm() { return kBackground; }

}  // namespace mn::stage
