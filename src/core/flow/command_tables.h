#pragma once
// Option tables of the command editors and list lines (texts UTF-8). Each table exists
// once; the catalogue's field descriptors and the list texts point at these.
#include <cstdint>
#include <span>

#include "flow/option_table.h"

namespace mn::flow {

// Movement.
extern const cOptionTable kDirections;        // D, 13 directions
extern const cOptionTable kRotations;         // R, 4 rotation senses
extern const cOptionTable kTargetTypes;       // T, 4 target coordinate types
extern const cOptionTable kSetTypes3;         // S3
extern const cOptionTable kSetTypes2;         // S2 (circle move)
extern const cOptionTable kDirModes;          // "方向で指定", "目標座標で指定"
extern const cOptionTable kDistanceUnits;     // "(hbl)で指定", "(dot)で指定"
extern const cOptionTable kFacingChanges;     // 6, parameter of "向き変更"

// Actions.
extern const cOptionTable kJumpTypes;
extern const cOptionTable kFlowOperations;    // "開始" .. "永久停止"
extern const cOptionTable kFlowOpTargets;     // "このフロー", "このフロー以外全て", "IDで指定"
extern const cOptionTable kWarpSetTypes;
extern const cOptionTable kWarpTargetTypes;   // "相対座標", "絶対座標", "画面座標"
extern const cOptionTable kTargetKinds;       // "主人公" .. "キャラ(キャラIDで指定)"
extern const cOptionTable kTargetRanges;
extern const cOptionTable kItemPalettes;      // "なし", "コモンパレット", "ステージパレット"
extern const cOptionTable kSummonPalettes;    // "コモンパレット", "ステージパレット"
extern const cOptionTable kBlockModes;
extern const cOptionTable kForceModes;

// State and presentation.
extern const cOptionTable kStageMoves;        // "ステージの移行"
extern const cOptionTable kMessagePositions;
extern const cOptionTable kDisplayTimes;      // message and picture display time
extern const cOptionTable kStatusOperations;  // "＝" .. "X ％"
extern const cOptionTable kPercentModes;
extern const cOptionTable kGraphicKinds;      // "ブロック" .. "専用bmp"
extern const cOptionTable kEffectPositions;
extern const cOptionTable kExecutionTypes;    // "通常実行", "反転実行", "往復実行"
extern const cOptionTable kBackgroundOps;     // "表示", "非表示", "反転(表示⇔非表示)"
extern const cOptionTable kFlowChangeOps;     // "追加", "変更", "削除"
extern const cOptionTable kDeleteIds;         // "全て削除", "A".."Z"

// A parameter of a formation or shot move type: label (empty: unused), range, default.
struct cParamDesc {
  const char* m_szLabel;
  std::int16_t m_nMin, m_nMax, m_nDefault;
};
struct cFormationDesc {
  const char* m_szName;
  cParamDesc m_aParams[3];
};
extern const std::span<const cFormationDesc> kFormations;  // F, 6 rows
extern const std::span<const cFormationDesc> kMoveTypes;   // M, 10 rows
// The formation / move type names as option tables for selectors and list lines.
extern const cOptionTable kFormationNames;
extern const cOptionTable kMoveTypeNames;

}  // namespace mn::flow
