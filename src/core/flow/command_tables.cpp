/*
 * Defines the option strings and the formation/move parameter rows as arrays in an anonymous
 * namespace. It publishes them only as spans, so field descriptors and list lines share one copy.
 * An entry's array index is the value stored in a command: row 12 of kDirections, "入力方向", is value
 * 12. Each span takes its length from its array, so adding a string needs no count updated
 * elsewhere.
 */
#include "flow/command_tables.h"

namespace mn::flow {
namespace {

// There are 13 entries, read back by Row(kDirections, ...) for both move and shot directions.
const char* const kD[] = {"前", "後", "左", "右", "前Y", "後Y", "上", "下", "左上", "左下", "右上", "右下", "入力方向"};
const char* const kR[] = {"右回り", "左回り", "左向きなら右回り、右向きなら左回り",
                          "左向きなら左回り、右向きなら右回り"};
const char* const kT[] = {"配置位置からの相対座標", "相対座標", "絶対座標", "画面座標"};
const char* const kS3[] = {"時間と速度を指定", "時間と距離を指定", "速度と距離を指定"};
const char* const kS2[] = {"時間を指定", "速度を指定"};
const char* const kModes[] = {"方向で指定", "目標座標で指定"};
const char* const kUnits[] = {"(hbl)で指定", "(dot)で指定"};
const char* const kFacing[] = {"左を向く", "右を向く", "ターゲットがいる方を向く",
                               "ターゲットがいる方の逆を向く", "最後にブロックが当たった方を向く",
                               "最後にブロックが当たった方の逆を向く"};

const char* const kJump[] = {"高さがキーで調節できない", "高さがキーで調節できる(主人公のみ有効)",
                             "慣性移動速度に応じて高さを決定(主人公のみ有効)"};
const char* const kFlowOps[] = {"開始", "終了", "一時停止", "再開", "削除", "永久停止"};
const char* const kFlowTargets[] = {"このフロー", "このフロー以外全て", "IDで指定"};
const char* const kWarpSet[] = {"方向と距離で指定", "ターゲットからの方向と距離で指定", "目標座標で指定"};
const char* const kWarpTarget[] = {"相対座標", "絶対座標", "画面座標"};
const char* const kTarget[] = {"主人公", "自分", "最も近いキャラ", "キャラ(キャラIDで指定)"};
const char* const kRange[] = {"全範囲（画面内のキャラ優先）", "全範囲", "画面内のみ"};
const char* const kItemPal[] = {"なし", "コモンパレット", "ステージパレット"};
const char* const kSummonPal[] = {"コモンパレット", "ステージパレット"};
const char* const kBlock[] = {"ブロックを召喚", "ブロックを消す", "ブロックがなければ召喚、ブロックがあれば消す"};
const char* const kForce[] = {"パレットの設定に準ずる", "使用者と同じ", "番号で指定"};

// Index 1 ("番号で指定") enables the stage number field.
const char* const kStage[] = {"次のステージへ", "番号で指定", "ワールドクリア"};
// There are 9 positions. Only 7 and 8, the coordinate modes, show the X/Y fields in the message
// editor.
const char* const kMsgPos[] = {"画面中央に表示", "自分の上に表示", "自分の下に表示", "自分の中心に表示",
                               "主人公の上に表示", "主人公の下に表示", "主人公の中心に表示",
                               "画面座標で指定", "ステージ座標で指定"};
// Index 0 and index 1 each force the pause checkbox through the force rules, and index 2 shows the
// time field.
const char* const kDisplay[] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定"};
const char* const kStatusOps[] = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％"};
const char* const kPercent[] = {"通常の計算", "最大値に対する％で指定", "現在値に対する％で指定"};
const char* const kGraphic[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp"};
// Indices 3 and 4 are the coordinate modes that show the effect and picture coordinates.
const char* const kEffectPos[] = {"画面中央に表示", "キャラの中心に表示", "主人公の中心に表示",
                                  "画面座標で指定", "ステージ座標で指定"};
// The list line doubles the effect time for index 2 ("往復実行") and omits index 0.
const char* const kExec[] = {"通常実行", "反転実行", "往復実行"};
const char* const kBack[] = {"表示", "非表示", "反転(表示⇔非表示)"};
const char* const kChange[] = {"追加", "変更", "削除"};
// There are 27 entries: index 0 deletes all, and 1..26 map to A..Z.
const char* const kDelete[] = {"全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                               "N",        "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

// kF and kM take their names from these arrays by index, so each name stays aligned with its
// parameter row. kFormationNames and kMoveTypeNames expose the same strings.
const char* const kFNames[] = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲"};
const char* const kMNames[] = {"直進", "主人公を狙う", "近いキャラを狙う", "ターゲットを狙う", "主人公へ誘導",
                               "近いキャラへ誘導（対象死亡時、誘導を無効化）", "ターゲットへ誘導",
                               "近いキャラへ誘導（対象死亡時、対象を変更）", "ウェーブ", "落下"};

// The empty label marks an unused slot, with a range and default of 0.
constexpr cParamDesc kNone = {"", 0, 0, 0};
// Shared by 直進A, 直進B and 落雷 as their first parameter.
constexpr cParamDesc kGap = {"間隔(hbl)", 0, 40, 0};
// Each row has three parameter slots. 落雷 fills all three and 爆発 none, and the order must match
// kFNames.
const cFormationDesc kF[] = {
    {kFNames[0], {kGap, kNone, kNone}},
    {kFNames[1], {kGap, kNone, kNone}},
    {kFNames[2], {{"角度", 0, 180, 30}, kNone, kNone}},
    {kFNames[3], {kGap, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0}}},
    {kFNames[4], {kNone, kNone, kNone}},
    {kFNames[5], {{"距離(hbl)", 0, 40, 6}, kNone, kNone}},
};

constexpr cParamDesc kTurn = {"軌道変更(hbl)", 0, 40, 0};
constexpr cParamDesc kForceParam = {"対象勢力", 0, 7, 0};
constexpr cParamDesc kHomeStart = {"誘導開始(hbl)", 0, 40, 0};
constexpr cParamDesc kHomeEnd = {"誘導終了(hbl)", 0, 999, 999};
// There are 10 rows. The homing rows use a start of 0..40 and an end of 0..999 that defaults to
// 999. Rows 5 and 7 also take the target force, 0..7.
const cFormationDesc kM[] = {
    {kMNames[0], {kNone, kNone, kNone}},
    {kMNames[1], {kTurn, kNone, kNone}},
    {kMNames[2], {kTurn, kForceParam, kNone}},
    {kMNames[3], {kTurn, kNone, kNone}},
    {kMNames[4], {kHomeStart, kHomeEnd, kNone}},
    {kMNames[5], {kHomeStart, kHomeEnd, kForceParam}},
    {kMNames[6], {kHomeStart, kHomeEnd, kNone}},
    {kMNames[7], {kHomeStart, kHomeEnd, kForceParam}},
    {kMNames[8], {{"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}}},
    {kMNames[9], {kTurn, kNone, kNone}},
};

}  // namespace

const cOptionTable kDirections = kD;
const cOptionTable kRotations = kR;
const cOptionTable kTargetTypes = kT;
const cOptionTable kSetTypes3 = kS3;
const cOptionTable kSetTypes2 = kS2;
const cOptionTable kDirModes = kModes;
const cOptionTable kDistanceUnits = kUnits;
const cOptionTable kFacingChanges = kFacing;
const cOptionTable kJumpTypes = kJump;
const cOptionTable kFlowOperations = kFlowOps;
const cOptionTable kFlowOpTargets = kFlowTargets;
const cOptionTable kWarpSetTypes = kWarpSet;
const cOptionTable kWarpTargetTypes = kWarpTarget;
const cOptionTable kTargetKinds = kTarget;
const cOptionTable kTargetRanges = kRange;
const cOptionTable kItemPalettes = kItemPal;
const cOptionTable kSummonPalettes = kSummonPal;
const cOptionTable kBlockModes = kBlock;
const cOptionTable kForceModes = kForce;
const cOptionTable kStageMoves = kStage;
const cOptionTable kMessagePositions = kMsgPos;
const cOptionTable kDisplayTimes = kDisplay;
const cOptionTable kStatusOperations = kStatusOps;
const cOptionTable kPercentModes = kPercent;
const cOptionTable kGraphicKinds = kGraphic;
const cOptionTable kEffectPositions = kEffectPos;
const cOptionTable kExecutionTypes = kExec;
const cOptionTable kBackgroundOps = kBack;
const cOptionTable kFlowChangeOps = kChange;
const cOptionTable kDeleteIds = kDelete;
const std::span<const cFormationDesc> kFormations = kF;
const std::span<const cFormationDesc> kMoveTypes = kM;
const cOptionTable kFormationNames = kFNames;
const cOptionTable kMoveTypeNames = kMNames;

}  // namespace mn::flow
