/*
 * Forwards fatal close requests to a handler the front end sets, and counts every request.
 */
#include "base/fatal_close.h"

#include <atomic>
#include <mutex>

namespace mn::base {
namespace {
std::mutex g_mutex;
std::function<void(eFatalClose)> g_handler;
std::atomic<int> g_nRequests{0};
}  // namespace

void SetFatalCloseHandler(std::function<void(eFatalClose)> handler) {
  std::lock_guard lock(g_mutex);
  g_handler = std::move(handler);
}

void RequestFatalClose(eFatalClose kind) {
  // The request is counted before the handler is looked up, so requests without a handler still
  // count.
  ++g_nRequests;
  std::function<void(eFatalClose)> handler;
  {
    std::lock_guard lock(g_mutex);
    // The handler is copied under the lock and called outside it, so the handler may itself call
    // SetFatalCloseHandler.
    handler = g_handler;
  }
  if (handler) handler(kind);
}

int FatalCloseRequests() { return g_nRequests.load(); }

}  // namespace mn::base
