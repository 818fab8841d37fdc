#pragma once
// Command sets and the types within them (1-based; 0 is never a valid type).

namespace mn::flow {

enum eCommandSet : int { kFlowSet = 0, kItemSet = 1 };

enum eFlowCommandType : int {
  kCmdWait = 1,
  kCmdLine = 2,
  kCmdGroundTurn = 3,
  kCmdCircle = 4,
  kCmdCharge = 5,
  kCmdHoming = 6,
  kCmdAvoidOffscreen = 7,
  kCmdStopMove = 8,
  kCmdFacing = 9,
  kCmdJump = 10,
  kCmdShot = 11,
  kCmdSword = 12,
  kCmdSummonBlock = 13,
  kCmdSummonChara = 14,
  kCmdSummonItem = 15,
  kCmdFlowOp = 16,
  kCmdStageClear = 17,
  kCmdGameWait = 18,
  kCmdMessage = 19,
  kCmdWarp = 20,
  kCmdTarget = 21,
  kCmdStatusOp = 22,
  kCmdStatusOp2 = 23,
  kCmdGetItem = 24,
  kCmdGraphic = 25,
  kCmdAnimeSet = 26,
  kCmdAnime = 27,
  kCmdEffect = 28,
  kCmdCharaEffect = 29,
  kCmdScrEffect = 30,
  kCmdPicture = 31,
  kCmdScreenColor = 32,
  kCmdBackground = 33,
  kCmdSound = 34,
  kCmdBgm = 35,
  kCmdCode = 36,
  kFlowCommandCount = 36,
};

// The item-effect set's own command; its types 2..21 are flow types 17..36.
inline constexpr int kItemFlowChange = 1;
inline constexpr int kItemCommandCount = 21;
inline constexpr int kItemToFlowOffset = 15;

// The item-set type of a flow-set command that both sets have (flow types 17..36).
constexpr int ItemTypeOf(int flowType) { return flowType - kItemToFlowOffset; }

// The flow-set type whose rules a command of (set, type) follows: the type itself in
// the flow set, type + 15 for item types 2..21, 0 for "フローの変更" and for types
// outside either set.
inline int FlowTypeOf(int set, int type) {
  if (set == kFlowSet) return type >= 1 && type <= kFlowCommandCount ? type : 0;
  if (set == kItemSet && type >= 2 && type <= kItemCommandCount) return type + kItemToFlowOffset;
  return 0;
}

}  // namespace mn::flow
