/*
 * Runs a stage read on a worker thread. Start resets the outcome, copies the context's lists and
 * default entries into members, points its own context at those copies and launches Run. Run
 * restores a torn file, reads under a cancel scope and stores either success or the error, then
 * publishes m_bDone with release order, which pairs with Done's acquire load. Wait, Cancel and
 * TakeStage join the thread first, and the destructor cancels, so no thread outlives the members.
 */
#include "stage/stage_loader.h"

#include <exception>

#include "stage/load_cancel.h"
#include "stage/stage_file.h"

namespace mn::stage {

cStageLoader::~cStageLoader() { Cancel(); }

bool cStageLoader::Start(const std::string& storedPath, const cStageContext& context, const cStage& live) {
  // A finished worker is joined so that the thread object can be reused; a running one makes Start
  // return false.
  if (m_thread.joinable()) {
    if (!Done()) return false;
    m_thread.join();
  }
  m_strPath = storedPath;
  m_stage = cStage();
  m_stage.m_nWheelDirection = live.m_nWheelDirection;
  m_bSucceeded = false;
  m_bCancelled = false;
  m_bTaken = false;
  m_strError.clear();
  m_recovery = cRecoveryResult();
  m_bCancel.store(false);
  m_bDone.store(false);

  m_context = context;
  // copy returns the member's address when the context had a pointer, else null. The worker's
  // context therefore points only at the loader's own copies.
  auto copy = [](auto& mine, const auto* theirs) {
    if (theirs) mine = *theirs;
    return theirs ? &mine : nullptr;
  };
  m_context.m_pCommonBlocks = copy(m_commonBlocks, context.m_pCommonBlocks);
  m_context.m_pCommonCharas = copy(m_commonCharas, context.m_pCommonCharas);
  m_context.m_pCommonItems = copy(m_commonItems, context.m_pCommonItems);
  m_context.m_pDefBlock = copy(m_defBlock, context.m_pDefBlock);
  m_context.m_pDefChara = copy(m_defChara, context.m_pDefChara);
  m_context.m_pDefItem = copy(m_defItem, context.m_pDefItem);

  m_thread = std::thread([this] { Run(); });
  return true;
}

void cStageLoader::Run() {
  const cLoadCancelScope scope(m_bCancel);
  std::string error;
  // Nothing may escape the thread: an exception here would end the process.
  try {
    m_recovery = RecoverBrokenStage(m_strPath);
    // A cancel that arrives during recovery skips the read and reports the cancel text.
    if (m_bCancel.load()) error = kLoadCancelled;
    else m_bSucceeded = LoadStageFile(m_stage, m_strPath, m_context, &error);
  } catch (const std::exception& e) {
    m_bSucceeded = false;
    error = e.what();
  }
  if (!m_bSucceeded) {
    // Cancelled is set only on failure, so a load that finished before the cancel stays a success.
    m_bCancelled = m_bCancel.load();
    m_strError = error;
  }
  m_bDone.store(true, std::memory_order_release);
}

void cStageLoader::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

void cStageLoader::Cancel() {
  m_bCancel.store(true);
  Wait();
}

bool cStageLoader::TakeStage(cStage& live) {
  Wait();
  if (!m_bSucceeded || m_bTaken) return false;
  // A second take fails through m_bTaken, because the stage has already been moved out.
  live = std::move(m_stage);
  m_stage = cStage();
  m_bTaken = true;
  return true;
}

}  // namespace mn::stage
