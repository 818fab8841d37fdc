// One command of a flow (or an item's effect): what it does and how long it holds its
// flow. Movement, shots, summons and presentation have their own files; the state
// commands are here.
#include <algorithm>

#include "flow/command_types.h"
#include "flow/condition_tables.h"
#include "play/world.h"

namespace mn::play {

int cWorld::CommandFrames(const cPlayChara& chara, const flow::cFlowCommand& command) const {
  const long long tenths = static_cast<long long>(command.m_nTime) + static_cast<long long>(command.m_nTimeClone) * chara.m_nClone;
  return Clamp(tenths * kFramesPerTenth, 0, 9999LL * kFramesPerTenth);
}

cWorld::cHold cWorld::RunCommand(int id, int flowIndex, const flow::cFlowCommand& command, eRunMode mode) {
  if (command.m_nSet == flow::kItemSet && command.m_nType == flow::kItemFlowChange) {
    ++m_counts.m_nFlowChange;
    ItemFlowChange(id, command);
    return {};
  }
  const int type = command.FlowType();
  if (type <= 0) return {};  // a command of no set: nothing
  ++m_counts.m_anFlow[static_cast<std::size_t>(type)];
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const int frames = CommandFrames(user, command);
  if (command.m_nSound > 0) PlaySound(command.m_nSound, &user, command.m_bMuteOffscreen != 0);
  // The command's animation shows while it runs; a movement shows it only where it asks
  // not to show its movement patterns.
  const bool movement = type >= flow::kCmdLine && type <= flow::kCmdAvoidOffscreen;
  if (command.m_nAnime > 0 && command.m_nAnime < Database().m_listAnime.Count() &&
      (!movement || (command.m_pMove && command.m_pMove->m_bNoMoveAnime != 0))) {
    user.m_nAnime = command.m_nAnime;
    user.m_nAnimeSince = m_nFrame;
    user.m_nAnimeFrames = std::max(1, frames);
  }
  cHold hold;
  auto holdFrames = [&](int n) {
    hold.m_eWait = eFlowWait::Frames;
    hold.m_nFrames = n;
  };
  switch (type) {
    case flow::kCmdWait: holdFrames(frames); break;
    case flow::kCmdLine:
    case flow::kCmdGroundTurn:
    case flow::kCmdCircle:
    case flow::kCmdCharge:
    case flow::kCmdHoming:
    case flow::kCmdAvoidOffscreen:
    case flow::kCmdStopMove: holdFrames(StartMotion(id, flowIndex, command, type)); break;
    case flow::kCmdFacing:
      Face(user, command.Param(0));
      holdFrames(frames);
      break;
    case flow::kCmdJump:
      if (Jump(id, flowIndex, command)) hold.m_eWait = eFlowWait::Landing;
      break;
    case flow::kCmdShot:
      Fire(id, command);
      holdFrames(frames);
      break;
    case flow::kCmdSword:
      Swing(id, command);
      holdFrames(frames);
      break;
    case flow::kCmdSummonBlock:
      SummonBlocks(id, command);
      holdFrames(frames);
      break;
    case flow::kCmdSummonChara:
      SummonCharas(id, command);
      holdFrames(frames);
      break;
    case flow::kCmdSummonItem:
      SummonItems(id, command);
      holdFrames(frames);
      break;
    case flow::kCmdFlowOp:
      if (mode == eRunMode::Flow || mode == eRunMode::Death) FlowOperation(id, flowIndex, command);
      break;
    case flow::kCmdStageClear: StageClear(command); break;
    case flow::kCmdGameWait: m_nGameWait = std::clamp(command.Param(0), 0, 999) * kFramesPerTenth; break;
    case flow::kCmdMessage: hold = ShowMessage(id, command); break;
    case flow::kCmdWarp: Warp(id, command); break;
    case flow::kCmdTarget: SetTarget(id, command); break;
    case flow::kCmdStatusOp: StatusOperation(id, command); break;
    case flow::kCmdStatusOp2: StatusOperation2(id, command); break;
    case flow::kCmdGetItem:
      GetItem(id, PaletteItem(command.Param(0), command.Param(1)));
      holdFrames(frames);
      break;
    case flow::kCmdGraphic: {
      const int kind = command.Param(0);
      const int number = command.Param(1);
      const bool known = kind == model::kGraphicExc ? number >= 1 && number < Database().m_listCharaExcBmp.Count()
                                                     : kind >= 0 && kind <= 3 && number >= 1 && number <= model::kMaxGraphicNo;
      if (known) {
        user.m_nGraphicKind = kind;
        user.m_nGraphicNo = number;
        user.m_nGraphicFrame = command.Param(2);
      }
      break;
    }
    case flow::kCmdAnimeSet:
      if (command.Param(0) >= 0 && command.Param(0) < Database().m_listAnimeSet.Count()) user.m_nAnimeSet = command.Param(0);
      break;
    case flow::kCmdCode: RunCode(id, command.m_strText); break;
    default: hold = Present(id, command, type); break;
  }
  return hold;
}

void cWorld::StatusOperation(int id, const flow::cFlowCommand& command) {
  const int leftKind = command.Param(0);
  const int subject = command.Param(3);
  const int row = command.Param(4);
  const int var = command.Param(2);
  cPlayChara* chara = nullptr;
  std::int32_t* variable = nullptr;
  std::int64_t left = 0;
  if (leftKind == 0) {
    if (subject == 2) {
      if (row < 0 || row >= static_cast<int>(flow::kSystemStatus.size())) return;
      left = SystemStatus(row);
    } else {
      chara = Subject(id, subject);
      if (!chara || row < 0 || row >= kCharaStatusCount) return;
      // "対象キャラ（左辺）が無敵なら無効".
      if (command.Param(17) != 0 && chara->Invincible() != 0) return;
      left = CharaStatus(*chara, row, var);
    }
  } else {
    variable = Variable(command.Param(1), var);
    if (!variable) return;
    left = *variable;
  }
  std::int64_t right = 0;
  switch (command.Param(6)) {
    case 0: right = command.Param(7); break;
    case 1: right = m_random.Range(std::min(command.Param(8), command.Param(9)), std::max(command.Param(8), command.Param(9))); break;
    case 2: {
      const int rightSubject = command.Param(12);
      const int rightRow = command.Param(13);
      if (rightSubject == 2) {
        right = SystemStatus(rightRow);
      } else {
        const cPlayChara* other = Subject(id, rightSubject);
        if (!other) return;
        right = CharaStatus(*other, rightRow, command.Param(11));
      }
      break;
    }
    case 3: {
      const std::int32_t* v = Variable(command.Param(10), command.Param(11));
      if (!v) return;
      right = *v;
      break;
    }
    default: return;
  }
  const bool hpOrSp = leftKind == 0 && subject != 2 && (row == kStatusHP || row == kStatusSP);
  if (hpOrSp) {
    // HP and SP take a percentage of their maximum or of their current value.
    if (command.Param(15) == 1) right = StatusMax(chara, subject, row) * right / 100;
    else if (command.Param(15) == 2) right = left * right / 100;
    if (command.Param(16) != 0 && chara) Event(ePlayEventKind::StatusBar, row, chara->m_nId);
  } else if (command.Param(14) != 0) {
    const std::int64_t most = leftKind == 0 ? StatusMax(chara, subject, row) : 999999;
    right = most * right / 100;
  }
  std::int64_t value = left;
  switch (command.Param(5)) {
    case 0: value = right; break;
    case 1: value = left + right; break;
    case 2: value = left - right; break;
    case 3: value = left * right; break;
    case 4: if (right != 0) value = left / right; break;  // by zero: unchanged
    case 5: if (right != 0) value = left % right; break;
    case 6: value = left * right / 100; break;
    default: return;
  }
  if (leftKind == 0 && subject == 2) SetSystemStatus(row, value);
  else if (chara) SetCharaStatus(*chara, row, var, value, true);
  else if (variable) *variable = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -999999, 999999));
}

