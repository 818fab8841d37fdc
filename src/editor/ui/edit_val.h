#pragma once
// The numeric edit bound to one variable of type T (char, unsigned char, short,
// unsigned short, int, unsigned int, float or double), with its range, step and
// optional spin arrows. Typed text stays while in range and becomes the limit as
// soon as it leaves it; every accepted change is written into the variable.
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "ui/control.h"
#include "ui/dialog.h"
#include "ui/edit_val_core.h"
#include "ui/spin_edit.h"

namespace mn::editor {

template <class T>
class cEditVal : public cControl {
 public:
  using Wide = typename cEditValCore<T>::Wide;

  cEditVal() = default;
  // The widget may outlive the control: it must not call back into it.
  ~cEditVal() override {
    if (Widget()) {
      m_pEdit->m_fnStep = nullptr;
      m_pEdit->m_fnFocusLost = nullptr;
    }
  }

  // spin: show the spin arrows (the spin ID of the dialog template).
  void Attach(cDialog& owner, cSpinEdit* widget, int id, T* variable, T min, T max,
              bool spin = false, T step = 1) {
    AttachBase(owner, widget, id, kKindEditVal);
    m_pEdit = widget;
    m_pVariable = variable;
    m_core = cEditValCore<T>();
    m_core.SetRange(min, max);
    m_core.SetStep(step);
    widget->SetSpin(spin);
    widget->m_fnStep = [this](int delta) { OnSpin(delta); };
    widget->m_fnFocusLost = [this] { OnKillFocus(); };
    Connect(widget->Edit(), &QLineEdit::textEdited, [this] {
      OnChange();
      UserChanged();
    });
    Load();
  }

  // Shows the variable within the range; a stored value outside it is shown as the
  // limit and the variable takes that limit too, so what is stored is what is shown.
  void Load() override {
    m_core.ClearPending();
    const T shown = m_core.Clamp(static_cast<Wide>(*m_pVariable));
    if (shown != *m_pVariable && m_core.Min() <= m_core.Max()) *m_pVariable = shown;
    SetValue(static_cast<Wide>(shown), true);
  }
  void Store() override {
    if (m_pVariable) *m_pVariable = m_core.Clamp(m_core.ParseText(Text()));
  }
  void OnChange() override {
    if (m_bBusy) return;
    m_bBusy = true;
    const Wide value = m_core.ParseText(Text());
    const int cursor = m_pEdit->Edit()->cursorPosition();
    if (!m_core.Empty()) SetValue(value, false);
    m_pEdit->Edit()->setCursorPosition(std::min(cursor, static_cast<int>(m_pEdit->Edit()->text().size())));
    m_bBusy = false;
  }
  void OnKillFocus() override {
    if (m_bBusy || !m_pVariable) return;
    m_bBusy = true;
    const std::string before = Text();
    SetValue(m_core.Left(before), true);
    m_bBusy = false;
    if (Text() != before) UserChanged();
  }
  void SetValue(Wide value, bool force) {
    if (const auto text = m_core.ShownText(value, force)) {
      const QSignalBlocker block(m_pEdit->Edit());
      m_pEdit->Edit()->setText(QString::fromStdString(*text));
    }
  }
  void SetRange(T min, T max) { m_core.SetRange(min, max); }
  Wide ParseText() { return m_core.ParseText(Text()); }
  const cEditValCore<T>& Core() const { return m_core; }
  cSpinEdit* Edit() const { return m_pEdit; }

 private:
  void OnSpin(int delta) {
    SetValue(m_core.Spun(Text(), delta), true);
    UserChanged();
  }
  std::string Text() const { return m_pEdit->Edit()->text().toStdString(); }

  cSpinEdit* m_pEdit = nullptr;
  T* m_pVariable = nullptr;
  cEditValCore<T> m_core;
  bool m_bBusy = false;
};

}  // namespace mn::editor
