#pragma once
// Stage files of any version built byte by byte: the base record from the member table
// (number, first version, width), then the lists in file order.
#include <functional>
#include <string>
#include <vector>

#include "support/byte_layout.h"

namespace mn::test {

// The first version that stores member k (1-based) of the stage record.
inline int StageMemberFrom(int k) {
  switch (k) {
    case 25: return 166;
    case 26: return 199;
    case 30: return 183;
    case 31: return 184;
    case 33: return 225;
    case 42: case 43: case 50: case 51: case 66: case 67: case 72: case 73: return 155;
    case 36: case 37: case 38: case 39: case 48: case 49: case 52: case 56:
    case 60: case 61: case 62: case 63: case 70: case 71: return 200;
    default: return 0;
  }
}
inline bool StageMemberIsDouble(int k) { return k == 21 || (k >= 88 && k <= 92); }

// value(k) gives member k's stored value (doubles as written, ints truncated).
inline cBytes StageBase(int version, const std::function<double(int)>& value, const std::string& name) {
  cBytes members;
  int n = 0;
  for (int k = 1; k <= 98; ++k) {
    if (version < StageMemberFrom(k)) continue;
    ++n;
    if (StageMemberIsDouble(k)) members.F64(value(k));
    else members.I32(static_cast<std::int32_t>(value(k)));
  }
  cBytes b;
  b.I32(n).Append(members).I32(1).Text(name);
  return b;
}

// A block entry record (the same layout in every version) placed at x, y.
inline cBytes BlockEntry(int graphic, const std::string& name, int x, int y, int blockType = 1) {
  cBytes b;
  b.I32(18).I8(0).I16(0).I8(0).I8(0).I16(static_cast<std::int16_t>(graphic)).I8(0).I16(0)
      .I8(0).I8(0).I8(0).I16(0).I8(static_cast<std::int8_t>(blockType)).I8(-1).I8(0).I32(0)
      .I8(0).I16(0).I8(0);
  b.I32(1).Text(name).I16(static_cast<std::int16_t>(x)).I16(static_cast<std::int16_t>(y));
  b.I32(11);
  for (int i = 0; i < 11; ++i) b.I8(0);
  b.I32(0);  // no appearance conditions
  return b;
}

inline cBytes Margin(int version, int enabled, int margin) {
  cBytes b;
  b.I32(version >= 125 ? 8 : 5).I32(enabled);
  if (version >= 125) b.I32(enabled).I32(enabled).I32(enabled);
  b.I32(margin).I32(margin).I32(margin).I32(margin).I32(0);
  return b;
}

inline cBytes Background(int version, int color) {
  cBytes b;
  if (version >= 62) b.I32(10).I32(1).I32(0).I32(color).I32(0).F64(0.5).F64(0.25).I32(0).I32(0).F64(0).F64(0);
  else b.I32(5).I32(0).I32(color).I32(0).I32(7).I32(7);
  b.I32(1).Text("bmp\\Back.bmp");
  return b;
}

}  // namespace mn::test