void cWorld::StatusOperation2(int id, const flow::cFlowCommand& command) {
  const int subject = command.Param(0);
  if (subject == 2) {
    SetSystemSetting(command.Param(1), command.Param(2));
    return;
  }
  if (cPlayChara* chara = Subject(id, subject)) SetCharaSetting(*chara, command.Param(1), command.Param(2));
}

void cWorld::SetTarget(int id, const flow::cFlowCommand& command) {
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const int kind = command.Param(0);
  if (kind == 0) {
    user.m_nTarget = -1;
    return;
  }
  if (kind == 1) {
    user.m_nTarget = id;
    return;
  }
  // The nearest character that passes the filters; ties go to the one placed first.
  const bool anySide = command.Param(2) != 0;
  const int side = command.Param(1);
  const int range = kind == 3 ? 1 : command.Param(3);
  const bool byId = kind == 3 || command.Param(8) != 0;
  int best = -1;
  bool bestOnScreen = false;
  std::int64_t bestDistance = 0;
  for (const cPlayChara& c : m_charas) {
    if (!c.Present()) continue;
    if (c.m_nId == id && command.Param(4) != 0) continue;
    if (!anySide && c.m_nSide != side) continue;
    if ((c.Invincible() == 1 && command.Param(5) != 0) || (c.Invincible() == 2 && command.Param(6) != 0)) continue;
    if (c.m_bActsAsBlock && command.Param(7) != 0) continue;
    if (byId && c.m_anStatus[kStatusCharaID] != command.Param(9)) continue;
    const bool onScreen = OnScreen(CharaBox(c, kBoxCell));
    if (range == 2 && !onScreen) continue;
    const std::int64_t dx = CentreX(c) - CentreX(user), dy = CentreY(c) - CentreY(user);
    const std::int64_t distance = dx * dx + dy * dy;
    const bool better = best < 0 || (range == 0 && onScreen != bestOnScreen ? onScreen : distance < bestDistance);
    if (better) {
      best = c.m_nId;
      bestDistance = distance;
      bestOnScreen = onScreen;
    }
  }
  user.m_nTarget = best >= 0 ? best : -2;
}

