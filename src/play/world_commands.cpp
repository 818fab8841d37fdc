// One command of a flow or an item run: what it does and how long it holds. Movement,
// shots, summons and presentation have their own files; the state commands are here.
#include <algorithm>

#include "flow/command_types.h"
#include "flow/condition_tables.h"
#include "play/world.h"

namespace mn::play {

// The duration is (m_nTime + m_nTimeClone × the user's clone count) tenths, turned into frames and
// clamped to 0..9999 tenths. The sum is taken in long long so a large clone count cannot overflow.
// For example, time 5, clone time 2 and 3 clones give 11 tenths, or 11 × kFramesPerTenth frames. A
// negative sum yields 0.
int cWorld::CommandFrames(const cPlayChara& chara, const flow::cFlowCommand& command) const {
  // A sword of a type that does not exist makes no swing and lasts no time.
  if (command.FlowType() == flow::kCmdSword &&
      (!command.m_pShot || command.m_pShot->m_nShotKind < 0 || command.m_pShot->m_nShotKind >= Database().m_listSwordType.Count()))
    return 0;
  const long long tenths = static_cast<long long>(command.m_nTime) + static_cast<long long>(command.m_nTimeClone) * chara.m_nClone;
  return static_cast<int>(Clamp(tenths * kFramesPerTenth, 0, 9999LL * kFramesPerTenth));
}

// Gives how long the command's animation is shown; RunCommand stores it as m_nAnimeFrames. Jumps
// and messages count one frame. Picture and effect commands count one frame unless their first
// parameter is 0. Anime and effect commands take the length of their animation, and the timed
// commands reuse CommandFrames. Every other type yields 0.
int cWorld::PlannedFrames(const cPlayChara& chara, const flow::cFlowCommand& command) const {
  const model::cGameDatabase& db = Database();
  // Frame times are summed in tenths, with negative ones counting as 0. The sum is capped at 9999
  // tenths before it becomes frames.
  auto frames = [](const auto& list) {
    long long tenths = 0;
    for (const auto& frame : list) tenths += std::max(0, frame.m_nTime);
    return static_cast<int>(std::min(tenths, 9999LL)) * kFramesPerTenth;
  };
  switch (command.FlowType()) {
    case flow::kCmdJump:
    case flow::kCmdMessage: return 1;
    case flow::kCmdPicture: return command.Param(0) == 0 ? 0 : 1;
    case flow::kCmdGameWait: return std::max(0, command.Param(0)) * kFramesPerTenth;
    case flow::kCmdAnime: {
      // Row 0 counts as none, so only rows 1..Count-1 are read.
      const int row = command.Param(0);
      return row > 0 && row < db.m_listAnime.Count() ? frames(db.m_listAnime[static_cast<std::size_t>(row)].m_listFrames) : 0;
    }
    case flow::kCmdEffect: {
      const int row = command.Param(0);
      return row > 0 && row < db.m_listEffect.Count() ? frames(db.m_listEffect[static_cast<std::size_t>(row)].m_listFrames) : 0;
    }
    case flow::kCmdCharaEffect:
    case flow::kCmdScrEffect: return command.Param(0) == 0 ? 0 : 1;
    // The sixth parameter of a screen colour command is its time in tenths.
    case flow::kCmdScreenColor: return std::max(0, command.Param(5)) * kFramesPerTenth;
    case flow::kCmdWait:
    case flow::kCmdLine:
    case flow::kCmdGroundTurn:
    case flow::kCmdCircle:
    case flow::kCmdCharge:
    case flow::kCmdHoming:
    case flow::kCmdAvoidOffscreen:
    case flow::kCmdStopMove:
    case flow::kCmdFacing:
    case flow::kCmdShot:
    case flow::kCmdSword:
    case flow::kCmdSummonBlock:
    case flow::kCmdSummonChara:
    case flow::kCmdSummonItem:
    case flow::kCmdGetItem: return CommandFrames(chara, command);
    default: return 0;
  }
}

// Runs one command for character id and returns the hold that says how its flow waits. ref is the
// flow index or item-run reference, and a negative value means none. mode lets flow operations run
// only under eRunMode::Flow.
cWorld::cHold cWorld::RunCommand(int id, int ref, const flow::cFlowCommand& command, eRunMode mode) {
  // An item flow change is recognised by its set and type rather than by FlowType, and has its own
  // count. It only queues an edit and never holds.
  if (command.m_nSet == flow::kItemSet && command.m_nType == flow::kItemFlowChange) {
    ++m_counts.m_nFlowChange;
    ItemFlowChange(id, command);
    return {};
  }
  const int type = command.FlowType();
  if (type <= 0) return {};  // a command of no set: skipped
  ++m_counts.m_anFlow[static_cast<std::size_t>(type)];
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const int flowIndex = ref >= 0 ? ref : -1;
  const int frames = CommandFrames(user, command);
  // Actions are the types from jump to summon item, except flow operations. When an action's
  // animation delays it, its sound is not played here; RunPending plays it when the action fires.
  const bool action = type >= flow::kCmdJump && type <= flow::kCmdSummonItem && type != flow::kCmdFlowOp;
  if (command.m_nSound > 0 && !(action && ActionDelay(command) > 0))
    PlaySound(command.m_nSound, &user, command.m_bMuteOffscreen != 0);
  // The command's animation shows while it lasts; a movement shows it only where it
  // asks not to show its moving pattern.
  const bool movement = type >= flow::kCmdLine && type <= flow::kCmdAvoidOffscreen;
  // Only animation rows 1..Count-1 are applied.
  if (command.m_nAnime > 0 && command.m_nAnime < Database().m_listAnime.Count() &&
      (!movement || (command.m_pMove && command.m_pMove->m_bNoMoveAnime != 0))) {
    user.m_nAnime = command.m_nAnime;
    user.m_nAnimeSince = m_nFrame;
    // The floor of 1 keeps an animation showing for at least one frame, even for a command whose
    // planned length is 0.
    user.m_nAnimeFrames = std::max(1, PlannedFrames(user, command));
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
    // StartMovement returns the number of frames the flow holds.
    case flow::kCmdAvoidOffscreen: holdFrames(StartMovement(id, flowIndex, command, type)); break;
    case flow::kCmdStopMove:
      // The stop is tied to the flow that issued it through m_nStopFlow.
      user.m_nStopFrames = frames;
      user.m_nStopFlow = flowIndex;
      holdFrames(frames);
      break;
    case flow::kCmdFacing:
      Face(user, command.Param(0));
      holdFrames(frames);
      break;
    case flow::kCmdJump:
    case flow::kCmdShot:
    case flow::kCmdSword:
    case flow::kCmdSummonBlock:
    case flow::kCmdSummonChara:
    case flow::kCmdSummonItem: {
      // An action whose animation has a frame "コマンドを実行する" acts when the animation
      // reaches it; its duration still counts from now.
      const int delay = ActionDelay(command);
      // The pending action keeps its own copy of the command, which RunPending reads once m_nDue
      // is reached.
      if (delay > 0) {
        cPendingAction pending;
        pending.m_nDue = m_nFrame + delay;
        pending.m_nRef = ref;
        pending.m_pCommand = std::make_shared<const flow::cFlowCommand>(command);
        user.m_pending.push_back(std::move(pending));
        // A delayed jump waits on eFlowWait::Action until RunPending resolves it. Other actions
        // hold their full duration, counted from this frame.
        if (type == flow::kCmdJump) hold.m_eWait = eFlowWait::Action;
        else holdFrames(frames);
        break;
      }
      // Act returns false only for a jump that did not happen. The hold then stays empty and the
      // flow goes on at once.
      const bool acted = Act(id, ref, command);
      if (type == flow::kCmdJump) {
        if (acted) hold.m_eWait = eFlowWait::Landing;
      } else {
        holdFrames(frames);
      }
      break;
    }
    case flow::kCmdFlowOp:
      // In any other mode, such as eRunMode::Death, flow operations are skipped.
      if (mode == eRunMode::Flow) FlowOperation(id, ref, command);
      break;
    case flow::kCmdStageClear: StageClear(command); break;
    case flow::kCmdGameWait:
      // The game pauses; the command's own time passes meanwhile.
      m_nGameWait = std::max(m_nGameWait, std::clamp(command.Param(0), 0, 999) * kFramesPerTenth);
      break;
    case flow::kCmdMessage: hold = ShowMessage(id, command); break;
    case flow::kCmdWarp: Warp(id, command); break;
    case flow::kCmdTarget: SetTarget(id, command); break;
    case flow::kCmdStatusOp: StatusOperation(id, command); break;
    case flow::kCmdStatusOp2: StatusOperation2(id, command); break;
    case flow::kCmdGetItem:
      TakeEntry(id, PaletteItem(command.Param(0), command.Param(1)));
      holdFrames(frames);
      break;
    case flow::kCmdGraphic:
      user.m_nGraphicKind = command.Param(0);
      user.m_nGraphicNo = command.Param(1);
      user.m_nGraphicFrame = command.Param(2);
      break;
    case flow::kCmdAnimeSet: user.m_nAnimeSet = command.Param(0); break;
    case flow::kCmdCode: RunCode(id, command.m_strText); break;
    // Every remaining type goes to Present, whose result becomes the hold.
    default: hold = Present(id, command, type); break;
  }
  return hold;
}

// Counts the tenths of the animation frames that come before the first frame marked to run
// commands. For example, frame times 3 and 2 followed by the marked frame give 5 tenths. A marked
// first frame, or no marked frame at all, gives 0.
int cWorld::ActionDelay(const flow::cFlowCommand& command) const {
  const int row = command.m_nAnime;
  if (row <= 0 || row >= Database().m_listAnime.Count()) return 0;
  long long tenths = 0;
  for (const model::cAnimeFrame& frame : Database().m_listAnime[static_cast<std::size_t>(row)].m_listFrames) {
    if (frame.m_bRunCommands != 0) return static_cast<int>(std::min(tenths, 9999LL)) * kFramesPerTenth;
    tenths += std::max(0, frame.m_nTime);
  }
  return 0;  // no such frame: it acts at once
}

// A jump reports whether it happened. Every other action reports true.
bool cWorld::Act(int id, int ref, const flow::cFlowCommand& command) {
  switch (command.FlowType()) {
    case flow::kCmdJump: return Jump(id, ref >= 0 ? ref : -1, command);
    case flow::kCmdShot: Fire(id, command); break;
    case flow::kCmdSword: Swing(id, command); break;
    case flow::kCmdSummonBlock: SummonBlocks(id, command); break;
    case flow::kCmdSummonChara: SummonCharas(id, command); break;
    case flow::kCmdSummonItem: SummonItems(id, command); break;
    default: break;
  }
  return true;
}

// The character is looked up afresh on each pass and again after Act, instead of keeping one
// reference across the call, since Act can summon characters.
void cWorld::RunPending(int id) {
  // Actions whose animation frame has come, in the order they were started.
  for (std::size_t i = 0; i < m_charas[static_cast<std::size_t>(id)].m_pending.size();) {
    cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
    // After an erase, i is not advanced, because the next action has moved into slot i.
    if (chara.m_pending[i].m_nDue > m_nFrame) {
      ++i;
      continue;
    }
    // The action is copied out before the erase, so its command stays reachable through the copied
    // pointer.
    const cPendingAction pending = chara.m_pending[i];
    chara.m_pending.erase(chara.m_pending.begin() + static_cast<std::ptrdiff_t>(i));
    const flow::cFlowCommand& command = *pending.m_pCommand;
    if (command.m_nSound > 0) PlaySound(command.m_nSound, &chara, command.m_bMuteOffscreen != 0);
    const bool jumped = Act(id, pending.m_nRef, command);
    cPlayChara& after = m_charas[static_cast<std::size_t>(id)];
    // Only a run still waiting on Action is released. It moves to Landing if its jump happened,
    // and to None otherwise.
    if (cFlowRun* run = RunOf(after, pending.m_nRef); run && run->m_eWait == eFlowWait::Action)
      run->m_eWait = command.FlowType() == flow::kCmdJump && jumped ? eFlowWait::Landing : eFlowWait::None;
    // If the action removed its own user, the remaining pending actions are left untouched.
    if (!after.Present()) return;
  }
}

// The left side is a status when the first parameter is 0 and a variable when it is 1. For a
// status, the fourth parameter picks the subject (2 means the system), the fifth the row and the
// third the sub-index. The seventh parameter picks the right side: a constant, a random value,
// another status, or a variable.
void cWorld::StatusOperation(int id, const flow::cFlowCommand& command) {
  cPlayChara* user = &m_charas[static_cast<std::size_t>(id)];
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
      chara = Subject(user, subject);
      // A missing subject or an out-of-range row ends the command with nothing changed.
      if (!chara || row < 0 || row >= kCharaStatusCount) return;
      // "対象キャラ（左辺）が無敵なら無効": its field or its invincibility time.
      if (command.Param(17) != 0 && Invulnerable(*chara)) return;
      left = CharaStatus(*chara, row, var);
    }
  } else if (leftKind == 1) {
    variable = Variable(command.Param(1), var);
    if (!variable) return;
    left = *variable;
  } else {
    return;
  }
  std::int64_t right = 0;
  switch (command.Param(6)) {
    case 0: right = command.Param(7); break;
    case 1: right = m_random.Range(command.Param(8), command.Param(9)); break;
    case 2: {
      // A right side of a missing target reads 0.
      const int rightSubject = command.Param(12);
      if (rightSubject == 2) right = SystemStatus(command.Param(13));
      else if (const cPlayChara* other = Subject(user, rightSubject)) right = CharaStatus(*other, command.Param(13), command.Param(11));
      break;
    }
    case 3:
      if (const std::int32_t* v = Variable(command.Param(10), command.Param(11))) right = *v;
      break;
    default: return;
  }
  // HP and SP percentages follow the sixteenth parameter. With value 1, a maximum of 200 and a
  // right side of 25, the right side becomes 50; value 2 takes the percentage of the current
  // value. For other left sides, the fifteenth parameter takes the percentage of the maximum, or
  // of 999999 for a variable.
  const bool hpOrSp = leftKind == 0 && subject != 2 && (row == kStatusHP || row == kStatusSP);
  if (hpOrSp) {
    // HP and SP take a percentage of their maximum or of their current value.
    if (command.Param(15) == 1) right = StatusMax(chara, subject, row) * right / 100;
    else if (command.Param(15) == 2) right = left * right / 100;
  } else if (command.Param(14) != 0) {
    right = (leftKind == 0 ? StatusMax(chara, subject, row) : 999999) * right / 100;
  }
  std::int64_t value = left;
  // The operators are: set, add, subtract, multiply, divide, remainder, and percent of the left.
  // For percent, a left of 80 and a right of 25 give 20. An unknown operator changes nothing.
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
  // The result goes back to wherever the left side came from. A variable is clamped to ±999999. An
  // HP or SP change also raises a status-bar event when the seventeenth parameter asks for one.
  if (leftKind == 0 && subject == 2) {
    SetSystemStatus(row, value);
  } else if (chara) {
    SetCharaStatus(*chara, row, var, value);
    if (hpOrSp && command.Param(16) != 0) Event(ePlayEventKind::StatusBar, row, chara->m_nId);
  } else if (variable) {
    *variable = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -999999, 999999));
  }
}

