#pragma once
// The arithmetic of the play. Positions, speeds and distances are 64-bit integers in
// sub-dots (1/1000 dot); a value computed with a fraction, a square root or an angle is
// computed in double and rounded to the nearest sub-dot, halves away from zero, before
// it is kept. So a play is the same bit for bit on every run of a build.
#include <cstdint>

namespace mn::play {

using tSub = std::int64_t;

inline constexpr tSub kSub = 1000;            // sub-dots per dot
inline constexpr int kCell = 32;              // dots per block (bl)
inline constexpr int kHbl = 16;               // dots per half block (hbl)
inline constexpr tSub kCellSub = kCell * kSub;
inline constexpr tSub kHblSub = kHbl * kSub;
inline constexpr int kFramesPerTenth = 6;     // frames in 1/10 s
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
// A speed unit of the data ("速度": 1/10 dot per frame) in sub-dots per frame.
inline constexpr tSub kSpeedSub = kSub / 10;

inline tSub FloorDiv(tSub a, tSub b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }
inline tSub CeilDiv(tSub a, tSub b) { return -FloorDiv(-a, b); }
// a / b rounded to the nearest integer, halves away from zero (b > 0).
tSub RoundDiv(tSub a, tSub b);
// A double rounded to the nearest sub-dot, halves away from zero.
tSub Round(double value);
inline tSub Clamp(tSub v, tSub lo, tSub hi) { return v < lo ? lo : v > hi ? hi : v; }
inline tSub Abs(tSub v) { return v < 0 ? -v : v; }
// Whole dots of a sub-dot value (the drawn and reported position).
inline int Dots(tSub sub) { return static_cast<int>(FloorDiv(sub, kSub)); }

// Angles are degrees clockwise on the screen from "right": 0 right, 90 down, 180 left,
// 270 up; the direction of angle a is (cos a, sin a).
double Radians(double degrees);
// The screen vector of length at angle degrees, each axis rounded.
void AngleVector(double degrees, double length, tSub& dx, tSub& dy);
// The angle of the screen vector (dx, dy) in degrees, 0 for the zero vector.
double AngleOf(double dx, double dy);
// The length of (dx, dy) in sub-dots, rounded.
tSub Length(tSub dx, tSub dy);
// The signed difference to - from between two angles, in -180..180.
double AngleDifference(double from, double to);

// The play's random source: a 64-bit state x, 1 when the play begins; a draw sets
// x <- x * 6364136223846793005 + 1442695040888963407 and yields v = x >> 33.
class cPlayRandom {
 public:
  std::uint64_t Draw();
  // lo + v mod (hi - lo + 1), the bounds swapped when lo > hi.
  std::int64_t Range(std::int64_t lo, std::int64_t hi);

 private:
  std::uint64_t m_nState = 1;
};

}  // namespace mn::play
