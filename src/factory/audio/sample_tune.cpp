#include "audio/sample_tune.h"

namespace mn::factory {
namespace {

constexpr int kQ = kTicksPerQuarter;
constexpr int kBar = 4 * kQ;

struct cMelodyNote {
  int m_nKey;  // 0: rest
  int m_nQuarters2;  // length in eighths
};

}  // namespace

cTune SampleTune(int variation) {
  cTune tune;
  // Melody in eighths, two phrases of four bars.
  static const cMelodyNote kTitle[] = {
      {76, 2}, {79, 2}, {84, 2}, {79, 2},  {81, 4}, {79, 2}, {76, 2},
      {77, 2}, {81, 2}, {84, 2}, {81, 2},  {79, 6}, {74, 2},
      {76, 2}, {79, 2}, {84, 2}, {86, 2},  {88, 4}, {86, 2}, {84, 2},
      {81, 2}, {84, 2}, {83, 2}, {79, 2},  {84, 8}};
  static const cMelodyNote kField[] = {
      {72, 1}, {76, 1}, {79, 1}, {84, 1}, {79, 2}, {76, 2},  {81, 1}, {84, 1}, {88, 2}, {84, 2}, {81, 2},
      {77, 1}, {81, 1}, {84, 1}, {89, 1}, {84, 2}, {81, 2},  {79, 2}, {83, 2}, {86, 2}, {0, 2},
      {76, 1}, {79, 1}, {84, 1}, {88, 1}, {86, 2}, {84, 2},  {81, 2}, {84, 2}, {88, 2}, {86, 2},
      {84, 2}, {81, 2}, {77, 2}, {74, 2},  {72, 6}, {0, 2}};
  const cMelodyNote* first = variation == 0 ? std::begin(kTitle) : std::begin(kField);
  const cMelodyNote* last = variation == 0 ? std::end(kTitle) : std::end(kField);
  int at = 0;
  for (const cMelodyNote* n = first; n != last; ++n) {
    const int length = n->m_nQuarters2 * kQ / 2;
    if (n->m_nKey) tune.m_notes.push_back({at, length - 20, 0, n->m_nKey, 100});
    at += length;
  }
  tune.m_nLength = 8 * kBar;

  static const int kRoots[8] = {48, 45, 41, 43, 48, 45, 41, 43};  // C3 A2 F2 G2
  for (int bar = 0; bar < 8; ++bar) {
    for (int eighth = 0; eighth < 8; ++eighth) {
      const int key = kRoots[bar] + (eighth % 2 ? 12 : 0) - 12;
      tune.m_notes.push_back({bar * kBar + eighth * kQ / 2, kQ / 2 - 30, 1, key, 90});
      tune.m_notes.push_back({bar * kBar + eighth * kQ / 2, kQ / 4, 9, 42, 60});  // closed hi-hat
    }
    for (int beat = 0; beat < 4; ++beat)
      tune.m_notes.push_back({bar * kBar + beat * kQ, kQ / 4, 9, beat % 2 ? 38 : 36, 100});
  }
  tune.m_anProgram[0] = variation == 0 ? 80 : 81;  // square lead, saw lead
  tune.m_anProgram[1] = 33;                        // finger bass
  return tune;
}

}  // namespace mn::factory
