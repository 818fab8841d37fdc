/*
 * Describes every flow command as a row of one static table indexed by flow type, with row 0 as
 * the empty command, plus one separate row for the item set's flow change. CommandDesc turns a set
 * and type into a row through FlowTypeOf, and the count, name, creation and editing helpers all
 * read the row it returns. NewCommand builds a command from its row and then runs the row's init
 * function, which adds the type's new-command values. EnabledBySpecial evaluates the special
 * enable rules of editor controls against a command's current parameters and shot record.
 */
#include "flow/command_catalogue.h"

#include <memory>

#include "flow/command_editing.h"
#include "flow/command_fields.h"
#include "flow/command_types.h"
#include "flow/condition_tables.h"
#include "flow/flow.h"

namespace mn::flow {
namespace {

namespace F = fields;

// New-command values, beyond the record defaults.
void TimeOne(cFlowCommand& c) { c.m_nTime = 1; }
// Shared by the movement rows, all of which have m_bMove set, because it writes through m_pMove,
// which NewCommand creates before calling it.
void MoveCommand(cFlowCommand& c) {
  c.m_nTime = 1;
  c.m_pMove->m_nMaxSpeed = 200;
}
// Set type 1 is the speed setting, so the time follows from the angles. Going from 0 to 360
// degrees at 20 per step gives (360 − 0) ÷ 20 = 18 steps, a whole number, which avoids the small
// error the row's note warns of. m_nExtraA is the radius, 6 hbl.
void NewCircle(cFlowCommand& c) {
  c.m_nTime = 1;
  c.m_pMove->m_nSetType = 1;
  c.m_pMove->m_nSpeed = 20;
  c.m_pMove->m_nAngle = 0;
  c.m_pMove->m_nDistance = 360;
  c.m_pMove->m_nExtraA = 6;
}
// Homing reuses the movement defaults, then sets m_nExtraA to 0. Its editor shows that field as
// the guidance inaccuracy, from 0 to 10.
void NewHoming(cFlowCommand& c) {
  MoveCommand(c);
  c.m_pMove->m_nExtraA = 0;
}
// The five parameters follow the jump editor: type P0 = 0, speed threshold P1 = 100 with height P2
// = 7, and threshold P3 = 0 with height P4 = 4.
void NewJump(cFlowCommand& c) {
  c.m_bParallel = 1;
  c.m_anParams = {0, 100, 7, 0, 4};
}
void NewShot(cFlowCommand& c) {
  c.m_nTime = 1;
  c.m_nAnime = 1;
  c.m_nSound = 1;
  c.m_pShot->m_nGraphic = 1;
  c.m_pShot->m_nShotSpeed = 20;
  c.m_pShot->m_nPower = 1;
  c.m_pShot->m_nZ = 3;
  c.m_pShot->m_nEffect = 1;
}
void NewSword(cFlowCommand& c) {
  c.m_nAnime = 1;
  c.m_nSound = 1;
  c.m_pShot->m_bPassChars = 1;
  c.m_pShot->m_nPower = 10;
  c.m_pShot->m_nZ = 3;
  c.m_pShot->m_nEffect = 1;
}
void NewSummon(cFlowCommand& c) {
  c.m_nTime = 1;
  c.m_nAnime = 1;
  c.m_nSound = 1;
  c.m_pShot->m_nEntryNo = 1;
  c.m_pShot->m_bMirrorX = 1;
}
// In the chara and item editors m_nRange is the lifetime in tenths of a second, so 100 starts a
// summon at 10 seconds.
void NewSummonChara(cFlowCommand& c) {
  NewSummon(c);
  c.m_pShot->m_nRange = 100;
}
void NewFlowOp(cFlowCommand& c) { c.m_bParallel = 1; }
// m_nDistance is the warp distance in hbl (0 to 64 in its editor). m_bMirrorX is set to 0 whatever
// the cEdMove default holds.
void NewWarp(cFlowCommand& c) {
  c.m_pMove->m_nDistance = 2;
  c.m_pMove->m_bMirrorX = 0;
}
// P4 and P6 are the target editor's checks that leave out the command's own character and
// characters a shot passes through; both start set.
void NewTarget(cFlowCommand& c) {
  c.m_bParallel = 1;
  c.m_anParams[4] = 1;
  c.m_anParams[6] = 1;
}
// State and presentation commands start parallel unless their entry says otherwise.
void Parallel(cFlowCommand& c) { c.m_bParallel = 1; }
// Every init function writes only indexes below its row's parameter count, at most P16 of the
// status row's 18. This holds because NewCommand sizes m_anParams before calling it.
void NewStageClear(cFlowCommand& c) { c.m_anParams[1] = 1; }
void NewGameWait(cFlowCommand& c) { c.m_anParams[0] = 20; }
void NewMessage(cFlowCommand& c) {
  c.m_anParams[5] = 1;
  c.m_anParams[7] = 30;
  c.m_anParams[8] = 1;
}
void NewStatusOp(cFlowCommand& c) {
  c.m_bParallel = 1;
  c.m_anParams[2] = 1;
  c.m_anParams[11] = 1;
  c.m_anParams[16] = 1;
}
void NewGraphic(cFlowCommand& c) {
  c.m_bParallel = 1;
  c.m_anParams[0] = 1;
  c.m_anParams[1] = 1;
}
void FirstRow(cFlowCommand& c) {
  c.m_bParallel = 1;
  c.m_anParams[0] = 1;
}
void NewGetItem(cFlowCommand& c) {
  c.m_bParallel = 1;
  c.m_anParams[1] = 1;
}
void NewEffect(cFlowCommand& c) {
  FirstRow(c);
  c.m_anParams[6] = 100;
}
void NewPicture(cFlowCommand& c) {
  FirstRow(c);
  c.m_anParams[6] = 1;
  c.m_anParams[7] = 100;
  c.m_anParams[9] = 10;
}

// Row 0, also the answer for types outside a set. It has no name, no parameters, no sub-records
// and no init, so NewCommand gives a bare command.
const cCommandDesc kEmpty = {"", 0, false, false, false, nullptr, {}, {}, nullptr};

const cCommandDesc* FlowTable() {
  static const cCommandDesc table[] = {
      kEmpty,
      {"ウエイト", 0, false, false, false, TimeOne, F::Wait(), {}, nullptr},
      {"直線移動", 0, true, false, false, MoveCommand, F::Line(), {}, nullptr},
      {"地上折り返し移動", 0, true, false, false, MoveCommand, F::GroundTurn(), {},
       "※向き固定時であっても、折り返しの際に向きが反転する"},
      {"円移動", 0, true, false, false, NewCircle, F::Circle(), {},
       "※「回転方向」が左回りならキャラの真上を0度とする。右回りならキャラの真下を0度とする\n\r"
       "※「（終了角度－開始角度）÷速度」が割り切れないと、若干の誤差が出る"},
      {"突撃移動", 0, true, false, false, MoveCommand, F::Charge(), {}, nullptr},
      {"誘導移動", 0, true, false, false, NewHoming, F::Homing(), {}, nullptr},
      {"画面外回避移動", 0, true, false, false, MoveCommand, F::AvoidOffscreen(), {}, nullptr},
      {"移動の無効化", 0, false, false, false, TimeOne, F::Wait(), {},
       "※歩行キャラに対して実行する場合、重力も無効化されるので地に足が着かなくなる。"
       "（外見ではブロックに乗っているように見えても、プログラムは「ブロックに乗っていない」と判断する）"},
      {"向き変更", 1, false, false, false, TimeOne, F::Facing(), {}, "※このコマンドは向き固定時のみ有効"},
      {"ジャンプ", 5, false, false, false, NewJump, F::Jump(), {}, nullptr},
      {"ショット", 0, false, true, false, NewShot, F::Shot(), F::ShotForces(),
       "※速度が0だと無効。「～を狙う」「～へ誘導」系には非対応"},
      {"ソード", 0, false, true, false, NewSword, F::Sword(), {}, nullptr},
      {"ブロック召喚", 0, false, true, false, NewSummon, F::SummonBlock(), {}, nullptr},
      {"キャラ召喚", 0, false, true, false, NewSummonChara, F::SummonChara(), {}, nullptr},
      {"アイテム召喚", 0, false, true, false, NewSummonChara, F::SummonItem(), {}, nullptr},
      {"フローの操作", 3, false, false, false, NewFlowOp, F::FlowOp(), {}, nullptr},
      {"ステージクリア", 5, false, false, false, NewStageClear, F::StageClear(), {}, nullptr},
      {"ゲームウエイト", 1, false, false, false, NewGameWait, F::GameWait(), {}, nullptr},
      {"メッセージ", 10, false, false, false, NewMessage, F::Message(), F::MessageForces(), nullptr},
      {"ワープ", 0, true, false, false, NewWarp, F::Warp(), {}, nullptr},
      {"ターゲットの設定", 10, false, false, false, NewTarget, F::Target(), {}, nullptr},
      {"ステータスの操作", 18, false, false, false, NewStatusOp, F::StatusOp(), {}, nullptr},
      {"ステータスの操作2", 3, false, false, false, Parallel, F::StatusOp2(), {}, "※「飛行」の変更は主人公のみ有効"},
      {"アイテムの取得", 2, false, false, false, NewGetItem, F::GetItem(), {}, nullptr},
      {"グラフィックの変更", 3, false, false, false, NewGraphic, F::Graphic(), {}, nullptr},
      {"基本アニメセットの変更", 1, false, false, false, Parallel, F::AnimeSet(), {}, nullptr},
      {"アニメの実行", 1, false, false, false, FirstRow, F::Anime(), {}, nullptr},
      {"エフェクトの実行", 8, false, false, false, NewEffect, F::Effect(), {}, nullptr},
      {"キャラエフェクトの実行", 3, false, false, false, FirstRow, F::CharaEffect(), {}, nullptr},
      {"画面エフェクトの実行", 3, false, false, false, FirstRow, F::ScrEffect(), {}, nullptr},
      {"ピクチャーの表示", 11, false, false, false, NewPicture, F::Picture(), F::PictureForces(), nullptr},
      {"画面の色を変更", 8, false, false, false, Parallel, F::ScreenColor(), F::ScreenColorForces(),
       "※Direct3D使用時または画面が256色(8bit)の環境でのみ有効\n"
       "※Direct3D使用時は、画面の色を変更すると画面エフェクトの実行速度が極端に遅くなる"},
      {"背景の変更", 2, false, false, false, FirstRow, F::Background(), {}, nullptr},
      {"効果音の再生", 1, false, false, false, FirstRow, F::Sound(), {}, nullptr},
      {"BGMの再生", 2, false, false, false, FirstRow, F::Bgm(), {}, nullptr},
      {"コードの実行", 0, false, false, false, Parallel, F::Code(), {}, nullptr},
  };
  // One row per flow type plus row 0, so FlowTable()[type] is valid for types 1 through
  // kFlowCommandCount.
  static_assert(std::size(table) == kFlowCommandCount + 1);
  return table;
}

const cCommandDesc& FlowChangeDesc() {
  // The only description with m_bFlows set; the item set's flow change has no row in the flow
  // table.
  static const cCommandDesc desc = {"フローの変更", 2, false, false, true, Parallel, F::FlowChange(), {}, nullptr};
  return desc;
}

}  // namespace

const cCommandDesc& CommandDesc(int set, int type) {
  // Checked before FlowTypeOf, since the flow change has no flow-table row. Any other type goes
  // through its flow type, and a flow type of 0 gives the empty row.
  if (set == kItemSet && type == kItemFlowChange) return FlowChangeDesc();
  const int flowType = FlowTypeOf(set, type);
  return flowType ? FlowTable()[flowType] : kEmpty;
}

int CommandCount(int set) {
  // Any set other than the two known ones counts 0 types.
  return set == kFlowSet ? kFlowCommandCount : set == kItemSet ? kItemCommandCount : 0;
}

int ParamCount(int set, int type) { return CommandDesc(set, type).m_nParams; }

const char* CommandName(int set, int type) { return CommandDesc(set, type).m_szName; }

bool ChecksRatio(int set, int type) {
  // Decided by flow type, so a type of either set that maps to one of these moves checks the
  // ratio; the circle and warp moves do not.
  switch (FlowTypeOf(set, type)) {
    case kCmdLine:
    case kCmdGroundTurn:
    case kCmdCharge:
    case kCmdHoming:
    case kCmdAvoidOffscreen:
      return true;
    default:
      return false;
  }
}

cFlowCommand NewCommand(int set, int type) {
  const cCommandDesc& desc = CommandDesc(set, type);
  cFlowCommand c;
  c.m_nSet = static_cast<std::int8_t>(set);
  c.m_nType = static_cast<std::int8_t>(type);
  // The order matters: parameters are sized and sub-records created before m_pInit runs, because
  // the init functions write into m_anParams, m_pMove and m_pShot. A type outside its set gets row
  // 0 and stays empty.
  c.m_anParams.assign(static_cast<std::size_t>(desc.m_nParams), 0);
  if (desc.m_bMove) c.m_pMove = std::make_shared<cEdMove>();
  if (desc.m_bShot) c.m_pShot = std::make_shared<cEdShot>();
  if (desc.m_pInit) desc.m_pInit(c);
  return c;
}

// Unlike NewCommand, this keeps existing values. Sub-records are created only when absent, and
// resize keeps the leading parameters, pads new ones with 0 and drops any beyond the row's count.
// A command with 3 stored values and a row of 5 gets two zeros.
void PrepareForEditing(cFlowCommand& command, const cListTextContext& names) {
  const cCommandDesc& desc = CommandDesc(command.m_nSet, command.m_nType);
  if (desc.m_bMove && !command.m_pMove) command.m_pMove = std::make_shared<cEdMove>();
  if (desc.m_bShot && !command.m_pShot) command.m_pShot = std::make_shared<cEdShot>();
  command.m_anParams.resize(static_cast<std::size_t>(desc.m_nParams), 0);
  // The sword row owns a shot, so the step above makes sure m_pShot exists. The stored time is
  // then replaced by the time the sword type gives.
  if (command.FlowType() == kCmdSword)
    command.m_nTime = SwordTime(names.m_swordPositionTimes, command.m_pShot->m_nShotKind);
}

bool EnabledBySpecial(eSpecialRule rule, const cFlowCommand& c) {
  const bool leftStatus = c.Param(0) == 0;
  const bool charaSubject = c.Param(3) == 0 || c.Param(3) == 1;
  // Follows the chosen left status row (P3, P4), as the editor sets it on that choice.
  const bool hpOrSp = charaSubject && (c.Param(4) == 1 || c.Param(4) == 2);
  // Worked case: P3 = 0 and P4 = 1 make a chara subject on row 1, so hpOrSp is true. StatusPercent
  // then returns false and StatusPercentMode returns true.
  switch (rule) {
    case eSpecialRule::None:
    case eSpecialRule::StatusOperand:
      return true;
    case eSpecialRule::StatusPercent: {
      if (hpOrSp) return false;
      const auto table = StatusTable(c.Param(3));
      const auto row = static_cast<std::size_t>(c.Param(4));
      // The sign test comes first, so a negative row never reaches the table index. A row outside
      // the table disables the control.
      return c.Param(4) >= 0 && row < table.size() && table[row].m_bPercentOk != 0;
    }
    case eSpecialRule::StatusPercentMode:
      return hpOrSp;
    case eSpecialRule::StatusInvincible:
      return leftStatus && charaSubject;
    case eSpecialRule::GraphicOffset:
      return GraphicOffsetRange(c.Param(0)).m_bEnabled;
    case eSpecialRule::FormationAim: {
      const int formation = c.m_pShot ? c.m_pShot->m_nFormation : 0;
      // Formations 3, 4 and 5 have their aim forced by ShotForces, so the check is disabled there.
      // A command without a shot counts as formation 0.
      return formation != 3 && formation != 4 && formation != 5;
    }
  }
  // Reached only for a rule value outside the enumerators, which counts as enabled.
  return true;
}

}  // namespace mn::flow
