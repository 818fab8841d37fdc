#pragma once
// Writes a stage file on a worker thread, so that the interface stays responsive while
// a large stage goes to the disk. The saver writes its own copy of the prepared stage:
// a copy shares the cells' objects, which nothing changes, so it costs little and the
// interface may go on showing the stage. A save is never abandoned halfway: the saver
// waits for its thread when it goes, and the atomic write leaves the old file or the
// new one.
#include <atomic>
#include <thread>

#include "stage/stage.h"
#include "stage/stage_save.h"

namespace mn::stage {

class cStageSaver {
 public:
  cStageSaver() = default;
  ~cStageSaver();
  cStageSaver(const cStageSaver&) = delete;
  cStageSaver& operator=(const cStageSaver&) = delete;

  // Starts writing a copy of prepared as job says. False when a save is still running.
  bool Start(const cStage& prepared, const cStageSaveJob& job);

  bool Started() const { return m_thread.joinable() || m_bDone.load(std::memory_order_acquire); }
  // True once the worker has finished (successfully or not).
  bool Done() const { return m_bDone.load(std::memory_order_acquire); }
  void Wait();

  // After Done: what was written and how it went.
  const cStageSaveJob& Job() const { return m_job; }
  const cCommandResult& Result() const { return m_result; }

 private:
  std::thread m_thread;
  std::atomic<bool> m_bDone{false};
  cStage m_stage;
  cStageSaveJob m_job;
  cCommandResult m_result;
};

}  // namespace mn::stage
