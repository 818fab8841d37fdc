/*
 * Signals are blocked while the stored value is shown in the box.
 */
#include "ui/check_ctrl.h"

#include <QSignalBlocker>

namespace mn::editor {

void cCheckCtrl::Load() {
  const QSignalBlocker block(m_pBox);
  m_pBox->setChecked(m_fnGet());
}

}  // namespace mn::editor
