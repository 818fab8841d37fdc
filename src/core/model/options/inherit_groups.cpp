/*
 * Gives the check box labels of each kind's inheritance groups, one UTF-8 text per flag in flag
 * order. They are fixed arrays whose lengths are checked against the entry types' group counts at
 * compile time.
 */
#include "model/options/inherit_groups.h"

#include <iterator>

#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"

namespace mn::model {
namespace {

const char* const kBlockGroups[] = {
    "ブロック名", "出現条件", "グラフィック", "キャラより手前に表示", "透明", "マーク",
    "ブロックタイプ", "無効勢力", "アクション", "取得アイテム", "ブロック召喚を無効化",
};
// Adding a group to cEdBlock without a label here stops the build.
static_assert(std::size(kBlockGroups) == cEdBlock::kGroupCount);

const char* const kCharaGroups[] = {
    "キャラ名", "操作", "勢力", "キャラID", "出現条件", "右向き", "分身数", "初期位置のズレX",
    "初期位置のズレY", "グラフィック", "アニメセット", "Z座標", "透明", "初期のキャラエフェクト",
    "死亡時のキャラエフェクト", "マーク", "向き固定", "飛行", "無敵", "ブロック", "巨大化",
    "オートスクロールとシンクロ", "視界", "HP", "SP", "体当たりの当たり判定範囲", "体当たりの威力",
    "体当たりの衝撃", "体当たりのエフェクト", "防御力", "衝撃耐性", "慣性移動時の止まりやすさ",
    "行動範囲", "グループ", "スコア", "キャラと同位置のアイテムを所持", "フロー",
};
static_assert(std::size(kCharaGroups) == cEdChara::kGroupCount);

const char* const kItemGroups[] = {
    "アイテム名", "出現条件", "初期位置のズレX", "初期位置のズレY", "グラフィック", "Z座標", "透明",
    "マーク", "巨大化", "取得タイプ", "取得時、キャラの頭上にアイテムを表示", "効果音", "効果",
};
static_assert(std::size(kItemGroups) == cEdItem::kGroupCount);

}  // namespace

std::span<const char* const> InheritGroupLabels(int kind) {
  if (kind == kKindChara) return kCharaGroups;
  if (kind == kKindItem) return kItemGroups;
  // Any kind other than character or item gets the block labels.
  return kBlockGroups;
}

}  // namespace mn::model
