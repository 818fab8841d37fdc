/*
 * Names the five fields of a map chip, registered the same way for every file version.
 */
#include "worldmap/world_chip.h"

namespace mn::worldmap {

void cWorldChip::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nReserved, "m_nReserved");
  r.Add(m_nBlocked, "m_nBlocked");
  r.Add(m_nImage, "m_nImage");
  r.Add(m_strReserved, "m_strReserved");
  r.Add(m_strName, "m_strName");
}

}  // namespace mn::worldmap
