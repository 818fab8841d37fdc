/*
 * Keeps, per thread, a pointer to the cancel flag of the innermost live scope. Scopes nest by
 * restoring the previous pointer, and the check fails the read once that flag is set.
 */
#include "stage/load_cancel.h"

#include "record/byte_reader.h"

namespace mn::stage {
namespace {
thread_local const std::atomic<bool>* t_pCancel = nullptr;
}  // namespace

cLoadCancelScope::cLoadCancelScope(const std::atomic<bool>& flag) : m_pPrevious(t_pCancel) {
  t_pCancel = &flag;
}

cLoadCancelScope::~cLoadCancelScope() { t_pCancel = m_pPrevious; }

void CheckLoadCancelled(const record::cByteReader& in) {
  if (t_pCancel && t_pCancel->load(std::memory_order_relaxed)) in.Fail(kLoadCancelled);
}

}  // namespace mn::stage
