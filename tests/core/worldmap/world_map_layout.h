/*
 * Builds world map file bytes field by field for the reader tests. PageBytes writes one event page
 * whose member count (11 after version 208, 10 up to it) and score depend on the version,
 * EventBytes wraps pages with a position and a name, and cMapLayout writes a whole file with
 * adjustable header values, chips, cells and events. A test changes one field of cMapLayout and
 * calls Bytes() to get a file that differs from a valid one in just that place.
 */
#pragma once
// World map files as a file of a given version lays them out, for the reader tests.
#include <vector>

#include "support/byte_layout.h"

namespace mn::test {

inline cBytes PageBytes(int version, int type, int worldNumber, int totalScore, const std::string& stage) {
  cBytes b;
  b.I32(version > 208 ? 11 : 10).I32(type).I32(3).I32(worldNumber).I32(1).I32(0).I32(2).I32(0).I32(5).I32(-7).I32(4);
  if (version > 208) b.I32(totalScore);
  return b.I32(2).Text("w").Text(stage);
}

inline cBytes EventBytes(int x, int y, const std::vector<cBytes>& pages) {
  cBytes b;
  b.I32(2).I32(x).I32(y).I32(1).Text("ev").I32(static_cast<std::int32_t>(pages.size()));
  for (const cBytes& page : pages) b.Append(page);
  return b;
}

struct cMapLayout {
  int m_nVersion = 513;
  int m_nWidth = 3, m_nHeight = 2, m_nPitch = 4, m_nShift = 2;
  int m_nStartX = 1, m_nStartY = 1;
  int m_nChips = 2;
  int m_nCellCount = -1;  // -1: pitch x height, cells numbered 0, 1, 0, 1 ...
  std::vector<cBytes> m_events;

  cBytes Bytes() const {
    cBytes b;
    b.I32(m_nVersion).I32(8).I32(m_nWidth).I32(m_nHeight).I32(m_nPitch).I32(m_nShift);
    b.I32(m_nStartX).I32(m_nStartY).I32(20).I32(1).I32(2).Text("map").Text("bmp\\WorldBack.bmp");
    b.I32(m_nChips);
    for (int i = 0; i < m_nChips; ++i) b.I32(3).I32(0).I32(i % 2).I32(i).I32(2).Text("").Text("chip");
    const int cells = m_nCellCount < 0 ? m_nPitch * m_nHeight : m_nCellCount;
    b.I32(cells);
    for (int i = 0; i < cells; ++i) b.I32(i % 2);
    b.I32(static_cast<std::int32_t>(m_events.size()));
    for (const cBytes& event : m_events) b.Append(event);
    // The template section: a count of 1 and one event at (0, 0) with a single page.
    b.I32(1).Append(EventBytes(0, 0, {PageBytes(m_nVersion, 0, 0, 0, "")}));
    return b;
  }
};

}  // namespace mn::test
