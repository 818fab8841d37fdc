#pragma once
// One map chip of the world map: a picture of "bmp\WorldMapChip.bmp" and whether the
// player may walk over it. Cells of the map store chip numbers (indexes into the
// chip list), not picture numbers.
#include <cstdint>
#include <string>

#include "record/field_record.h"

namespace mn::worldmap {

class cWorldChip : public record::cFieldRecord {
 public:
  std::int32_t m_nReserved = 0;  // kept as stored; its meaning is the game's
  std::int32_t m_nBlocked = 0;   // 1 impassable, 0 passable
  std::int32_t m_nImage = 0;     // picture number: 5 pictures of 32 x 32 per row
  std::string m_strReserved;     // kept as stored
  std::string m_strName;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

}  // namespace mn::worldmap