// Subject 2 changes a system setting. Any other subject changes that character's setting, and a
// missing subject changes nothing.
void cWorld::StatusOperation2(int id, const flow::cFlowCommand& command) {
  const int subject = command.Param(0);
  if (subject == 2) {
    SetSystemSetting(command.Param(1), command.Param(2));
    return;
  }
  if (cPlayChara* chara = Subject(&m_charas[static_cast<std::size_t>(id)], subject))
    SetCharaSetting(*chara, command.Param(1), command.Param(2));
}

// Kind 0 targets the hero, or -1 when there is none. Kind 1 targets the user itself. Kinds 2 and 3
// search for a character, with kind 3 also matching the character ID. Any other kind leaves the
// target as it was.
void cWorld::SetTarget(int id, const flow::cFlowCommand& command) {
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const int kind = command.Param(0);
  if (kind == 0) {
    user.m_nTarget = m_nHero >= 0 && Chara(m_nHero) ? m_nHero : -1;
    return;
  }
  if (kind == 1) {
    user.m_nTarget = id;
    return;
  }
  if (kind != 2 && kind != 3) return;
  // The nearest character that passes the filters; ties go to the earlier in play order.
  const bool anySide = command.Param(2) != 0;
  const int side = command.Param(1);
  // Range 0 prefers any on-screen character over an off-screen one, then the nearest. Range 1
  // takes the nearest, on screen or not, and range 2 considers only on-screen characters. Kind 3
  // always uses range 1.
  const int range = kind == 3 ? 1 : command.Param(3);
  const bool byId = kind == 3 || command.Param(8) != 0;
  int best = -1;
  bool bestOnScreen = false;
  std::int64_t bestDistance = 0;
  for (const cPlayChara& c : m_charas) {
    if (!c.Present()) continue;
    // The fifth parameter skips the user itself. The sixth and seventh skip the two kinds of
    // invincible character, and the eighth skips characters that act as blocks.
    if (c.m_nId == id && command.Param(4) != 0) continue;
    if (!anySide && c.m_nSide != side) continue;
    if ((c.Invincible() == 1 && command.Param(5) != 0) || (c.Invincible() == 2 && command.Param(6) != 0)) continue;
    if (c.m_bActsAsBlock && command.Param(7) != 0) continue;
    if (byId && c.m_anStatus[kStatusCharaID] != command.Param(9)) continue;
    const bool onScreen = OnScreen(CharaBox(c, kBoxFrame));
    if (range == 2 && !onScreen) continue;
    // The distance is the squared centre distance in whole dots. The comparison is strict, so an
    // equal distance keeps the earlier character. If none passes the filters, the target becomes
    // -1.
    const std::int64_t dx = (CentreX(c) - CentreX(user)) / kSub, dy = (CentreY(c) - CentreY(user)) / kSub;
    const std::int64_t distance = dx * dx + dy * dy;
    bool better = best < 0;
    if (!better && range == 0 && onScreen != bestOnScreen) better = onScreen;
    else if (!better) better = distance < bestDistance;
    if (better) {
      best = c.m_nId;
      bestDistance = distance;
      bestOnScreen = onScreen;
    }
  }
  user.m_nTarget = best;
}

