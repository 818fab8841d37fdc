/*
 * Declares the entry editors' pages as constant tables of cFieldDesc, one array per page, grouped
 * into page lists for blocks, characters and items. Each inheritable control is followed by
 * MN_INHERIT(g), which adds a check box bound to "m_bbInherit[g]" and a label keyed "hint[g]".
 * InheritFlagGroup and InheritHintGroup recover g from those keys. Controls link to others by key:
 * a palette-entry selector takes its palette from m_szScopeKey, and the graphic number takes its
 * kind from m_nGraphicKind and its cell key from m_nGraphicFrame. GraphicRange and
 * BlockActionRange give the limits that depend on other values, and cEntryFieldRules applies them.
 */
#include "model/entries/entry_forms.h"

#include <string_view>

#include "model/entries/entry_base.h"
#include "record/field_ref.h"

namespace mn::model {
namespace {

using C = record::eFieldKind;
using record::eDatabaseTable;

// Option labels are shown from the control's minimum, so a label's position is its value minus
// that minimum; the order here fixes which stored value each label stands for. These three follow
// eInheritPalette 0..2.
const char* const kInheritPalettes[] = {"継承しない", "コモンパレット", "ステージパレット"};
// These five follow eGraphicKind 0..4.
const char* const kGraphicKinds[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp"};
const char* const kMarkDisplay[] = {"表示しない", "表示する", "エディターでのみ表示"};
const char* const kOnOff[] = {"OFF", "ON"};
const char* const kJudgeTypes[] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立"};
// There are ten labels for kGiantField's range 1..10, so the value 1 shows "しない".
const char* const kGiant[] = {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"};

const char* const kBlockTypes[] = {"当たらない", "当たる", "主人公が当たると即死"};
// There are nine labels for m_nImmuneSide's range -1..7, so -1 shows "なし" and 0 shows "0".
const char* const kImmuneSides[] = {"なし", "0", "1", "2", "3", "4", "5", "6", "7"};
// These are the six actions 0..5. BlockActionRange gives a value range to actions 1, 3, 4 and 5
// only.
const char* const kBlockActions[] = {"なし", "ジャンプ X=高さ(hbl)", "ジャンプ禁止", "移動速度変更 X=％",
                                     "左移動 X=移動速度", "右移動 X=移動速度"};
const char* const kItemPalettes[] = {"なし", "コモンパレット", "ステージパレット"};

const char* const kRunTypes[] = {"通常実行", "反転実行", "往復実行"};
const char* const kControls[] = {"プレイヤー", "コンピューター"};
const char* const kPlayerNos[] = {"1"};
const char* const kFlying[] = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)"};
const char* const kInvincible[] = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)"};
const char* const kInvincibleEffects[] = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色"};
const char* const kSightShapes[] = {"画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
                                    "キャラを中心とした正方形", "キャラの前方に正方形"};
const char* const kBodyHitRanges[] = {"キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲",
                                      "ショット対キャラの当たり判定範囲", "32×32"};
const char* const kActionAreas[] = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲"};
const char* const kActionJudges[] = {"範囲かグループが真なら成立", "一度範囲かグループが真になると、以後無条件で成立",
                                     "範囲とグループが偽なら成立"};
const char* const kTakeTypes[] = {"1回だけ取れる", "何回でも取れる", "取れない"};

// A selector over palette entries of kind whose palette is the control scopeKey's value
// (1 common, 2 stage, 0 none).
constexpr cFieldDesc Entries(const char* key, const char* label, const char* scopeKey, int kind) {
  // The selector has a minimum of 1, and m_nIndex carries the entry kind whose list it shows.
  cFieldDesc d{key, label, C::PaletteEntry, 1};
  d.m_szScopeKey = scopeKey;
  d.m_nIndex = kind;
  d.m_bInline = true;
  return d;
}
// A selector over the rows of a database table; row 0 shows zeroLabel when given.
constexpr cFieldDesc Row(const char* key, const char* label, eDatabaseTable table, const char* zeroLabel) {
  // Only the table and the label for row 0 are set.
  cFieldDesc d{key, label, C::DatabaseRow};
  d.m_eTable = table;
  d.m_szZeroLabel = zeroLabel;
  return d;
}
// The graphic number beside its kind: its range follows the kind, and "一覧" picks the
// cell too.
constexpr cFieldDesc GraphicNo() {
  // The range 1..kMaxGraphicNo is only the default; State replaces it from GraphicRange for the
  // current kind.
  cFieldDesc d{"m_nGraphicNo", "グラフィック", C::Graphic, 1, kMaxGraphicNo};
  d.m_szScopeKey = "m_nGraphicKind";
  d.m_szCellKey = "m_nGraphicFrame";
  d.m_bInline = true;
  return d;
}
constexpr cFieldDesc Inline(cFieldDesc d) {
  d.m_bInline = true;
  return d;
}
// Groups, notes and columns have no key, so the rules leave their state as the flow rules give it.
constexpr cFieldDesc Group(const char* title) { return {nullptr, title, C::Group}; }
constexpr cFieldDesc Note(const char* text) { return {nullptr, text, C::Label}; }
constexpr cFieldDesc kColumn{nullptr, "", C::Column};
// A group's "継承→" box, beside the control before it, and the line after it.
constexpr cFieldDesc Flag(const char* key, const char* label) { return Inline({key, label, C::Check, 0, 1}); }
constexpr cFieldDesc Hint(const char* key) { return Inline({key, "", C::Label}); }
// For example, MN_INHERIT(2) yields the keys "m_bbInherit[2]" and "hint[2]", both of which
// IndexedGroup maps to group 2.
#define MN_INHERIT(g) Flag("m_bbInherit[" #g "]", "継承→"), Hint("hint[" #g "]")

// The range 0..2 covers all three sources; State trims it to the sources the role offers.
const cFieldDesc kInheritPalette{"m_nInheritPalette", "継承パレット", C::Options, 0, 2, 1, 0, kInheritPalettes};
const cFieldDesc kJudgeType{"m_nJudgeType", "判定タイプ", C::Options, 0, 1, 1, 0, kJudgeTypes};
const cFieldDesc kLatch{"m_bLatch", "一度条件が成立すると、以後無条件で成立", C::Check, 0, 1};
const cFieldDesc kGraphicNo = GraphicNo();
const cFieldDesc kGraphicKind{"m_nGraphicKind", "グラフィック", C::Options, 0, 4, 1, 0, kGraphicKinds};
const cFieldDesc kTransparent{"m_bTransparent", "透明", C::Options, 0, 1, 1, 0, kOnOff};
const cFieldDesc kMarkDisplayField{"m_nMarkDisplay", "マーク", C::Options, 0, 2, 1, 0, kMarkDisplay};
// The mark number beside its display; "一覧" shows the marks.
constexpr cFieldDesc MarkNo() {
  // Unlike the graphic number, the mark number starts at 0. m_nIndex = kMarkSheet makes its "一覧"
  // show the marks.
  cFieldDesc d{"m_nMarkNo", "マーク", C::Graphic, 0, kMaxGraphicNo};
  d.m_nIndex = kMarkSheet;
  d.m_bInline = true;
  return d;
}
const cFieldDesc kMarkNo = MarkNo();
const cFieldDesc kOffsetX{"m_nOffsetX", "初期位置のズレX(dot)", C::Number, -640, 640};
const cFieldDesc kOffsetY{"m_nOffsetY", "初期位置のズレY(dot)", C::Number, -640, 640};
const cFieldDesc kZOrder{"m_nZOrder", "Z座標", C::Number, 0, 7};
const cFieldDesc kZOrderNote = Note("※値が大きいほど手前に表示されます");
const cFieldDesc kGiantField{"m_nGiant", "巨大化", C::Options, 1, 10, 1, 0, kGiant};
// The range 0..39 is only the default cell range; State replaces it from GraphicRange.
const cFieldDesc kCell{"m_nGraphicFrame", "コマ", C::Number, 0, 39};

// The inheritance source heads the first page of every entry.
#define MN_SOURCE(kind) Group("継承"), kInheritPalette, Entries("m_nInheritData", "継承データ", "m_nInheritPalette", kind)

// The numbers in MN_INHERIT are the block's group numbers, not page order. For example, the
// condition group 1 comes last. kCell, m_nActionValue and kLatch carry no box of their own.
const cFieldDesc kBlockPage[] = {
    MN_SOURCE(kKindBlock),
    Group("基本"),
    {"m_strName", "ブロック名", C::Line, 0, 0, 1, kEntryNameMaxBytes}, MN_INHERIT(0),
    Group("表示"),
    kGraphicKind, kGraphicNo, MN_INHERIT(2),
    kCell,
    {"m_bFront", "キャラより手前に表示", C::Check, 0, 1}, MN_INHERIT(3),
    kTransparent, MN_INHERIT(4),
    kMarkDisplayField, kMarkNo, MN_INHERIT(5),
    kColumn,
    Group("ブロックの性質"),
    {"m_nBlockType", "ブロックタイプ", C::Options, 0, 2, 1, 0, kBlockTypes}, MN_INHERIT(6),
    {"m_nImmuneSide", "無効勢力", C::Options, -1, 7, 1, 0, kImmuneSides}, MN_INHERIT(7),
    {"m_nAction", "アクション", C::Options, 0, 5, 1, 0, kBlockActions}, MN_INHERIT(8),
    {"m_nActionValue", "X = ", C::Number, 0, 500},
    {"m_nItemPalette", "取得アイテム", C::Options, 0, 2, 1, 0, kItemPalettes},
    Entries("m_nItemIndex", "取得アイテム", "m_nItemPalette", kKindItem), MN_INHERIT(9),
    {"m_bNoBlockSummon", "ブロック召喚を無効化（ブロック召喚による変更を許可しない）", C::Check, 0, 1}, MN_INHERIT(10),
    Group("出現条件"),
    kJudgeType, MN_INHERIT(1),
    kLatch,
};

// The character's groups run over four pages. Here 13 and 14 come before 9, and the flows' box
// (36) sits alone on the last page.
const cFieldDesc kCharaLook[] = {
    MN_SOURCE(kKindChara),
    Group("基本"),
    {"m_strName", "キャラ名", C::Line, 0, 0, 1, kEntryNameMaxBytes}, MN_INHERIT(0),
    {"m_nControl", "操作", C::Options, 0, 1, 1, 0, kControls}, MN_INHERIT(1),
    {"m_nSide", "勢力", C::Number, 0, 7}, MN_INHERIT(2),
    {"m_nCharaID", "キャラID", C::Number, 0, 99}, MN_INHERIT(3),
    Group("キャラエフェクト"),
    Row("m_nStartEffect", "初期のキャラエフェクト", eDatabaseTable::CharaEffect, "なし"), MN_INHERIT(13),
    {"m_nStartEffectRun", "実行タイプ", C::Options, 0, 2, 1, 0, kRunTypes},
    Inline({"m_bStartEffectLoop", "ループ実行", C::Check, 0, 1}),
    Row("m_nDeathEffect", "死亡時のキャラエフェクト", eDatabaseTable::CharaEffect, "なし"), MN_INHERIT(14),
    {"m_nDeathEffectRun", "実行タイプ", C::Options, 0, 2, 1, 0, kRunTypes},
    kColumn,
    Group("表示"),
    kGraphicKind, kGraphicNo, MN_INHERIT(9),
    {"m_nGraphicFrame", "ズレ", C::Number, -19, 19},
    Row("m_nAnimeSet", "アニメセット", eDatabaseTable::AnimeSet, nullptr), MN_INHERIT(10),
    kZOrder, MN_INHERIT(11),
    kZOrderNote,
    kTransparent, MN_INHERIT(12),
    kMarkDisplayField, kMarkNo, MN_INHERIT(15),
};

// The placement and movement groups. For example, the offset X and its clone factor share group 7,
// with m_bFlipX having no box.
const cFieldDesc kCharaMove[] = {
    Group("配置"),
    {"m_bFacingRight", "右向き", C::Check, 0, 1}, MN_INHERIT(5),
    {"m_nClones", "分身数", C::Number, 0, 32}, MN_INHERIT(6),
    kOffsetX, Inline({"m_nOffsetXClone", "＋分身値×", C::Number, -640, 640}), MN_INHERIT(7),
    {"m_bFlipX", "右向き配置なら反転", C::Check, 0, 1},
    kOffsetY, Inline({"m_nOffsetYClone", "＋分身値×", C::Number, -640, 640}), MN_INHERIT(8),
    {"m_bFlipY", "右向き配置なら反転", C::Check, 0, 1},
    kColumn,
    Group("移動"),
    {"m_bFixedDirection", "向き固定（自動で進行方向へ向かない）", C::Check, 0, 1}, MN_INHERIT(16),
    {"m_nFlying", "飛行", C::Options, 0, 3, 1, 0, kFlying}, MN_INHERIT(17),
    kGiantField, MN_INHERIT(20),
    {"m_bScrollSync", "オートスクロールとシンクロ（飛行の主人公か飛行で誘導移動する敵なら推奨）", C::Check, 0, 1},
    MN_INHERIT(21),
    {"m_nStopEase", "慣性移動時の止まりやすさ", C::Number, 0, 200}, MN_INHERIT(31),
    {"m_nSightShape", "視界", C::Options, 0, 4, 1, 0, kSightShapes}, MN_INHERIT(22),
    {"m_nSightRange", "範囲(hbl)", C::Number, 0, 40},
};

// The status, body-hit and action groups. Companion values such as m_nInvincibleEffect,
// m_nActionJudge and m_nGroupNo sit under the box of the control before them without one of their
// own.
const cFieldDesc kCharaBattle[] = {
    Group("ステータス"),
    {"m_nHP", "HP", C::Number, 1, 999999}, MN_INHERIT(23),
    {"m_nSP", "SP", C::Number, 0, 999999}, MN_INHERIT(24),
    {"m_nDefence", "防御力", C::Number, 0, 999999}, MN_INHERIT(29),
    {"m_nImpactResist", "衝撃耐性", C::Number, 0, 20}, MN_INHERIT(30),
    {"m_nScore", "スコア", C::Number, -999999, 999999}, MN_INHERIT(34),
    {"m_nInvincible", "無敵", C::Options, 0, 2, 1, 0, kInvincible}, MN_INHERIT(18),
    {"m_nInvincibleEffect", "無敵エフェクト", C::Options, 0, 9, 1, 0, kInvincibleEffects},
    Note("↑※Direct3D使用時のみ有効"),
    {"m_bActsAsBlock", "ブロック", C::Options, 0, 1, 1, 0, kOnOff}, MN_INHERIT(19),
    Group("体当たり"),
    {"m_nBodyHitRange", "体当たりの当たり判定範囲", C::Options, 0, 3, 1, 0, kBodyHitRanges}, MN_INHERIT(25),
    {"m_nBodyHitPower", "体当たりの威力", C::Number, -999999, 999999}, MN_INHERIT(26),
    {"m_nBodyHitImpact", "体当たりの衝撃(hbl)", C::Number, -20, 20}, MN_INHERIT(27),
    Row("m_nBodyHitEffect", "体当たりのエフェクト", eDatabaseTable::Effect, "なし"), MN_INHERIT(28),
    kColumn,
    Group("行動条件"),
    {"m_nActionArea", "範囲", C::Options, 0, 3, 1, 0, kActionAreas}, MN_INHERIT(32),
    {"m_nActionJudge", "判定タイプ", C::Options, 0, 2, 1, 0, kActionJudges},
    {"m_bHasGroup", "グループあり", C::Check, 0, 1}, MN_INHERIT(33),
    {"m_nGroupNo", "グループ番号", C::Number, 0, 59},
    {"m_bCarryItems", "キャラと同位置のアイテムを所持", C::Check, 0, 1}, MN_INHERIT(35),
    Group("出現条件"),
    kJudgeType, MN_INHERIT(4),
    kLatch,
};

// The flows are edited by the flow editor below these.
const cFieldDesc kCharaFlows[] = {
    Flag("m_bbInherit[36]", "継承→"), Hint("hint[36]"),
};

// The item's groups; the effect commands' box (12) is on the second page.
const cFieldDesc kItemPage[] = {
    MN_SOURCE(kKindItem),
    Group("基本"),
    {"m_strName", "アイテム名", C::Line, 0, 0, 1, kEntryNameMaxBytes}, MN_INHERIT(0),
    {"m_nTakeType", "取得タイプ", C::Options, 0, 2, 1, 0, kTakeTypes}, MN_INHERIT(9),
    {"m_bShowOverHead", "取得時、キャラの頭上にアイテムを表示", C::Check, 0, 1}, MN_INHERIT(10),
    Row("m_nSound", "効果音", eDatabaseTable::Sound, "なし"), MN_INHERIT(11),
    Group("配置"),
    kOffsetX, MN_INHERIT(2),
    kOffsetY, MN_INHERIT(3),
    kColumn,
    Group("表示"),
    kGraphicKind, kGraphicNo, MN_INHERIT(4),
    kCell,
    kZOrder, MN_INHERIT(5),
    kZOrderNote,
    kTransparent, MN_INHERIT(6),
    kMarkDisplayField, kMarkNo, MN_INHERIT(7),
    kGiantField, MN_INHERIT(8),
    Group("出現条件"),
    kJudgeType, MN_INHERIT(1),
    kLatch,
};

// The effect commands ("効果") are listed below their box, which reads "継承↓".
const cFieldDesc kItemEffects[] = {
    Flag("m_bbInherit[12]", "継承↓"), Hint("hint[12]"),
};

#undef MN_INHERIT
#undef MN_SOURCE

// Each page pairs its tab title with its descriptor array.
const cFormPage kBlockPages[] = {{"ブロック", kBlockPage}};
const cFormPage kCharaPages[] = {
    {"基本・表示", kCharaLook}, {"配置・移動", kCharaMove}, {"戦闘・行動", kCharaBattle}, {"フロー", kCharaFlows}};
const cFormPage kItemPages[] = {{"アイテム", kItemPage}, {"効果", kItemEffects}};

int IndexedGroup(const char* key, std::string_view name) {
  std::string_view found;
  int index = -1;
  // For example, "m_bbInherit[7]" gives 7 for the name "m_bbInherit". A null key, a key without an
  // index, or another name such as "hint[7]" gives -1.
  if (!key || !record::SplitIndexedName(key, found, index) || found != name) return -1;
  return index;
}

}  // namespace

std::span<const cFormPage> BlockPages() { return kBlockPages; }
std::span<const cFormPage> CharaPages() { return kCharaPages; }
std::span<const cFormPage> ItemPages() { return kItemPages; }
std::span<const cFormPage> EntryPages(int kind) {
  // Any kind other than character or item gets the block pages.
  return kind == kKindChara ? CharaPages() : kind == kKindItem ? ItemPages() : BlockPages();
}
int InheritFlagGroup(const char* key) { return IndexedGroup(key, "m_bbInherit"); }
int InheritHintGroup(const char* key) { return IndexedGroup(key, "hint"); }
std::span<const char* const> InheritPaletteNames() { return kInheritPalettes; }
std::span<const char* const> GraphicKindNames() { return kGraphicKinds; }

cGraphicRange GraphicRange(int graphicKind, bool chara, int charaExcBmpRows) {
  // Character graphics are numbered 1..kMaxGraphicNo. A character's cell is the offset "ズレ" of
  // -19..19, while other entries get 0..39.
  if (graphicKind == kGraphicChara)
    return chara ? cGraphicRange{1, kMaxGraphicNo, -19, 19, true, true}
                 : cGraphicRange{1, kMaxGraphicNo, 0, 39, true, true};
  // The row count includes row 0, so numbers run to rows - 1. For example, 10 rows give 1..9.
  if (graphicKind == kGraphicExc)
    return chara ? cGraphicRange{1, charaExcBmpRows - 1, -239, 239, true, false}
                 : cGraphicRange{1, charaExcBmpRows - 1, 0, 239, true, false};
  // Block, item and shot graphics have a single cell, 0..0.
  return {1, kMaxGraphicNo, 0, 0, false, true};
}

bool BlockActionRange(int action, int& min, int& max, int& defaultValue) {
  // Action 1 gives 1..20 with default 7. Action 3 gives 0..500 with default 200. Actions 4 and 5
  // give 1..200 with default 30.
  switch (action) {
    case 1: min = 1, max = 20, defaultValue = 7; return true;
    case 3: min = 0, max = 500, defaultValue = 200; return true;
    case 4:
    case 5: min = 1, max = 200, defaultValue = 30; return true;
    // Actions without a value return false with all three outputs 0, which State uses as the range
    // 0..0.
    default: min = max = defaultValue = 0; return false;
  }
}

}  // namespace mn::model
