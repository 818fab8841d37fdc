/*
 * Runs WriteStageSave for one job at a time on a worker thread, over the saver's own copies of the
 * stage and job. m_bDone, stored last with release order, tells readers when Job and Result are
 * complete; the destructor joins the thread, so it never outlives these members.
 */
#include "stage/stage_saver.h"

#include <exception>

namespace mn::stage {

cStageSaver::~cStageSaver() { Wait(); }

bool cStageSaver::Start(const cStage& prepared, const cStageSaveJob& job) {
  if (m_thread.joinable()) {
    if (!Done()) return false;
    m_thread.join();
  }
  m_stage = prepared;
  m_job = job;
  m_result = cCommandResult();
  m_bDone.store(false);
  m_thread = std::thread([this] {
    // Nothing may escape the thread: an exception here would end the process.
    try {
      m_result = WriteStageSave(m_stage, m_job);
    } catch (const std::exception& e) {
      m_result = cCommandResult();
      m_result.Add(e.what(), kErrorCaption, e.what());
    }
    // The copy is released before done is signalled.
    m_stage = cStage();
    m_bDone.store(true, std::memory_order_release);
  });
  return true;
}

void cStageSaver::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace mn::stage
