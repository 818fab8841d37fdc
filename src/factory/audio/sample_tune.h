#pragma once
// The factory's sample tune as notes: an eight-bar piece in C major (C, Am, F, G) with
// melody, bass and drums. Written as a standard MIDI file and rendered for the Ogg
// Vorbis tune.
#include <vector>

namespace mn::factory {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kTuneTempo = 500000;  // microseconds per quarter: 120 per minute

struct cNote {
  int m_nStart;     // ticks
  int m_nLength;    // ticks
  int m_nChannel;   // 0 melody, 1 bass, 9 drums
  int m_nKey;       // MIDI key number
  int m_nVelocity;
};

struct cTune {
  std::vector<cNote> m_notes;
  int m_nLength;                   // ticks
  int m_anProgram[2];              // instruments of channels 0 and 1
};

// variation 0 is the title tune; 1 a brighter field tune on the same chords.
cTune SampleTune(int variation);

}  // namespace mn::factory
