/*
 * Decides for each key event whether the active dialog gets a copy, keeping the Ctrl state across
 * calls. A release gives KeyUp. A press gives ScrollKey for navigation and function keys, None for
 * Tab and for Enter while composing, and KeyDown otherwise. A modeless dialog gets None while Ctrl
 * is held.
 */
#include "ui/key_router.h"

namespace mn::editor {

eHookAction cKeyRouter::Route(eHookKey key, bool pressed, bool composing, bool modeless) {
  if (!pressed) {
    if (key == eHookKey::Ctrl) m_bCtrlHeld = false;
    return (modeless && m_bCtrlHeld) ? eHookAction::None : eHookAction::KeyUp;
  }
  if (key == eHookKey::Enter && composing) return eHookAction::None;
  if (key == eHookKey::Tab) return eHookAction::None;
  if (!composing) {
    switch (key) {
      case eHookKey::Space:
      case eHookKey::Left:
      case eHookKey::Right:
      case eHookKey::Up:
      case eHookKey::Down:
      case eHookKey::Delete:
      case eHookKey::Function1To8: return eHookAction::ScrollKey;
      default: break;
    }
  }
  // The flag is set before the check, so a modeless dialog never receives the Ctrl key-down
  // itself. On release, the flag is cleared first, so that dialog does get the Ctrl KeyUp.
  if (key == eHookKey::Ctrl) m_bCtrlHeld = true;
  return (modeless && m_bCtrlHeld) ? eHookAction::None : eHookAction::KeyDown;
}

}  // namespace mn::editor
