#pragma once
// Reads a stage file on a worker thread so that the interface stays responsive. The
// editor starts the loader, polls Done() (or waits) and then takes the stage; the live
// stage is replaced only by a load that succeeded. Cancel asks the reader to stop
// between cells and joins the thread: the thread is never killed.
#include <atomic>
#include <string>
#include <thread>

#include "stage/broken_stage.h"
#include "stage/stage.h"
#include "stage/stage_context.h"

namespace mn::stage {

class cStageLoader {
 public:
  cStageLoader() = default;
  ~cStageLoader();
  cStageLoader(const cStageLoader&) = delete;
  cStageLoader& operator=(const cStageLoader&) = delete;

  // Starts reading storedPath: a torn file is first restored from its work copy, then
  // the stage is read and validated against a copy of context (the worker never
  // touches the project's records). live gives the window options the file does not
  // store. False when a load is already running.
  bool Start(const std::string& storedPath, const cStageContext& context, const cStage& live);

  bool Running() const { return m_thread.joinable() && !Done(); }
  // True once the worker has finished (successfully or not).
  bool Done() const { return m_bDone.load(std::memory_order_acquire); }
  // Waits for the worker to finish.
  void Wait();
  // Asks the worker to stop and waits for it; the load then fails as cancelled unless
  // it had already finished.
  void Cancel();

  // After Done: the outcome.
  const std::string& Path() const { return m_strPath; }
  bool Succeeded() const { return m_bSucceeded; }
  bool Cancelled() const { return m_bCancelled; }
  const std::string& Error() const { return m_strError; }
  const cRecoveryResult& Recovery() const { return m_recovery; }
  // Waits, then moves the loaded stage into live when the load succeeded; false (live
  // unchanged) otherwise.
  bool TakeStage(cStage& live);

 private:
  void Run();

  std::thread m_thread;
  std::atomic<bool> m_bCancel{false};
  std::atomic<bool> m_bDone{false};
  std::string m_strPath;
  cStage m_stage;
  // The context's data, copied so that the worker reads nothing the interface owns.
  model::cEntryList<model::cEdBlock> m_commonBlocks;
  model::cEntryList<model::cEdChara> m_commonCharas;
  model::cEntryList<model::cEdItem> m_commonItems;
  model::cEdBlock m_defBlock;
  model::cEdChara m_defChara;
  model::cEdItem m_defItem;
  cStageContext m_context;
  bool m_bSucceeded = false;
  bool m_bCancelled = false;
  bool m_bTaken = false;
  std::string m_strError;
  cRecoveryResult m_recovery;
};

}  // namespace mn::stage
