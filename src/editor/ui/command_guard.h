#pragma once
// A window handles one command at a time: a command that arrives while another is
// being handled (a message box inside a handler pumps messages) is dropped unhandled.
#include <utility>

namespace mn::editor {

class cCommandGuard {
 public:
  // Runs handler unless a command is already running; false when it was dropped.
  template <class F>
  bool Run(F&& handler) {
    if (m_bBusy) return false;
    cBusy busy(m_bBusy);
    std::forward<F>(handler)();
    return true;
  }
  bool Busy() const { return m_bBusy; }

 private:
  struct cBusy {
    explicit cBusy(bool& flag) : m_rFlag(flag) { m_rFlag = true; }
    ~cBusy() { m_rFlag = false; }
    cBusy(const cBusy&) = delete;
    cBusy& operator=(const cBusy&) = delete;
    bool& m_rFlag;
  };
  bool m_bBusy = false;
};

}  // namespace mn::editor
