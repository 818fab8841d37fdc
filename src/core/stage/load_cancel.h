#pragma once
// A stage read on a worker thread can be asked to stop. The reader checks the flag of
// its thread between cells and between the parts of the file, and stops with a read
// error, so the half-read stage is dropped like any other failed read.
#include <atomic>

namespace mn::record {
class cByteReader;
}

namespace mn::stage {

// While alive, reads on this thread stop once flag is set.
class cLoadCancelScope {
 public:
  explicit cLoadCancelScope(const std::atomic<bool>& flag);
  ~cLoadCancelScope();
  cLoadCancelScope(const cLoadCancelScope&) = delete;
  cLoadCancelScope& operator=(const cLoadCancelScope&) = delete;

 private:
  const std::atomic<bool>* m_pPrevious;
};

inline constexpr const char* kLoadCancelled = "the load was cancelled";

// Fails the read (cReadError) when this thread's load was asked to stop.
void CheckLoadCancelled(const record::cByteReader& in);

}  // namespace mn::stage
