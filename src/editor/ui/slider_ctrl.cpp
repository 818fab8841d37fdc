/*
 * Keeps a QSlider and an optional buddy numeric edit on one int. Moves made by the user are copied
 * to the buddy and reported as changes, while loads from the int run with signals blocked.
 */
#include "ui/slider_ctrl.h"

#include <QSignalBlocker>

namespace mn::editor {

void cSliderCtrl::Attach(cDialog& owner, QSlider* slider, int id, int* variable, int min,
                         int max, int page, int line, cSpinEdit* buddy, int buddyId) {
  AttachBase(owner, slider, id, kKindSlider);
  m_pSlider = slider;
  m_pVariable = variable;
  {
    const QSignalBlocker block(slider);
    slider->setRange(min, max);
    slider->setPageStep(page);
    slider->setSingleStep(line);
  }
  m_bBuddy = buddy != nullptr;
  if (buddy) m_buddy.Attach(owner, buddy, buddyId, variable, min, max, false, 1);
  Connect(slider, &QSlider::valueChanged, [this](int position) {
    if (m_bBuddy) m_buddy.SetValue(position, true);
    UserChanged();
  });
  // A value typed into the buddy moves the slider.
  owner.AddChangeHook([this](cControl*) { Load(); });
  Load();
}

void cSliderCtrl::Enable(bool enable) {
  cControl::Enable(enable);
  if (m_bBuddy) m_buddy.Enable(enable);
}

void cSliderCtrl::Load() {
  // Blocked so that loading the variable neither counts as a user change nor echoes into the
  // buddy.
  const QSignalBlocker block(m_pSlider);
  m_pSlider->setValue(*m_pVariable);
}

void cSliderCtrl::Store() { *m_pVariable = m_pSlider->value(); }

}  // namespace mn::editor
