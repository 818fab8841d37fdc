/*
 * Hashes integer coordinates and a seed into a repeatable value from 0 to 255.
 */
#include "art/sheets.h"

namespace mn::factory {

int Noise(int x, int y, int seed) {
  auto h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
           static_cast<unsigned>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 0xFFu);
}

}  // namespace mn::factory
