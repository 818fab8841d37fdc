/*
 * Maps a fixed set of keys to scroll bar actions through a table and triggers the action on the
 * matching bar.
 */
#include "ui/view_scroll_keys.h"

#include <QScrollBar>

namespace mn::editor {

bool ScrollViewByKey(int qtKey, QScrollBar* horizontal, QScrollBar* vertical) {
  struct cScrollKey {
    int m_nKey;
    Qt::Orientation m_eBar;
    QAbstractSlider::SliderAction m_eAction;
  };
  static const cScrollKey kKeys[] = {
      {Qt::Key_PageUp, Qt::Vertical, QAbstractSlider::SliderPageStepSub},
      {Qt::Key_PageDown, Qt::Vertical, QAbstractSlider::SliderPageStepAdd},
      {Qt::Key_Up, Qt::Vertical, QAbstractSlider::SliderSingleStepSub},
      {Qt::Key_Down, Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
      {Qt::Key_Home, Qt::Horizontal, QAbstractSlider::SliderPageStepSub},
      {Qt::Key_End, Qt::Horizontal, QAbstractSlider::SliderPageStepAdd},
      {Qt::Key_Left, Qt::Horizontal, QAbstractSlider::SliderSingleStepSub},
      {Qt::Key_Right, Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd},
  };
  for (const cScrollKey& k : kKeys) {
    if (k.m_nKey != qtKey) continue;
    // The key counts as handled even when its bar is null, so the caller stops either way.
    // triggerAction keeps the value within the bar's range and emits the bar's signals.
    if (QScrollBar* bar = k.m_eBar == Qt::Vertical ? vertical : horizontal) bar->triggerAction(k.m_eAction);
    return true;
  }
  return false;
}

}  // namespace mn::editor
