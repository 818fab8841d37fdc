/*
 * Carries out the arithmetic declared in play_math.h: rounding divisions and conversions, angle
 * helpers built on the standard math functions, and the play's random source, whose only state is
 * the 64-bit value that each draw advances.
 */
#include "play/play_math.h"

#include <cmath>
#include <utility>

namespace mn::play {

// Both signs round the magnitude, so halves go away from zero: 7/2 gives (7+1)/2 = 4 and -7/2
// gives -((7+1)/2) = -4.
tSub RoundDiv(tSub a, tSub b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }

tSub Round(double value) { return static_cast<tSub>(std::llround(value)); }

double Radians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }

void AngleVector(double degrees, double length, tSub& dx, tSub& dy) {
  const double r = Radians(degrees);
  dx = Round(length * std::cos(r));
  dy = Round(length * std::sin(r));
}

double AngleOf(double dx, double dy) {
  if (dx == 0 && dy == 0) return 0;
  const double a = std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
  return a < 0 ? a + 360 : a;
}

tSub Length(tSub dx, tSub dy) {
  return Round(std::sqrt(static_cast<double>(dx) * static_cast<double>(dx) + static_cast<double>(dy) * static_cast<double>(dy)));
}

double AngleDifference(double from, double to) {
  // fmod keeps the sign of to - from, so d starts in -360..360 and one fold brings it into range:
  // from 350 to 10 gives -340, then +360 = 20.
  double d = std::fmod(to - from, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

std::uint64_t cPlayRandom::Draw() {
  m_nState = m_nState * 6364136223846793005ULL + 1442695040888963407ULL;
  // Only the top 31 bits of the state are returned.
  return m_nState >> 33;
}

std::int64_t cPlayRandom::Range(std::int64_t lo, std::int64_t hi) {
  // Swapped bounds give the same range, e.g. Range(5, 2) covers 2..5: span 4, and a draw of 10
  // yields 2 + 10 % 4 = 4.
  if (lo > hi) std::swap(lo, hi);
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  const std::uint64_t v = Draw();
  // A span of 0 means hi - lo + 1 wrapped the unsigned range; the draw is then added without
  // reduction.
  return span == 0 ? lo + static_cast<std::int64_t>(v) : lo + static_cast<std::int64_t>(v % span);
}

}  // namespace mn::play
