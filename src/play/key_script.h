#pragma once
// A key script replays input for tests and scripts: one event a line, "FRAME KEY
// down|up" (frame 0 is the first frame of the play), blank lines and lines starting
// with '#' skipped. The events apply in frame order before their frame runs.
#include <string>
#include <string_view>
#include <vector>

#include "play/play_input.h"

namespace mn::play {

struct cKeyEvent {
  long long m_nFrame = 0;
  ePlayKey m_eKey = kKeyLeft;
  bool m_bDown = false;
};

class cKeyScript {
 public:
  // False with the line's number and reason when a line is not an event.
  bool Parse(std::string_view text, std::string& error);
  // Applies the events of frame to input.
  void Apply(long long frame, cPlayInput& input);
  bool Empty() const { return m_events.empty(); }

 private:
  std::vector<cKeyEvent> m_events;  // by frame, in the order written
  std::size_t m_nNext = 0;
};

}  // namespace mn::play
