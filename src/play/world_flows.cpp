// The flow runner: which flows of a character start (trigger, basic conditions, key
// conditions, groups, test-play flows), how a running flow goes through its commands
// with their times, and the flow operations.
#include <algorithm>

#include "flow/command_types.h"
#include "play/world.h"

namespace mn::play {
namespace {

// The most commands one character may run in a frame: with every flow running one
// pass at most a frame, only a flow of zero-time commands that keeps starting others
// could reach it; the rest waits for the next frame.
constexpr int kCommandsPerFrame = 1000;

// Movement and action commands: none of them run before the stage starts.
bool MovementOrAction(int type) {
  return (type >= flow::kCmdWait && type <= flow::kCmdFlowOp) || type == flow::kCmdWarp || type == flow::kCmdTarget;
}

}  // namespace

void cWorld::TrackKeys(cPlayChara& chara) {
  const flow::cFlowList& flows = *chara.m_pFlows;
  for (std::size_t i = 0; i < flows.size(); ++i) {
    const auto& keys = flows[i].m_listKeyConditions;
    if (keys.size() < 2) continue;
    cKeyTrack& track = chara.m_runs[i].m_keys;
    const bool facingLeft = !chara.m_bFacingRight;
    const int count = static_cast<int>(keys.size());
    if (track.m_bComplete) {
      // Held on past the last key condition: runs again only where the flow allows it.
      const flow::cKeyCondition& last = keys[keys.size() - 1];
      if (flows[i].m_bRepeatOnHold != 0 && last.m_bPressEndless != 0 && KeyConditionHolds(last, m_keys, facingLeft))
        continue;
      track = cKeyTrack{};
    }
    if (KeyConditionHolds(keys[static_cast<std::size_t>(track.m_nNext)], m_keys, facingLeft)) {
      ++track.m_nNext;
      track.m_nIdle = 0;
      if (track.m_nNext == count) track.m_bComplete = true;
    } else if (track.m_nNext > 0 && ++track.m_nIdle > KeySequenceWindow(flows[i].m_nKeyEase)) {
      track = cKeyTrack{};
      if (KeyConditionHolds(keys[0], m_keys, facingLeft)) track.m_nNext = 1;
    }
  }
}

bool cWorld::MayStart(cPlayChara& chara, int index) {
  const flow::cFlow& f = (*chara.m_pFlows)[static_cast<std::size_t>(index)];
  cFlowRun& run = chara.m_runs[static_cast<std::size_t>(index)];
  if (f.m_bTestPlayOnly != 0 && !m_data.m_bTestPlay && m_pSystem->m_bTestFlowsAlways == 0) return false;
  const int trigger = f.m_nTrigger;
  if (trigger == 3 || trigger >= 18 || trigger < 0) return false;  // death, stage start, operation only
  if (trigger > 0 && (chara.m_nTriggers & (1u << trigger)) == 0) return false;
  const auto& keys = f.m_listKeyConditions;
  if (keys.size() == 1 && !KeyConditionHolds(keys[0], m_keys, !chara.m_bFacingRight)) return false;
  if (keys.size() >= 2 && !run.m_keys.m_bComplete) return false;
  bool latched = run.m_bLatched;
  const bool holds = ConditionsHold(f.m_listConditions, f.m_nJudgeType, f.m_bLatch != 0, latched, chara.m_nId);
  run.m_bLatched = latched;
  return holds;
}

void cWorld::StartFlow(cPlayChara& chara, int index) {
  cFlowRun& run = chara.m_runs[static_cast<std::size_t>(index)];
  run.m_bRunning = true;
  run.m_bStartAsked = false;
  run.m_nStartedAt = m_nFrame;
  run.m_nCommand = 0;
  run.m_eWait = eFlowWait::None;
  run.m_nWait = 0;
  // A completed sequence of keys starts the flow once.
  if ((*chara.m_pFlows)[static_cast<std::size_t>(index)].m_listKeyConditions.size() >= 2 &&
      (*chara.m_pFlows)[static_cast<std::size_t>(index)].m_bRepeatOnHold == 0)
    run.m_keys = cKeyTrack{};
}

void cWorld::StopFlow(cPlayChara& chara, int index) {
  cFlowRun& run = chara.m_runs[static_cast<std::size_t>(index)];
  run.m_bRunning = false;
  run.m_nCommand = 0;
  run.m_eWait = eFlowWait::None;
  run.m_nWait = 0;
  std::erase_if(chara.m_motions, [&](const cMotion& m) { return m.m_nFlow == index; });
}

void cWorld::RunFlows(cPlayChara& chara) {
  TrackKeys(chara);
  m_nCommandBudget = kCommandsPerFrame;
  // The list stays alive through the pass even if an item changes it meanwhile.
  const std::shared_ptr<const flow::cFlowList> keep = chara.m_pFlows;
  const flow::cFlowList& flows = *keep;
  const int id = chara.m_nId;
  // Whether flow i starts now: asked to, or its trigger, keys and conditions hold. In a
  // group one flow runs at a time: an earlier one keeps running, a later one is reset.
  auto tryStart = [&](cPlayChara& c, int i) {
    cFlowRun& run = c.m_runs[static_cast<std::size_t>(i)];
    bool start = run.m_bStartAsked;
    const int group = flows[static_cast<std::size_t>(i)].m_nGroup;
    if (!start && MayStart(c, i)) {
      start = true;
      if (group > 0 && flows[static_cast<std::size_t>(i)].m_nTrigger == 0) {
        for (int j = 0; j < static_cast<int>(flows.size()) && start; ++j)
          if (j != i && flows[static_cast<std::size_t>(j)].m_nGroup == group && c.m_runs[static_cast<std::size_t>(j)].m_bRunning) {
            if (j < i) start = false;
            else StopFlow(c, j);
          }
      }
    }
    if (start) StartFlow(c, i);
    return start;
  };
  for (int i = 0; i < static_cast<int>(flows.size()); ++i) {
    cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
    if (!c.Present() || c.m_pFlows != keep) return;
    cFlowRun& run = c.m_runs[static_cast<std::size_t>(i)];
    if (run.m_bRemoved || run.m_bStoppedForever || run.m_bPaused) continue;
    if (!run.m_bRunning && !tryStart(c, i)) continue;
    const bool startedNow = run.m_nStartedAt == m_nFrame;
    Execute(id, i, eRunMode::Flow);
    if (m_eResult != ePlayResult::None) return;
    // A flow that ends in a frame it did not start in may start again in it, so a flow
    // repeated while a key is held leaves no gap; one pass a frame at most.
    cPlayChara& after = m_charas[static_cast<std::size_t>(id)];
    if (startedNow || after.m_pFlows != keep || !after.Present()) continue;
    cFlowRun& again = after.m_runs[static_cast<std::size_t>(i)];
    if (!again.m_bRunning && !again.m_bRemoved && !again.m_bStoppedForever && !again.m_bPaused && tryStart(after, i)) {
      Execute(id, i, eRunMode::Flow);
      if (m_eResult != ePlayResult::None) return;
    }
  }
}

void cWorld::Execute(int id, int index, eRunMode mode) {
  const std::shared_ptr<const flow::cFlowList> keep = m_charas[static_cast<std::size_t>(id)].m_pFlows;
  const auto& commands = (*keep)[static_cast<std::size_t>(index)].m_listCommands;
  for (;;) {
    cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
    if (chara.m_pFlows != keep || !chara.Present()) return;
    cFlowRun& run = chara.m_runs[static_cast<std::size_t>(index)];
    if (!run.m_bRunning || run.m_bPaused) return;
    switch (run.m_eWait) {
      case eFlowWait::Frames:
        if (--run.m_nWait > 0) return;
        break;
      case eFlowWait::Landing:
        if (chara.m_bJumping) return;
        break;
      case eFlowWait::Message: {
        const auto& messages = m_screen.m_messages;
        if (std::any_of(messages.begin(), messages.end(),
                        [&](const cPlayMessage& m) { return m.m_nId == run.m_nMessage; }))
          return;
        break;
      }
      case eFlowWait::None: break;
    }
    run.m_eWait = eFlowWait::None;
    if (run.m_nCommand >= static_cast<int>(commands.size())) {
      run.m_bRunning = false;  // it may start again from the next frame
      return;
    }
    if (m_nCommandBudget <= 0) return;
    --m_nCommandBudget;
    const flow::cFlowCommand& command = commands[static_cast<std::size_t>(run.m_nCommand++)];
    const cHold hold = RunCommand(id, index, command, mode);
    cPlayChara& after = m_charas[static_cast<std::size_t>(id)];
    if (after.m_pFlows != keep) return;
    cFlowRun& again = after.m_runs[static_cast<std::size_t>(index)];
    if (!again.m_bRunning || m_eResult != ePlayResult::None) return;
    if (command.m_bParallel != 0 || hold.m_eWait == eFlowWait::None ||
        (hold.m_eWait == eFlowWait::Frames && hold.m_nFrames <= 0))
      continue;
    again.m_eWait = hold.m_eWait;
    again.m_nWait = hold.m_nFrames;
    again.m_nMessage = hold.m_nMessage;
    return;  // this frame is the command's first
  }
}

void cWorld::RunSpecialFlows(int id, int trigger, eRunMode mode) {
  const std::shared_ptr<const flow::cFlowList> keep = m_charas[static_cast<std::size_t>(id)].m_pFlows;
  for (std::size_t i = 0; i < keep->size(); ++i) {
    const flow::cFlow& f = (*keep)[i];
    if (f.m_nTrigger != trigger) continue;
    if (f.m_bTestPlayOnly != 0 && !m_data.m_bTestPlay && m_pSystem->m_bTestFlowsAlways == 0) continue;
    cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
    if (!f.m_listKeyConditions.empty() && !KeyConditionHolds(f.m_listKeyConditions[0], m_keys, !chara.m_bFacingRight))
      continue;
    bool latched = chara.m_runs[i].m_bLatched;
    if (!ConditionsHold(f.m_listConditions, f.m_nJudgeType, f.m_bLatch != 0, latched, id)) continue;
    // At a death only parallel commands without time ("P-0") run; before the start only
    // parallel commands that neither move nor act.
    for (const flow::cFlowCommand& command : f.m_listCommands) {
      if (command.m_bParallel == 0) continue;
      const int type = command.FlowType();
      if (mode == eRunMode::Death && CommandFrames(m_charas[static_cast<std::size_t>(id)], command) != 0) continue;
      if (mode == eRunMode::Death && (type == flow::kCmdJump || type == flow::kCmdMessage)) continue;
      if (mode == eRunMode::BeforeStart && MovementOrAction(type)) continue;
      RunCommand(id, static_cast<int>(i), command, mode);
    }
  }
}

void cWorld::FlowOperation(int id, int index, const flow::cFlowCommand& command) {
  cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
  const int operation = command.Param(0);
  const int target = command.Param(1);
  const int flowId = command.Param(2);
  const flow::cFlowList& flows = *chara.m_pFlows;
  for (int i = 0; i < static_cast<int>(flows.size()); ++i) {
    const bool addressed = target == 0   ? i == index
                           : target == 1 ? i != index
                           : target == 2 ? flowId != 0 && flows[static_cast<std::size_t>(i)].m_nID == flowId
                                         : false;
    if (!addressed) continue;
    cFlowRun& run = chara.m_runs[static_cast<std::size_t>(i)];
    switch (operation) {
      case 0:  // "開始": from its first command, at its next pass
        if (!run.m_bRemoved && !run.m_bStoppedForever && !run.m_bRunning) run.m_bStartAsked = true;
        break;
      case 1: StopFlow(chara, i); break;
      case 2: run.m_bPaused = true; break;
      case 3: run.m_bPaused = false; break;
      case 4:
        StopFlow(chara, i);
        run.m_bRemoved = true;
        chara.m_bFlowsChanged = true;
        break;
      case 5:
        StopFlow(chara, i);
        run.m_bStoppedForever = true;
        break;
      default: break;
    }
  }
}

void cWorld::ApplyFlowEdits(cPlayChara& chara) {
  if (!chara.m_bFlowsChanged && chara.m_flowEdits.empty()) return;
  const flow::cFlowList& old = *chara.m_pFlows;
  flow::cFlowList flows;
  std::vector<cFlowRun> runs;
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (chara.m_runs[i].m_bRemoved) continue;
    flows.push_back(old[i]);
    runs.push_back(chara.m_runs[i]);
  }
  std::vector<int> oldIndex;  // motions follow their flow to its new place
  for (std::size_t i = 0; i < old.size(); ++i)
    if (!chara.m_runs[i].m_bRemoved) oldIndex.push_back(static_cast<int>(i));
  for (const cFlowEdit& edit : chara.m_flowEdits) {
    if (edit.m_nOperation == 1 || edit.m_nOperation == 2) {
      // "変更" replaces the flows of its ID where the first of them stood; "削除"
      // removes them. ID 0 names every flow.
      std::size_t at = flows.size();
      for (std::size_t i = flows.size(); i-- > 0;) {
        if (edit.m_nId != 0 && flows[i].m_nID != edit.m_nId) continue;
        flows.erase(flows.begin() + static_cast<std::ptrdiff_t>(i));
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
        oldIndex.erase(oldIndex.begin() + static_cast<std::ptrdiff_t>(i));
        at = i;
      }
      if (edit.m_nOperation == 2) continue;
      for (const flow::cFlow& f : edit.m_flows) {
        flows.insert(flows.begin() + static_cast<std::ptrdiff_t>(at), f);
        runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(at), cFlowRun{});
        oldIndex.insert(oldIndex.begin() + static_cast<std::ptrdiff_t>(at), -1);
        ++at;
      }
    } else {
      for (const flow::cFlow& f : edit.m_flows) {
        flows.push_back(f);
        runs.emplace_back();
        oldIndex.push_back(-1);
      }
    }
  }
  for (cMotion& motion : chara.m_motions) {
    const auto found = std::find(oldIndex.begin(), oldIndex.end(), motion.m_nFlow);
    motion.m_nFlow = motion.m_nFlow >= 0 && found != oldIndex.end() ? static_cast<int>(found - oldIndex.begin()) : -1;
  }
  if (chara.m_nJumpFlow >= 0) {
    const auto found = std::find(oldIndex.begin(), oldIndex.end(), chara.m_nJumpFlow);
    chara.m_nJumpFlow = found != oldIndex.end() ? static_cast<int>(found - oldIndex.begin()) : -1;
  }
  chara.m_runs = std::move(runs);
  SetFlows(chara, std::make_shared<const flow::cFlowList>(std::move(flows)));
  chara.m_flowEdits.clear();
  chara.m_bFlowsChanged = false;
}

}  // namespace mn::play