// Only the first clear request counts, because m_bClearAsked is never reset here. The move is
// clamped to 0..2 and the number to 1..99.
void cWorld::StageClear(const flow::cFlowCommand& command) {
  if (m_bClearAsked) return;
  m_clear.m_nMove = std::clamp(command.Param(0), 0, 2);
  m_clear.m_nNumber = std::clamp(command.Param(1), 1, 99);
  m_clear.m_bWarp = command.Param(2) != 0;
  m_clear.m_nWarpX = command.Param(3);
  m_clear.m_nWarpY = command.Param(4);
  m_bClearAsked = true;
  PlaySystemSound(14);
}

void cWorld::Warp(int id, const flow::cFlowCommand& command) {
  if (!command.m_pMove) return;
  const flow::cEdMove& move = *command.m_pMove;
  cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  const tSub half = user.Giant() * kCellSub / 2;
  tSub x = user.m_nX, y = user.m_nY;
  // Direction modes 0 and 1 move along an angle. Every other mode places the user at an offset
  // given in cells plus dots.
  if (move.m_nDirMode == 0 || move.m_nDirMode == 1) {
    // The user's centre goes the distance along the direction from its own centre or
    // from its target's.
    double angle = 0;
    if (!DirectionAngle(user, move.m_nDir, angle)) return;
    tSub fromX = CentreX(user), fromY = CentreY(user);
    if (move.m_nDirMode == 1) {
      const cPlayChara* target = Chara(TargetOf(user));
      if (!target) return;
      fromX = CentreX(*target);
      fromY = CentreY(*target);
    }
    tSub dx = 0, dy = 0;
    // The distance grows by m_nDistanceClone for each clone and is measured in hbl units.
    AngleVector(angle, static_cast<double>((move.m_nDistance + static_cast<tSub>(move.m_nDistanceClone) * user.m_nClone) * kHblSub), dx, dy);
    // Subtracting half the frame turns the centre point into the frame's top-left corner.
    x = fromX + dx - half;
    y = fromY + dy - half;
  } else {
    tSub ox = (static_cast<tSub>(move.m_nTargetX) * kCell + move.m_nTargetXDot) * kSub;
    tSub oy = (static_cast<tSub>(move.m_nTargetY) * kCell + move.m_nTargetYDot) * kSub;
    switch (move.m_nTargetType) {
      case 0:
        // The offset is mirrored only while the user faces right.
        if (user.m_bFacingRight && move.m_bMirrorX != 0) ox = -ox;
        if (user.m_bFacingRight && move.m_bMirrorY != 0) oy = -oy;
        x += ox;
        y += oy;
        break;
      // Target type 1 is an absolute stage position; type 2 is relative to the camera.
      case 1: x = ox; y = oy; break;
      case 2: x = m_nCameraX + ox; y = m_nCameraY + oy; break;
      default: return;
    }
  }
  // A place outside the stage is clamped into it: the frame inside horizontally and no
  // lower than the bottom row.
  const tSub frame = 2 * half;
  // x keeps the whole frame inside the stage's width. y is capped only from below, so a place
  // above the stage's top is kept.
  x = Clamp(x, 0, std::max<tSub>(0, m_stage.m_nWidth * kCellSub - frame));
  y = std::min(y, m_stage.m_nHeight * kCellSub - frame);
  user.m_nX = x;
  user.m_nY = y;
}

}  // namespace mn::play
