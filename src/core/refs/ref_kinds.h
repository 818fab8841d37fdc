#pragma once
// The closed set of reference kinds: every place in the project's data that names a
// database row, a palette entry, a variable, a stage file or a file, with the record it
// lives in, the label of its field and the kind of target it names. The index, the
// tool's refs command and the tests all read this one table.
#include <cstdint>
#include <span>

#include "refs/ref_target.h"

namespace mn::refs {

enum eRefKind : std::uint16_t {
  // Palette entries (also placed entries and the project's default entries).
  kRefBlockInheritCommon,
  kRefBlockInheritStage,
  kRefCharaInheritCommon,
  kRefCharaInheritStage,
  kRefItemInheritCommon,
  kRefItemInheritStage,
  kRefBlockExcGraphic,
  kRefCharaExcGraphic,
  kRefItemExcGraphic,
  kRefBlockItemCommon,
  kRefBlockItemStage,
  kRefCharaAnimeSet,
  kRefCharaStartEffect,
  kRefCharaDeathEffect,
  kRefCharaBodyHitEffect,
  kRefItemSound,
  // Conditions (appearance conditions and flows).
  kRefCondCommonVar,
  kRefCondStageVar,
  kRefCondLeftCommonVar,
  kRefCondLeftStageVar,
  kRefCondRightCommonVar,
  kRefCondRightStageVar,
  // Commands (flows and item effects).
  kRefCmdAnime,
  kRefCmdSound,
  kRefShotEffect,
  kRefShotItemCommon,
  kRefShotItemStage,
  kRefSwordType,
  kRefSwordEffect,
  kRefSwordItemCommon,
  kRefSwordItemStage,
  kRefSummonBlockCommon,
  kRefSummonBlockStage,
  kRefSummonCharaCommon,
  kRefSummonCharaStage,
  kRefSummonItemCommon,
  kRefSummonItemStage,
  kRefMessageCommonVar,
  kRefMessageStageVar,
  kRefStatusLeftCommonVar,
  kRefStatusLeftStageVar,
  kRefStatusRightCommonVar,
  kRefStatusRightStageVar,
  kRefGetItemCommon,
  kRefGetItemStage,
  kRefGraphicExc,
  kRefAnimeSetChange,
  kRefAnimeRun,
  kRefEffectRun,
  kRefCharaEffectRun,
  kRefScrEffectRun,
  kRefPictureShow,
  kRefSoundPlay,
  kRefBgmPlay,
  kRefCodeCommonVar,
  kRefCodeStageVar,
  // The database.
  kRefAnimeSetSample,
  kRefAnimeSample,
  kRefExcBmpFile,
  kRefSwordLeftFile,
  kRefSwordRightFile,
  kRefEffectFile,
  kRefPictureFile,
  kRefSoundFile,
  kRefBgmFile,
  // Stage settings.
  kRefStageBgm,
  kRefStageBackImage,
  // System data.
  kRefSystemSe,
  kRefSystemBgm,
  // The world map.
  kRefWorldBackImage,
  kRefEventStage,
  kRefEventVariable,
  // Project options.
  kRefGameProgram,
  kRefKindCount
};

struct cRefKindInfo {
  eRefKind m_nKind;
  const char* m_szRecord;  // where it lives (UTF-8): "キャラ", "ショット", "ステージの設定", ...
  const char* m_szField;   // the field's label (UTF-8)
  eTarget m_nTarget;
};

// Every kind, in the order of eRefKind.
std::span<const cRefKindInfo> RefKinds();
const cRefKindInfo& RefKindInfo(eRefKind kind);

}  // namespace mn::refs
