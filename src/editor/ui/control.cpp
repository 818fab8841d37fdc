/*
 * Ties a control to its dialog. Attaching drops the old signal connections and moves the
 * registration to the new owner. Destruction unregisters the control from its owner. A user change
 * stores the value, then notifies the owner.
 */
#include "ui/control.h"

#include "base/fatal_close.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

namespace mn::editor {

cControl::~cControl() {
  Disconnect();
  if (m_pOwner) m_pOwner->UnregisterControl(this);
}

void cControl::Enable(bool enable) {
  if (m_pWidget) m_pWidget->setEnabled(enable);
}

void cControl::Disconnect() {
  for (const QMetaObject::Connection& c : m_aConnections) QObject::disconnect(c);
  m_aConnections.clear();
}

void cControl::AttachBase(cDialog& owner, QWidget* widget, int id, eControlKind kind) {
  Disconnect();
  // Registering with the same owner again is harmless, because RegisterControl skips duplicates.
  if (m_pOwner && m_pOwner != &owner) m_pOwner->UnregisterControl(this);
  m_pOwner = &owner;
  m_pWidget = widget;
  m_nId = id;
  m_eKind = kind;
  owner.RegisterControl(this);
}

void cControl::UserChanged() {
  Store();
  if (m_pOwner) m_pOwner->OnControlChanged(*this);
}

void ReportUnknownControl(int id) {
  ShowFrameworkError("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(id));
  // After the error box, the editor is asked to close at once.
  base::RequestFatalClose(base::eFatalClose::DestroyNow);
}

}  // namespace mn::editor
