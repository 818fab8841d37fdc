/*
 * Reads and writes a window's placement fields by record version, and keeps its position within
 * bounds.
 */
#include "app/window_placement.h"

#include <algorithm>

namespace mn::app {

void cWindowPlacement::RegisterFields(int version, record::cFieldRegistrar& r) {
  // Records older than version 72 lack m_nStored, and those older than 122 lack m_nOpen; these
  // fields keep their defaults.
  if (version >= 72) r.Add(m_nStored, "m_nStored");
  r.Add(m_nX, "m_nX");
  r.Add(m_nY, "m_nY");
  r.Add(m_nWidth, "m_nWidth");
  r.Add(m_nHeight, "m_nHeight");
  if (version >= 122) r.Add(m_nOpen, "m_nOpen");
}

void cWindowPlacement::Clamp(int maxX, int maxY) {
  m_nX = std::clamp(m_nX, 0, std::max(0, maxX));
  m_nY = std::clamp(m_nY, 0, std::max(0, maxY));
}

}  // namespace mn::app
