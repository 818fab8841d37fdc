/*
 * Finds the entry of a 256-entry colour table closest to an RGB colour by scanning every entry and
 * comparing squared distances.
 */
#include "media/colour.h"

namespace mn::media {

int NearestIndex(const cPaletteTable& table, const cColour& colour) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const cPaletteEntry& e = table[static_cast<std::size_t>(i)];
    const long dr = long{e.m_nRed} - colour.m_nRed;
    const long dg = long{e.m_nGreen} - colour.m_nGreen;
    const long db = long{e.m_nBlue} - colour.m_nBlue;
    const long d = dr * dr + dg * dg + db * db;
    // The strict less-than keeps the first index on ties, and an exact match (distance 0) ends the
    // scan early.
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
      if (d == 0) break;
    }
  }
  return best;
}

}  // namespace mn::media
