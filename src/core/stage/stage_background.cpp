/*
 * Lists a background's stored fields in file order for the given file version; each version check
 * selects which values a file of that version holds and where they go.
 */
#include "stage/stage_background.h"

namespace mn::stage {

void cStageBackground::RegisterFields(int version, record::cFieldRegistrar& r) {
  if (version >= 62) r.Add(m_bShowAtStart, "m_bShowAtStart");
  r.Add(m_bUseColor, "m_bUseColor");
  r.Add(m_nColor, "m_nColor");
  r.Add(m_bFront, "m_bFront");
  if (version >= 61) {
    r.Add(m_dScrollX, "m_dScrollX");
    r.Add(m_dScrollY, "m_dScrollY");
    r.Add(m_bAutoScrollX, "m_bAutoScrollX");
    r.Add(m_bAutoScrollY, "m_bAutoScrollY");
  } else {
    r.Add(m_anDiscarded[0], "discarded");
    r.Add(m_anDiscarded[1], "discarded");
  }
  if (version >= 62) {
    r.Add(m_dExtra1, "m_dExtra1");
    r.Add(m_dExtra2, "m_dExtra2");
  } else if (version == 61) {
    r.Add(m_anDiscarded[0], "discarded");
    r.Add(m_anDiscarded[1], "discarded");
  }
  r.Add(m_strPath, "m_strPath");
}

}  // namespace mn::stage
