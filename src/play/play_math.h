#pragma once
// The arithmetic of the play. Positions and speeds are integers in sub-dots (1/100 dot),
// so a play is the same bit for bit on every run: no floating point reaches the state
// except through the fixed tables and roundings here.
#include <cstdint>

namespace mn::play {

inline constexpr int kSub = 100;             // sub-dots per dot
inline constexpr int kCell = 32;             // dots per block (bl)
inline constexpr int kHbl = 16;              // dots per half block (hbl)
inline constexpr int kCellSub = kCell * kSub;
inline constexpr int kHblSub = kHbl * kSub;
inline constexpr int kFramesPerTenth = 6;    // frames in 1/10 s
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
// A speed of the data ("速度", 1/10 dot per frame) in sub-dots per frame.
inline constexpr int kSpeedSub = kSub / 10;

inline int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }
inline std::int64_t FloorDiv64(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }
// a / b rounded to the nearest integer, halves away from zero (b > 0).
std::int64_t RoundDiv(std::int64_t a, std::int64_t b);
inline int Clamp(long long v, long long lo, long long hi) {
  return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}
inline int ClampInt32(long long v) { return Clamp(v, -2147483647LL - 1, 2147483647LL); }

// Sine and cosine of whole degrees on the screen (0 right, 90 up, counter-clockwise),
// scaled by kTrigScale.
inline constexpr int kTrigScale = 65536;
int SinDeg(int degrees);
int CosDeg(int degrees);
// The screen vector of length at angle degrees: dy grows downwards.
void AngleVector(int degrees, int length, int& dx, int& dy);
// The angle (whole degrees 0..359) of the screen vector (dx, dy), dy downwards; 0 for
// the zero vector.
int AngleOf(std::int64_t dx, std::int64_t dy);
// The integer square root (floor) of v >= 0.
std::int64_t ISqrt(std::int64_t v);
// The length of (dx, dy), rounded down.
std::int64_t Length(std::int64_t dx, std::int64_t dy);

// A deterministic random source (xorshift), seeded by the play.
class cPlayRandom {
 public:
  explicit cPlayRandom(std::uint64_t seed = 0x9E3779B97F4A7C15ULL) : m_nState(seed ? seed : 1) {}
  std::uint64_t Next();
  // A value from lo to hi, both included; lo when hi < lo.
  std::int64_t Range(std::int64_t lo, std::int64_t hi);

 private:
  std::uint64_t m_nState;
};

}  // namespace mn::play
