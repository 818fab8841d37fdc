#include "play/play_math.h"

#include <array>
#include <cmath>

namespace mn::play {
namespace {

// Computed once and rounded, so every later use is integer arithmetic.
const std::array<int, 360>& SineTable() {
  static const std::array<int, 360> table = [] {
    std::array<int, 360> t{};
    for (int d = 0; d < 360; ++d)
      t[static_cast<std::size_t>(d)] = static_cast<int>(std::lround(std::sin(d * 3.14159265358979323846 / 180.0) * kTrigScale));
    return t;
  }();
  return table;
}

int Wrap360(int degrees) {
  const int d = degrees % 360;
  return d < 0 ? d + 360 : d;
}

}  // namespace

std::int64_t RoundDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b);
}

int SinDeg(int degrees) { return SineTable()[static_cast<std::size_t>(Wrap360(degrees))]; }
int CosDeg(int degrees) { return SineTable()[static_cast<std::size_t>(Wrap360(degrees + 90))]; }

void AngleVector(int degrees, int length, int& dx, int& dy) {
  dx = static_cast<int>(RoundDiv(static_cast<std::int64_t>(length) * CosDeg(degrees), kTrigScale));
  dy = static_cast<int>(-RoundDiv(static_cast<std::int64_t>(length) * SinDeg(degrees), kTrigScale));
}

int AngleOf(std::int64_t dx, std::int64_t dy) {
  if (dx == 0 && dy == 0) return 0;
  const double degrees = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * 180.0 / 3.14159265358979323846;
  return Wrap360(static_cast<int>(std::lround(degrees)));
}

std::int64_t ISqrt(std::int64_t v) {
  if (v <= 0) return 0;
  std::int64_t r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
  while (r > 0 && r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

std::int64_t Length(std::int64_t dx, std::int64_t dy) { return ISqrt(dx * dx + dy * dy); }

std::uint64_t cPlayRandom::Next() {
  m_nState ^= m_nState << 13;
  m_nState ^= m_nState >> 7;
  m_nState ^= m_nState << 17;
  return m_nState;
}

std::int64_t cPlayRandom::Range(std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<std::int64_t>(Next() % span);
}

}  // namespace mn::play
