/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call of onSignal on the Qt event loop. The handler only
 * writes one byte into one end of a socket pair. A QSocketNotifier on the other end reads it and
 * runs the callback, where any work is allowed.
 */
#include "app/quit_on_signal.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mn::editor {
namespace {

int g_anSignalPipe[2] = {-1, -1};

// A signal handler may only write to a descriptor; the event loop reads the other end.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(g_anSignalPipe[0], &byte, 1);
}

}  // namespace

cQuitOnSignal::cQuitOnSignal(std::function<void()> onSignal) : m_onSignal(std::move(onSignal)) {
  // When the pair cannot be made, no handler is installed and these signals keep their default
  // action.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_anSignalPipe) != 0) return;
  m_notifier = std::make_unique<QSocketNotifier>(g_anSignalPipe[1], QSocketNotifier::Read);
  connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
    char byte;
    [[maybe_unused]] ssize_t got = ::read(g_anSignalPipe[1], &byte, 1);
    if (m_onSignal) m_onSignal();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

cQuitOnSignal::~cQuitOnSignal() {
  // Handlers are reset before the descriptors close, so a later signal does not write to a closed
  // one.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
  m_notifier.reset();
  for (int& fd : g_anSignalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

}  // namespace mn::editor
