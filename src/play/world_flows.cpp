// The flow runner: which flows of a character start (trigger, basic conditions, key
// conditions, groups, test-play flows), how a running flow and an item run go through
// their commands with their durations, and the flow operations.
#include <algorithm>
#include <map>

#include "flow/command_types.h"
#include "play/world.h"

namespace mn::play {
namespace {

// The most commands one character runs in a frame; its visit goes on from there in
// the next frame.
constexpr int kCommandsPerFrame = 10000;

// The types that run before the stage starts (when parallel): "ステージクリア" ..
// "メッセージ" and "ステータスの操作" .. "コードの実行".
bool RunsBeforeStart(int type) {
  return (type >= flow::kCmdStageClear && type <= flow::kCmdMessage) || (type >= flow::kCmdStatusOp && type <= flow::kCmdCode);
}

bool TakesPart(const flow::cFlow& f, bool testPlay, const model::cSystemData& system) {
  return f.m_bTestPlayOnly == 0 || testPlay || system.m_bTestFlowsAlways != 0;
}

}  // namespace

void cWorld::TrackKeys(cPlayChara& chara) {
  const flow::cFlowList& flows = *chara.m_pFlows;
  const bool facingLeft = !chara.m_bFacingRight;
  for (std::size_t i = 0; i < flows.size() && i < chara.m_runs.size(); ++i) {
    const auto& keys = flows[i].m_listKeyConditions;
    const std::size_t n = keys.size();
    if (n < 2) continue;
    cKeyTrack& track = chara.m_runs[i].m_keys;
    if (track.m_anCompleted.size() != n) track.m_anCompleted.assign(n, -1000000);
    // Ki is completed when met while K(i-1) was last completed in the window before.
    const long long window = KeySequenceWindow(flows[i].m_nKeyEase);
    std::vector<bool> completed(n, false);
    bool lastMet = false;
    for (std::size_t k = 0; k < n; ++k) {
      const bool met = KeyConditionHolds(keys[k], m_keys, facingLeft);
      if (k + 1 == n) lastMet = met;
      const long long before = k == 0 ? 0 : track.m_anCompleted[k - 1];
      completed[k] = met && (k == 0 || (before >= m_nFrame - window && before <= m_nFrame - 1));
    }
    for (std::size_t k = 0; k < n; ++k)
      if (completed[k]) track.m_anCompleted[k] = m_nFrame;
    // Met at a new completion of the last; held on after one where the flow allows it.
    track.m_bMet = completed[n - 1] && !track.m_bLastMetBefore;
    const bool repeat = flows[i].m_bRepeatOnHold != 0 && keys[n - 1].m_bPressEndless != 0;
    if (completed[n - 1] && repeat) track.m_bHeldOn = true;
    if (!lastMet) track.m_bHeldOn = false;
    if (repeat && track.m_bHeldOn && lastMet) track.m_bMet = true;
    track.m_bLastMetBefore = lastMet;
  }
}

bool cWorld::KeysMet(const cPlayChara& chara, int index) const {
  const auto& keys = (*chara.m_pFlows)[static_cast<std::size_t>(index)].m_listKeyConditions;
  if (keys.empty()) return true;
  if (keys.size() == 1) return KeyConditionHolds(keys[0], m_keys, !chara.m_bFacingRight);
  return chara.m_runs[static_cast<std::size_t>(index)].m_keys.m_bMet;
}

bool cWorld::MayStart(cPlayChara& chara, int index) {
  const flow::cFlow& f = (*chara.m_pFlows)[static_cast<std::size_t>(index)];
  cFlowRun& run = chara.m_runs[static_cast<std::size_t>(index)];
  if (!TakesPart(f, m_data.m_bTestPlay, *m_pSystem)) return false;
  const int trigger = f.m_nTrigger;
  if (trigger == 3 || trigger >= 18 || trigger < 0) return false;  // death, stage start, operation only
  if (trigger > 0 && (chara.m_nTriggers & (1u << trigger)) == 0) return false;
  if (!KeysMet(chara, index)) return false;
  bool latched = run.m_bLatched;
  const bool holds = ConditionsHold(f.m_listConditions, f.m_nJudgeType, f.m_bLatch != 0, latched, &chara);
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
}

void cWorld::StopFlow(cPlayChara& chara, int index) {
  cFlowRun& run = chara.m_runs[static_cast<std::size_t>(index)];
  run.m_bRunning = false;
  run.m_nCommand = 0;
  run.m_eWait = eFlowWait::None;
  run.m_nWait = 0;
  // The commands it started that still last stop with it.
  if (chara.m_move && chara.m_move->m_nFlow == index) chara.m_move.reset();
  if (chara.m_nStopFlow == index) chara.m_nStopFrames = 0;
}

cFlowRun* cWorld::RunOf(cPlayChara& chara, int ref) {
  if (ref >= 0) return static_cast<std::size_t>(ref) < chara.m_runs.size() ? &chara.m_runs[static_cast<std::size_t>(ref)] : nullptr;
  const std::size_t item = static_cast<std::size_t>(ItemRunRef(ref));
  return item < chara.m_itemRuns.size() ? &chara.m_itemRuns[item].m_run : nullptr;
}

const record::cCheckedVector<flow::cFlowCommand>* cWorld::CommandsOf(const cPlayChara& chara, int ref) const {
  if (ref >= 0)
    return static_cast<std::size_t>(ref) < chara.m_pFlows->size() ? &(*chara.m_pFlows)[static_cast<std::size_t>(ref)].m_listCommands
                                                                   : nullptr;
  const std::size_t item = static_cast<std::size_t>(ItemRunRef(ref));
  return item < chara.m_itemRuns.size() ? &chara.m_itemRuns[item].m_pItem->m_listCommands : nullptr;
}

int& cWorld::Budget(cPlayChara& chara) {
  if (chara.m_nBudgetFrame != m_nFrame) {
    chara.m_nBudgetFrame = m_nFrame;
    chara.m_nBudget = kCommandsPerFrame;
  }
  return chara.m_nBudget;
}

void cWorld::VisitFlows(int id) {
  m_bVisiting = true;
  struct cDone {
    bool& visiting;
    ~cDone() { visiting = false; }
  } done{m_bVisiting};
  RunPending(id);
  if (!m_charas[static_cast<std::size_t>(id)].Present()) return;
  cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
  // The list stays alive through the visit even if it is replaced meanwhile.
  const std::shared_ptr<const flow::cFlowList> keep = chara.m_pFlows;
  const flow::cFlowList& flows = *keep;
  // Groups: the candidate of each letter is its first "常時" flow that may start; it starts
  // when none of the group runs or when it comes before the running one (which is reset).
  std::map<int, int> candidate;  // group -> flow
  std::vector<bool> mayStart(flows.size(), false);
  for (int i = 0; i < static_cast<int>(flows.size()); ++i) {
    const cFlowRun& run = chara.m_runs[static_cast<std::size_t>(i)];
    if (run.m_bRemoved || run.m_bStoppedForever || run.m_bPaused) continue;
    const int group = flows[static_cast<std::size_t>(i)].m_nGroup;
    const bool grouped = group > 0 && flows[static_cast<std::size_t>(i)].m_nTrigger == 0;
    if (!grouped && run.m_bRunning) continue;
    if (grouped && candidate.count(group)) continue;
    mayStart[static_cast<std::size_t>(i)] = MayStart(chara, i);
    if (grouped && mayStart[static_cast<std::size_t>(i)]) candidate[group] = i;
  }
  for (const auto& [group, first] : candidate) {
    int running = -1;
    for (int j = 0; j < static_cast<int>(flows.size()); ++j)
      if (flows[static_cast<std::size_t>(j)].m_nGroup == group && flows[static_cast<std::size_t>(j)].m_nTrigger == 0 &&
          chara.m_runs[static_cast<std::size_t>(j)].m_bRunning && running < 0)
        running = j;
    if (running >= 0 && first < running) StopFlow(chara, running);
    else if (running >= 0) mayStart[static_cast<std::size_t>(first)] = false;
  }
  for (int i = 0; i < static_cast<int>(flows.size()); ++i) {
    cPlayChara& c = m_charas[static_cast<std::size_t>(id)];
    if (!c.Present() || c.m_pFlows != keep || Budget(c) <= 0) return;
    cFlowRun& run = c.m_runs[static_cast<std::size_t>(i)];
    if (run.m_bRemoved || run.m_bStoppedForever || run.m_bPaused) continue;
    const flow::cFlow& f = flows[static_cast<std::size_t>(i)];
    const bool grouped = f.m_nGroup > 0 && f.m_nTrigger == 0;
    if (!run.m_bRunning) {
      const bool asked = run.m_bStartAsked && m_nFrame >= run.m_nStartAt;
      if (!asked && !mayStart[static_cast<std::size_t>(i)]) continue;
      StartFlow(c, i);
    }
    const bool startedNow = run.m_nStartedAt == m_nFrame;
    Execute(id, i, eRunMode::Flow);
    // A flow that ends in a frame it did not start in is checked again at once, so a
    // flow started again and again (a key held) runs without a gap.
    cPlayChara& after = m_charas[static_cast<std::size_t>(id)];
    if (startedNow || after.m_pFlows != keep || !after.Present()) continue;
    cFlowRun& again = after.m_runs[static_cast<std::size_t>(i)];
    if (again.m_bRunning || again.m_bRemoved || again.m_bStoppedForever || again.m_bPaused) continue;
    bool start = again.m_bStartAsked && m_nFrame >= again.m_nStartAt;
    if (!start && MayStart(after, i)) {
      start = true;
      if (grouped)
        for (int j = 0; j < i; ++j)
          if (flows[static_cast<std::size_t>(j)].m_nGroup == f.m_nGroup && after.m_runs[static_cast<std::size_t>(j)].m_bRunning)
            start = false;
    }
    if (start) {
      StartFlow(after, i);
      Execute(id, i, eRunMode::Flow);
    }
  }
  // Then the item runs, in the order they began.
  for (std::size_t k = 0; k < m_charas[static_cast<std::size_t>(id)].m_itemRuns.size(); ++k) {
    if (!m_charas[static_cast<std::size_t>(id)].Present() || Budget(m_charas[static_cast<std::size_t>(id)]) <= 0) break;
    // A run that began in this frame has run already, from its taking.
    if (m_charas[static_cast<std::size_t>(id)].m_itemRuns[k].m_run.m_nStartedAt == m_nFrame) continue;
    Execute(id, ItemRunRef(static_cast<int>(k)), eRunMode::Flow);
  }
  std::erase_if(m_charas[static_cast<std::size_t>(id)].m_itemRuns, [](const cItemRun& r) { return !r.m_run.m_bRunning; });
}

void cWorld::Execute(int id, int ref, eRunMode mode) {
  cPlayChara& owner = m_charas[static_cast<std::size_t>(id)];
  const std::shared_ptr<const flow::cFlowList> keep = owner.m_pFlows;
  const std::shared_ptr<const model::cEdItem> item =
      ref < 0 && static_cast<std::size_t>(ItemRunRef(ref)) < owner.m_itemRuns.size()
          ? owner.m_itemRuns[static_cast<std::size_t>(ItemRunRef(ref))].m_pItem
          : nullptr;
  const record::cCheckedVector<flow::cFlowCommand>* commands = CommandsOf(owner, ref);
  if (!commands) return;
  for (;;) {
    cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
    if ((ref >= 0 && chara.m_pFlows != keep) || !chara.Present()) return;
    cFlowRun* run = RunOf(chara, ref);
    if (!run || !run->m_bRunning || run->m_bPaused) return;
    switch (run->m_eWait) {
      case eFlowWait::Frames:
        if (--run->m_nWait > 0) return;
        break;
      case eFlowWait::Landing:
        if (chara.m_bJumping) return;
        break;
      case eFlowWait::Action: return;  // until its action acts (RunPending)
      case eFlowWait::Message: {
        const auto& messages = m_screen.m_messages;
        const auto& pictures = m_screen.m_pictures;
        if (std::any_of(messages.begin(), messages.end(), [&](const cPlayMessage& m) { return m.m_nId == run->m_nMessage; }) ||
            std::any_of(pictures.begin(), pictures.end(), [&](const cPlayPicture& p) { return p.m_nId == run->m_nMessage; }))
          return;
        break;
      }
      case eFlowWait::None: break;
    }
    run->m_eWait = eFlowWait::None;
    if (run->m_nCommand >= static_cast<int>(commands->size())) {
      run->m_bRunning = false;  // idle; its lasting commands go on to their own end
      return;
    }
    int& budget = Budget(chara);
    if (budget <= 0) return;
    --budget;
    const flow::cFlowCommand& command = (*commands)[static_cast<std::size_t>(run->m_nCommand++)];
    const cHold hold = RunCommand(id, ref, command, mode);
    cPlayChara& after = m_charas[static_cast<std::size_t>(id)];
    if ((ref >= 0 && after.m_pFlows != keep) || !after.Present()) return;
    cFlowRun* again = RunOf(after, ref);
    if (!again || !again->m_bRunning) return;
    if (command.m_bParallel != 0 || hold.m_eWait == eFlowWait::None ||
        (hold.m_eWait == eFlowWait::Frames && hold.m_nFrames <= 0))
      continue;
    again->m_eWait = hold.m_eWait;
    again->m_nWait = hold.m_nFrames;
    again->m_nMessage = hold.m_nMessage;
    return;  // this frame is the command's first
  }
}

void cWorld::RunSpecialFlows(int id, int trigger, eRunMode mode) {
  const std::shared_ptr<const flow::cFlowList> keep = m_charas[static_cast<std::size_t>(id)].m_pFlows;
  for (std::size_t i = 0; i < keep->size(); ++i) {
    const flow::cFlow& f = (*keep)[i];
    if (f.m_nTrigger != trigger || !TakesPart(f, m_data.m_bTestPlay, *m_pSystem)) continue;
    cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
    if (!KeysMet(chara, static_cast<int>(i))) continue;
    bool latched = chara.m_runs[i].m_bLatched;
    const bool holds = ConditionsHold(f.m_listConditions, f.m_nJudgeType, f.m_bLatch != 0, latched, &chara);
    chara.m_runs[i].m_bLatched = latched;
    if (!holds) continue;
    // At a death only parallel commands that last no time run; before the start only
    // parallel commands that neither move nor act.
    for (const flow::cFlowCommand& command : f.m_listCommands) {
      if (command.m_bParallel == 0) continue;
      const int type = command.FlowType();
      if (mode == eRunMode::Death && PlannedFrames(m_charas[static_cast<std::size_t>(id)], command) != 0) continue;
      if (mode == eRunMode::BeforeStart && !RunsBeforeStart(type)) continue;
      RunCommand(id, static_cast<int>(i), command, mode);
    }
  }
}

void cWorld::FlowOperation(int id, int ref, const flow::cFlowCommand& command) {
  cPlayChara& chara = m_charas[static_cast<std::size_t>(id)];
  const int operation = command.Param(0);
  const int target = command.Param(1);
  const int flowId = command.Param(2);
  const flow::cFlowList& flows = *chara.m_pFlows;
  for (int i = 0; i < static_cast<int>(flows.size()); ++i) {
    // "このフロー" is none in an item run.
    const bool addressed = target == 0   ? i == ref
                           : target == 1 ? i != ref
                           : target == 2 ? flowId != 0 && flows[static_cast<std::size_t>(i)].m_nID == flowId
                                         : false;
    if (!addressed) continue;
    cFlowRun& run = chara.m_runs[static_cast<std::size_t>(i)];
    switch (operation) {
      case 0:  // "開始": over from the first command; a later flow in this visit, else next frame
        if (run.m_bRemoved || run.m_bStoppedForever) break;
        if (run.m_bRunning) StopFlow(chara, i);
        run.m_bPaused = false;
        run.m_bStartAsked = true;
        run.m_nStartAt = ref >= 0 && i > ref ? m_nFrame : m_nFrame + 1;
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
  std::vector<int> oldIndex;  // a movement follows its flow to its new place
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (chara.m_runs[i].m_bRemoved) continue;
    flows.push_back(old[i]);
    runs.push_back(chara.m_runs[i]);
    oldIndex.push_back(static_cast<int>(i));
  }
  auto endByForce = [&](std::size_t at) {
    if (oldIndex[at] >= 0) StopFlow(chara, oldIndex[at]);
  };
  for (const cFlowEdit& edit : chara.m_flowEdits) {
    if (edit.m_nOperation == 1 || edit.m_nOperation == 2) {
      // "変更" replaces the flows of its ID where the first of them stood; "削除"
      // removes them ("全て削除": all). The flows removed are ended by force.
      std::size_t at = flows.size();
      for (std::size_t i = flows.size(); i-- > 0;) {
        const bool all = edit.m_nOperation == 2 && edit.m_nId == 0;
        if (!all && flows[i].m_nID != edit.m_nId) continue;
        endByForce(i);
        flows.erase(flows.begin() + static_cast<std::ptrdiff_t>(i));
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
        oldIndex.erase(oldIndex.begin() + static_cast<std::ptrdiff_t>(i));
        at = i;
      }
      if (edit.m_nOperation == 2) continue;
      for (flow::cFlow f : edit.m_flows) {
        f.m_nID = static_cast<std::int8_t>(edit.m_nId);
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
  auto moved = [&](int index) {
    const auto found = std::find(oldIndex.begin(), oldIndex.end(), index);
    return index >= 0 && found != oldIndex.end() ? static_cast<int>(found - oldIndex.begin()) : -1;
  };
  if (chara.m_move) chara.m_move->m_nFlow = moved(chara.m_move->m_nFlow);
  chara.m_nStopFlow = moved(chara.m_nStopFlow);
  chara.m_nJumpFlow = moved(chara.m_nJumpFlow);
  for (std::size_t i = 0; i < runs.size(); ++i)
    if (runs[i].m_keys.m_anCompleted.size() != flows[i].m_listKeyConditions.size())
      runs[i].m_keys.m_anCompleted.assign(flows[i].m_listKeyConditions.size(), -1000000);
  chara.m_runs = std::move(runs);
  SetFlows(chara, std::make_shared<const flow::cFlowList>(std::move(flows)));
  chara.m_flowEdits.clear();
  chara.m_bFlowsChanged = false;
}

}  // namespace mn::play
