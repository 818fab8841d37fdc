// World numbers: a world keeps the number the user gave it; automatic numbering hands
// out the smallest number no other world uses.
#include <vector>

#include "worldmap/world_map.h"

namespace mn::worldmap {

int cWorldMap::NextFreeWorldNumber(const cWorldEvent* excluded) const {
  std::vector<bool> used(kMaxWorldNumber + 1, false);
  for (const cWorldEvent& event : m_aEvents) {
    if (&event == excluded) continue;
    for (const cWorldEventPage& page : event.m_aPages)
      if (page.m_nType == kEventWorld && page.m_nWorldNumber >= 1 && page.m_nWorldNumber <= kMaxWorldNumber)
        used[static_cast<std::size_t>(page.m_nWorldNumber)] = true;
  }
  for (int n = 1; n <= kMaxWorldNumber; ++n)
    if (!used[static_cast<std::size_t>(n)]) return n;
  return 0;
}

void cWorldMap::AssignWorldNumbers(cWorldEvent& event, const cWorldEvent* excluded) const {
  const int number = NextFreeWorldNumber(excluded);
  for (cWorldEventPage& page : event.m_aPages)
    if (page.m_nType == kEventWorld) page.m_nWorldNumber = number;
}

}  // namespace mn::worldmap
