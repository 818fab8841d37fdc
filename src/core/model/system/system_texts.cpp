/*
 * Holds the UTF-8 label tables of the system settings' lists and hands each one out as a span over
 * static arrays, so callers may keep the spans for the whole run. A compile-time check ties the
 * tables to the counts the header declares, so a label added or removed without changing its count
 * stops the build instead of shifting labels against list elements.
 */
#include "model/system/system_texts.h"

#include <iterator>

namespace mn::model {
namespace {

// Position is the meaning: each label names the list element at the same index, so the order must
// follow the stored list.
const char* const kStock[] = {
    "グラフィック", "基本アニメセット", "Z座標", "透明", "キャラエフェクト", "向き固定", "飛行",
    "無敵", "巨大化", "オートスクロールとシンクロ", "視界", "残りHP", "残りSP", "最大HP", "最大SP",
    "体当たりの当たり判定範囲", "体当たりの威力", "体当たりの衝撃", "防御力", "衝撃耐性",
    "慣性移動時の止まりやすさ", "行動", "残り時間", "人数", "BGM"};
const char* const kStatus[] = {"ワールドスコア", "スコア", "HP", "SP", "残り人数"};
const char* const kModes[] = {"ストーリー", "チャレンジ", "フリー", "ステージ単体のテストプレイ"};
// The terms come in groups of fixed positions, and several texts appear more than once, so a term
// is identified only by its index, never by its text.
const char* const kTerms[] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア",
    "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
    "ステージに挑む", "やっぱりやめる",
    "セーブする", "やっぱりやめる",
    "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
    "タイトルへ戻る", "やっぱりやめる",
    "しゅうりょう", "つづける", "リトライ",
    "リトライ", "マップへ戻る",
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
    "F3キーでランキングへ登録"};
const char* const kSe[] = {
    "カーソル移動", "決定", "キャンセル", "エラー", "メニュー呼出し", "セーブ", "ページ切り替え",
    "ダメージ", "主人公死亡", "敵死亡", "ブロックジャンプ", "メッセージ通知", "メッセージ進行",
    "警告カウント", "ステージクリア", "クリア後の1UP", "ランキング登録"};
const char* const kMusic[] = {"タイトル", "ストーリー", "チャレンジ", "オプション"};
const char* const kTitleMenu[] = {"はじめから", "つづきから", "チャレンジ", "フリー",
                                  "リプレイ", "オプション", "しゅうりょう"};
const char* const kMapMenu[] = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};
const char* const kOptionMenu[] = {"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"};
const char* const kIni[] = {"Direct3Dの使用", "ウインドウモード", "色数", "垂直同期", "FPSの表示",
                            "遊ぶステージ"};
// Five labels in the order of cRankingSetting's column flags: label i goes with m_abColumns[i].
const char* const kRankingColumns[] = {"スコア", "残り時間", "クリア時間", "残りHP", "残りSP"};

// Each table named here must have exactly its header count of entries.
static_assert(std::size(kStock) == kStockCount && std::size(kStatus) == kStatusItemCount &&
              std::size(kModes) == kModeCount && std::size(kTerms) == kTermCount &&
              std::size(kSe) == kSystemSeCount && std::size(kMusic) == kMusicCount &&
              std::size(kTitleMenu) == kTitleMenuCount && std::size(kMapMenu) == kMapMenuCount &&
              std::size(kOptionMenu) == kOptionMenuCount && std::size(kIni) == kIniEntryCount);

}  // namespace

// The spans point straight at the arrays above; nothing copies the strings, and the pointers stay
// valid until the program ends.
std::span<const char* const> StockLabels() { return kStock; }
std::span<const char* const> StatusItemLabels() { return kStatus; }
std::span<const char* const> ModeLabels() { return kModes; }
std::span<const char* const> DefaultTerms() { return kTerms; }
std::span<const char* const> SystemSeLabels() { return kSe; }
std::span<const char* const> MusicLabels() { return kMusic; }
std::span<const char* const> TitleMenuLabels() { return kTitleMenu; }
std::span<const char* const> MapMenuLabels() { return kMapMenu; }
std::span<const char* const> OptionMenuLabels() { return kOptionMenu; }
std::span<const char* const> IniEntryLabels() { return kIni; }
std::span<const char* const> RankingColumnLabels() { return kRankingColumns; }

}  // namespace mn::model
