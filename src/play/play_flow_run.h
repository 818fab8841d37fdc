#pragma once
// The run state of one flow of a character, and a change of a character's flows that
// waits for the end of its flow pass.
#include <cstdint>
#include <vector>

#include <memory>

#include "flow/flow.h"
#include "model/entries/ed_item.h"

namespace mn::play {

// Where a sequence of two or more key conditions stands: the frame each condition was
// last completed in, whether the last one was met in the frame before, and whether the
// flow's keys are met now.
struct cKeyTrack {
  std::vector<long long> m_anCompleted;
  bool m_bLastMetBefore = false;
  bool m_bHeldOn = false;  // completed and held on since ("押しっ放しによる連続実行を許可")
  bool m_bMet = false;
};

// What holds a flow at its current command.
enum class eFlowWait : std::uint8_t {
  None,
  Frames,   // m_nWait frames
  Landing,  // a jump: until the character stands again
  Message,  // a message: until it closes
  Action,   // an action command waiting for its animation's frame to act
};

struct cFlowRun {
  bool m_bRunning = false;
  bool m_bPaused = false;      // "一時停止" until "再開"
  bool m_bStoppedForever = false;  // "永久停止"
  bool m_bRemoved = false;     // "削除": dropped after the pass
  bool m_bLatched = false;     // its conditions held once and it latches
  bool m_bStartAsked = false;  // "開始": starts at its next visit
  int m_nCommand = 0;          // the next command to run
  eFlowWait m_eWait = eFlowWait::None;
  int m_nWait = 0;
  int m_nMessage = -1;         // the message it waits for
  long long m_nStartedAt = -1; // the frame it last started in
  long long m_nStartAt = 0;    // with m_bStartAsked: the first frame it may start in
  cKeyTrack m_keys;
};

// An action command ("ジャンプ", "ショット", "ソード", the summons) whose animation acts
// at a later frame: it acts in the character's visit of frame m_nDue.
struct cPendingAction {
  long long m_nDue = 0;
  int m_nRef = 0;  // the flow (or item run) that runs it
  std::shared_ptr<const flow::cFlowCommand> m_pCommand;
};

// The effects of an item a character took, running as a flow runs its commands.
struct cItemRun {
  std::shared_ptr<const model::cEdItem> m_pItem;
  cFlowRun m_run;
};

// A change of a character's flows by an item's "フローの変更": made after the
// character's flow pass, so no list changes under a running pass.
struct cFlowEdit {
  int m_nOperation = 0;  // 0 add, 1 change, 2 remove
  int m_nId = 0;         // the ID changed or removed (0 with remove: all)
  flow::cFlowList m_flows;
};

}  // namespace mn::play
