#pragma once
// A slider bound to an int, with an optional buddy numeric edit that shows and edits
// the same value within the same range.
#include <QSlider>

#include "ui/control.h"
#include "ui/edit_val.h"

namespace mn::editor {

class cSliderCtrl : public cControl {
 public:
  void Attach(cDialog& owner, QSlider* slider, int id, int* variable, int min, int max,
              int page, int line, cSpinEdit* buddy = nullptr, int buddyId = 0);
  void Enable(bool enable) override;
  void Load() override;
  void Store() override;
  QSlider* Slider() const { return m_pSlider; }

 private:
  QSlider* m_pSlider = nullptr;
  int* m_pVariable = nullptr;
  cEditVal<int> m_buddy;
  bool m_bBuddy = false;
};

}  // namespace mn::editor
