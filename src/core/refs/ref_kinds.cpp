/*
 * Holds the fixed description of every reference kind: the record it lives in, its field's label
 * (UTF-8) and the target kind it names. Rows sit in eRefKind order, so RefKinds hands out the
 * whole table as a span and RefKindInfo finds a row by plain indexing. Several kinds share one
 * target: every graphic kind names the character bitmap table, and kinds that differ only in
 * common or stage name the matching common or stage palette list or variable.
 */
#include "refs/ref_kinds.h"

#include <array>

namespace mn::refs {
namespace {

// A row's position must equal its m_nKind, because RefKindInfo indexes by the enum value: a kind
// added to eRefKind needs its row at the same spot, or every later lookup answers for its
// neighbour. The array is sized by kRefKindCount, so a missing row would not fail to compile; it
// would be value-initialised, with a zero kind, null record and field texts and the first target.
constexpr std::array<cRefKindInfo, kRefKindCount> kKinds = {{
    {kRefBlockInheritCommon, "ブロック", "継承データ", kTargetCommonBlock},
    {kRefBlockInheritStage, "ブロック", "継承データ", kTargetStageBlock},
    {kRefCharaInheritCommon, "キャラ", "継承データ", kTargetCommonChara},
    {kRefCharaInheritStage, "キャラ", "継承データ", kTargetStageChara},
    {kRefItemInheritCommon, "アイテム", "継承データ", kTargetCommonItem},
    {kRefItemInheritStage, "アイテム", "継承データ", kTargetStageItem},
    {kRefBlockExcGraphic, "ブロック", "グラフィック", kTargetCharaExcBmp},
    {kRefCharaExcGraphic, "キャラ", "グラフィック", kTargetCharaExcBmp},
    {kRefItemExcGraphic, "アイテム", "グラフィック", kTargetCharaExcBmp},
    {kRefBlockItemCommon, "ブロック", "取得アイテム", kTargetCommonItem},
    {kRefBlockItemStage, "ブロック", "取得アイテム", kTargetStageItem},
    {kRefCharaAnimeSet, "キャラ", "アニメセット", kTargetAnimeSet},
    {kRefCharaStartEffect, "キャラ", "初期のキャラエフェクト", kTargetCharaEffect},
    {kRefCharaDeathEffect, "キャラ", "死亡時のキャラエフェクト", kTargetCharaEffect},
    {kRefCharaBodyHitEffect, "キャラ", "体当たりのエフェクト", kTargetEffect},
    {kRefItemSound, "アイテム", "効果音", kTargetSound},

    {kRefCondCommonVar, "コモン変数条件", "変数", kTargetCommonVar},
    {kRefCondStageVar, "ステージ変数条件", "変数", kTargetStageVar},
    {kRefCondLeftCommonVar, "ステータス条件", "左辺の変数", kTargetCommonVar},
    {kRefCondLeftStageVar, "ステータス条件", "左辺の変数", kTargetStageVar},
    {kRefCondRightCommonVar, "ステータス条件", "右辺の変数", kTargetCommonVar},
    {kRefCondRightStageVar, "ステータス条件", "右辺の変数", kTargetStageVar},

    {kRefCmdAnime, "コマンド", "アニメ", kTargetAnime},
    {kRefCmdSound, "コマンド", "効果音", kTargetSound},
    {kRefShotEffect, "ショット", "エフェクト", kTargetEffect},
    {kRefShotItemCommon, "ショット", "取得アイテム", kTargetCommonItem},
    {kRefShotItemStage, "ショット", "取得アイテム", kTargetStageItem},
    {kRefSwordType, "ソード", "ソードタイプ", kTargetSwordType},
    {kRefSwordEffect, "ソード", "エフェクト", kTargetEffect},
    {kRefSwordItemCommon, "ソード", "取得アイテム", kTargetCommonItem},
    {kRefSwordItemStage, "ソード", "取得アイテム", kTargetStageItem},
    {kRefSummonBlockCommon, "ブロック召喚", "ブロック", kTargetCommonBlock},
    {kRefSummonBlockStage, "ブロック召喚", "ブロック", kTargetStageBlock},
    {kRefSummonCharaCommon, "キャラ召喚", "キャラ", kTargetCommonChara},
    {kRefSummonCharaStage, "キャラ召喚", "キャラ", kTargetStageChara},
    {kRefSummonItemCommon, "アイテム召喚", "アイテム", kTargetCommonItem},
    {kRefSummonItemStage, "アイテム召喚", "アイテム", kTargetStageItem},
    {kRefMessageCommonVar, "メッセージ", "表示する変数", kTargetCommonVar},
    {kRefMessageStageVar, "メッセージ", "表示する変数", kTargetStageVar},
    {kRefStatusLeftCommonVar, "ステータスの操作", "左辺の変数", kTargetCommonVar},
    {kRefStatusLeftStageVar, "ステータスの操作", "左辺の変数", kTargetStageVar},
    {kRefStatusRightCommonVar, "ステータスの操作", "右辺の変数", kTargetCommonVar},
    {kRefStatusRightStageVar, "ステータスの操作", "右辺の変数", kTargetStageVar},
    {kRefGetItemCommon, "アイテムの取得", "アイテム", kTargetCommonItem},
    {kRefGetItemStage, "アイテムの取得", "アイテム", kTargetStageItem},
    {kRefGraphicExc, "グラフィックの変更", "グラフィック", kTargetCharaExcBmp},
    {kRefAnimeSetChange, "基本アニメセットの変更", "基本アニメセット", kTargetAnimeSet},
    {kRefAnimeRun, "アニメの実行", "アニメ", kTargetAnime},
    {kRefEffectRun, "エフェクトの実行", "エフェクト", kTargetEffect},
    {kRefCharaEffectRun, "キャラエフェクトの実行", "キャラエフェクト", kTargetCharaEffect},
    {kRefScrEffectRun, "画面エフェクトの実行", "画面エフェクト", kTargetScrEffect},
    {kRefPictureShow, "ピクチャーの表示", "ピクチャー", kTargetPicture},
    {kRefSoundPlay, "効果音の再生", "効果音", kTargetSound},
    {kRefBgmPlay, "BGMの再生", "BGM", kTargetBgm},
    {kRefCodeCommonVar, "コードの実行", "コード", kTargetCommonVar},
    {kRefCodeStageVar, "コードの実行", "コード", kTargetStageVar},

    {kRefAnimeSetSample, "基本アニメセット", "サンプル", kTargetCharaExcBmp},
    {kRefAnimeSample, "アニメ", "サンプル", kTargetCharaExcBmp},
    {kRefExcBmpFile, "キャラ専用bmp", "ファイル", kTargetFile},
    {kRefSwordLeftFile, "ソードタイプ", "ビットマップ（左向き用）", kTargetFile},
    {kRefSwordRightFile, "ソードタイプ", "ビットマップ（右向き用）", kTargetFile},
    {kRefEffectFile, "エフェクト", "ファイル", kTargetFile},
    {kRefPictureFile, "ピクチャ", "ファイル", kTargetFile},
    {kRefSoundFile, "効果音", "ファイル", kTargetFile},
    {kRefBgmFile, "BGM", "ファイル", kTargetFile},

    {kRefStageBgm, "ステージの設定", "BGM", kTargetBgm},
    {kRefStageBackImage, "ステージの設定", "画像", kTargetFile},

    {kRefSystemSe, "システムの設定", "効果音", kTargetFile},
    {kRefSystemBgm, "システムの設定", "BGM", kTargetBgm},

    {kRefWorldBackImage, "ワールドマップの設定", "背景画像", kTargetFile},
    {kRefEventStage, "ワールドマップのイベント", "開始ステージ", kTargetStageFile},
    {kRefEventVariable, "ワールドマップのイベント", "変数条件", kTargetCommonVar},

    {kRefGameProgram, "プロジェクトオプション", "テストプレイ用ゲームプログラムのパス", kTargetFile},
}};

}  // namespace

// The span views the static table itself, in enum order, so callers can walk every kind without a
// copy and may keep it for the program's whole run.
std::span<const cRefKindInfo> RefKinds() { return kKinds; }

const cRefKindInfo& RefKindInfo(eRefKind kind) {
  // A kind at or past kRefKindCount (say a stored value of 200) reads the last row,
  // kRefGameProgram, instead of going past the array; the reference points into static storage.
  return kKinds[static_cast<std::size_t>(kind < kRefKindCount ? kind : kRefGameProgram)];
}

}  // namespace mn::refs
