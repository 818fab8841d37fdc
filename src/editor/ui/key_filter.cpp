/*
 * Watches application key events and passes copies of selected ones to the active editor dialog.
 * HookKeyOf reduces Qt keys to the router's key classes, ActiveDialog chooses the receiver, and
 * cKeyRouter decides the action. Key-down actions become an OnKeyDown call that is posted to the
 * dialog. eventFilter always returns false, so every event still reaches its normal receiver.
 */
#include "ui/key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "ui/dialog.h"
#include "ui/property_sheet.h"

namespace mn::editor {

eHookKey HookKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Control: return eHookKey::Ctrl;
    case Qt::Key_Return:
    case Qt::Key_Enter: return eHookKey::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return eHookKey::Tab;
    case Qt::Key_Space: return eHookKey::Space;
    case Qt::Key_Left: return eHookKey::Left;
    case Qt::Key_Right: return eHookKey::Right;
    case Qt::Key_Up: return eHookKey::Up;
    case Qt::Key_Down: return eHookKey::Down;
    case Qt::Key_Delete: return eHookKey::Delete;
    default:
      // F1 through F8 form one class; F9 and later keys fall into Other.
      if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F8) return eHookKey::Function1To8;
      return eHookKey::Other;
  }
}

cDialog* ActiveDialog() {
  QWidget* active = QApplication::activeWindow();
  if (auto* sheet = dynamic_cast<cPropertySheet*>(active)) return sheet->CurrentPage();
  return dynamic_cast<cDialog*>(active);
}

bool cKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // One event object reaches the filter once per receiver as it propagates; matching both the
  // pointer and the timestamp makes it count only once.
  if (event == m_pLastEvent && key->timestamp() == m_nLastTimestamp) return false;
  m_pLastEvent = event;
  m_nLastTimestamp = key->timestamp();
  cDialog* dialog = ActiveDialog();
  auto* widget = qobject_cast<QWidget*>(watched);
  // A dialog that is not open still qualifies when it belongs to a property sheet (m_pSheet set).
  if (!dialog || !widget || (!dialog->IsOpen() && !dialog->m_pSheet)) return false;
  if (widget != dialog && !dialog->isAncestorOf(widget)) return false;
  // composing is always false here, so the router's input-method cases never apply. KeyUp results
  // are not forwarded.
  const eHookAction action =
      m_router.Route(HookKeyOf(key->key()), type == QEvent::KeyPress, false, dialog->m_bModeless);
  if (action == eHookAction::ScrollKey || action == eHookAction::KeyDown) {
    // Posted, as the key itself goes on first.
    const int qtKey = key->key();
    // Ctrl counts as held if the router saw it pressed or the event carries the Control modifier.
    const bool ctrl = m_router.CtrlHeld() || (key->modifiers() & Qt::ControlModifier);
    QPointer<cDialog> target(dialog);
    // If the dialog is deleted before the timer fires, the QPointer becomes null, and the dialog
    // is checked again for being open or in a sheet.
    QTimer::singleShot(0, dialog, [target, qtKey, ctrl] {
      if (target && (target->IsOpen() || target->m_pSheet)) target->OnKeyDown(qtKey, ctrl);
    });
  }
  return false;
}

}  // namespace mn::editor
