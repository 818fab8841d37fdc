// Placing and removing events: a cell holds at most one event.
#include <algorithm>

#include "worldmap/world_map.h"

namespace mn::worldmap {

cWorldEvent* cWorldMap::EventAt(int x, int y) {
  return const_cast<cWorldEvent*>(std::as_const(*this).EventAt(x, y));
}

const cWorldEvent* cWorldMap::EventAt(int x, int y) const {
  for (const cWorldEvent& event : m_aEvents)
    if (event.m_nX == x && event.m_nY == y) return &event;
  return nullptr;
}

bool cWorldMap::PlaceEvent(const cWorldEvent& event, int x, int y) {
  if (!Inside(x, y)) return false;
  cWorldEvent placed(event);  // the source may be an event of this list
  RemoveEventsAt(x, y);
  placed.m_nX = x;
  placed.m_nY = y;
  m_aEvents.push_back(std::move(placed));
  return true;
}

bool cWorldMap::RemoveEventsAt(int x, int y) {
  return std::erase_if(m_aEvents, [x, y](const cWorldEvent& e) { return e.m_nX == x && e.m_nY == y; }) > 0;
}

bool cWorldMap::RemoveEvent(const cWorldEvent* event) {
  const auto it = std::find_if(m_aEvents.begin(), m_aEvents.end(),
                               [event](const cWorldEvent& e) { return &e == event; });
  if (it == m_aEvents.end()) return false;
  m_aEvents.erase(it);
  return true;
}

}  // namespace mn::worldmap