void cWorld::GetItem(int id, std::shared_ptr<const model::cEdItem> item) {
  if (!item) return;
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  if (item->m_nSound > 0) PlaySound(item->m_nSound, &user, false);
  if (item->m_bShowOverHead != 0)
    Event(ePlayEventKind::ItemOverHead, 0, id, 0, 0, {item->m_nGraphicKind, item->m_nGraphicNo, item->m_nGraphicFrame, 0});
  RunItemEffects(id, *item);
}

void cWorld::StageClear(const flow::cFlowCommand& command) {
  m_clear.m_nMove = std::clamp(command.Param(0), 0, 2);
  m_clear.m_nNumber = std::clamp(command.Param(1), 1, 99);
  m_clear.m_bWarp = command.Param(2) != 0;
  m_clear.m_nWarpX = command.Param(3);
  m_clear.m_nWarpY = command.Param(4);
  PlaySystemSound(14);
  // With "ステージクリア時に1UP処理をする" the score's lives come now.
  if (m_pSystem->m_b1UpOnClear != 0 && m_pSystem->m_n1UpScore > 0) {
    const int earned = m_pGame->m_nScore / m_pSystem->m_n1UpScore;
    if (earned > m_pGame->m_nLivesFromScore) {
      m_pGame->m_nLives = std::min(99, m_pGame->m_nLives + earned - m_pGame->m_nLivesFromScore);
      m_pGame->m_nLivesFromScore = earned;
      PlaySystemSound(15);
    }
  }
  End(ePlayResult::Clear);
}

void cWorld::Warp(int id, const flow::cFlowCommand& command) {
  if (!command.m_pMove) return;
  const flow::cEdMove& move = *command.m_pMove;
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const int distance = (move.m_nDistance + move.m_nDistanceClone * user.m_nClone) * kHblSub;
  int x = user.m_nX, y = user.m_nY;
  if (move.m_nDirMode == 0 || move.m_nDirMode == 1) {
    int angle = 0;
    if (!DirectionAngle(user, move.m_nDir, 0, false, angle)) return;
    if (move.m_nDirMode == 1) {
      const int target = TargetOf(user);
      if (target < 0) return;
      x = m_charas[static_cast<std::size_t>(target)].m_nX;
      y = m_charas[static_cast<std::size_t>(target)].m_nY;
    }
    int dx = 0, dy = 0;
    AngleVector(angle, distance, dx, dy);
    x += dx;
    y += dy;
  } else {
    int ox = (move.m_nTargetX * kCell + move.m_nTargetXDot) * kSub;
    int oy = (move.m_nTargetY * kCell + move.m_nTargetYDot) * kSub;
    if (user.m_bFacingRight && move.m_bMirrorX != 0) ox = -ox;
    if (user.m_bFacingRight && move.m_bMirrorY != 0) oy = -oy;
    switch (move.m_nTargetType) {
      case 0: x += ox; y += oy; break;
      case 1: x = ox; y = oy; break;
      case 2: x = m_nCameraX + ox; y = m_nCameraY + oy; break;
      default: return;
    }
  }
  // A warp out of the stage or into a block that stops the character does not happen.
  const int cell = user.Giant() * kCellSub;
  if (x < 0 || y < -cell || x + cell > m_stage.m_nWidth * kCellSub || y + cell > m_stage.m_nHeight * kCellSub) return;
  if (!BoxFits(user, x, y)) return;
  user.m_nX = x;
  user.m_nY = y;
  user.m_nFallSpeed = 0;
}

}  // namespace mn::play
