/*
 * Stores one object kind's disappearing margins. RegisterFields gives the stored field order,
 * where records before version 125 hold only the left flag. Set gives all four edges one flag and
 * one width.
 */
#include "stage/stage_margin.h"

namespace mn::stage {

void cStageMargin::RegisterFields(int version, record::cFieldRegistrar& r) {
  r.Add(m_bLeft, "m_bLeft");
  if (version >= 125) {
    r.Add(m_bRight, "m_bRight");
    r.Add(m_bTop, "m_bTop");
    r.Add(m_bBottom, "m_bBottom");
  }
  r.Add(m_nLeft, "m_nLeft");
  r.Add(m_nRight, "m_nRight");
  r.Add(m_nTop, "m_nTop");
  r.Add(m_nBottom, "m_nBottom");
}

void cStageMargin::Set(std::int32_t enabled, std::int32_t margin) {
  m_bLeft = m_bRight = m_bTop = m_bBottom = enabled;
  m_nLeft = m_nRight = m_nTop = m_nBottom = margin;
}

}  // namespace mn::stage
