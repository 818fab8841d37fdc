#pragma once
// The base of every control bound to data. The dialog owns its control objects as
// members; attaching one (at every opening of the dialog) ties it to a widget and a
// variable and registers it with the dialog, which then routes changes to it.
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace mn::editor {

class cDialog;

enum eControlKind : int { kKindButton = 1, kKindEditVal = 2, kKindText = 3, kKindSurface = 4,
                          kKindCheck = 5, kKindCombo = 7, kKindList = 8, kKindSpin = 9,
                          kKindSlider = 10, kKindScroll = 11 };

class cControl {
 public:
  cControl() = default;
  cControl(const cControl&) = delete;
  cControl& operator=(const cControl&) = delete;
  virtual ~cControl();

  virtual void Enable(bool enable);
  virtual void Load() {}   // show the bound value
  virtual void Store() {}  // write the shown value into the bound variable
  virtual void OnChange() {}
  virtual void RestoreSelection() {}
  virtual void OnKillFocus() {}
  // A key the dialog saw (modal dialogs pass every key down to their controls).
  virtual void OnKeyDown(int /*qtKey*/, bool /*ctrlHeld*/) {}

  int Id() const { return m_nId; }
  eControlKind Kind() const { return m_eKind; }
  QWidget* Widget() const { return m_pWidget; }
  cDialog* Owner() const { return m_pOwner; }
  bool Attached() const { return m_pWidget != nullptr; }

 protected:
  // Drops the connections of an earlier attach, remembers the widget and registers.
  void AttachBase(cDialog& owner, QWidget* widget, int id, eControlKind kind);
  template <class Sender, class Signal, class Slot>
  void Connect(Sender* sender, Signal signal, Slot slot) {
    m_aConnections.push_back(QObject::connect(sender, signal, slot));
  }
  // The user changed the value: Store, then tell the dialog.
  void UserChanged();

 private:
  void Disconnect();
  cDialog* m_pOwner = nullptr;
  QPointer<QWidget> m_pWidget;
  int m_nId = 0;
  eControlKind m_eKind = kKindButton;
  std::vector<QMetaObject::Connection> m_aConnections;
};

// The control with the given ID in a dialog's array of controls of one type. An
// unknown ID is a programming error: it is reported and the editor closes.
template <class C>
C* FindControlById(std::vector<C*>& controls, int id);

void ReportUnknownControl(int id);

template <class C>
C* FindControlById(std::vector<C*>& controls, int id) {
  for (C* c : controls)
    if (c->Id() == id) return c;
  ReportUnknownControl(id);
  return nullptr;
}

}  // namespace mn::editor
