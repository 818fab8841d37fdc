/*
 * Attach hides the variable's type in two lambdas, so one class serves any integer type. Load
 * treats any nonzero value as checked, while Store writes only 0 or 1. A click stores the box's
 * state and tells the dialog.
 */
#pragma once
// A check box bound to an integer: 0 unchecked, 1 checked.
#include <QCheckBox>
#include <functional>

#include "ui/control.h"

namespace mn::editor {

class cCheckCtrl : public cControl {
 public:
  template <class T>
  void Attach(cDialog& owner, QCheckBox* box, int id, T* variable) {
    m_fnGet = [variable] { return *variable != 0; };
    m_fnSet = [variable](bool on) { *variable = static_cast<T>(on ? 1 : 0); };
    AttachBase(owner, box, id, kKindCheck);
    m_pBox = box;
    Connect(box, &QCheckBox::clicked, [this] { UserChanged(); });
    Load();
  }
  void Load() override;
  void Store() override { m_fnSet(m_pBox->isChecked()); }

 private:
  QCheckBox* m_pBox = nullptr;
  std::function<bool()> m_fnGet;
  std::function<void(bool)> m_fnSet;
};

}  // namespace mn::editor
