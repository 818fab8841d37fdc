#pragma once
// What the application's key filter does with a key for the active editor dialog.
// Dialogs must see the view scroll keys and F1-F8 even when a child control holds the
// focus; modal dialogs also get every other key for their list controls, whereas a
// modeless dialog receives Ctrl combinations through its shortcuts only.
namespace mn::editor {

enum class eHookKey { Ctrl, Enter, Tab, Space, Left, Right, Up, Down, Delete, Function1To8,
                      Other };

enum class eHookAction {
  None,        // the key goes on unchanged, the dialog is not told
  ScrollKey,   // the dialog handles it as a key-down (scroll keys, function keys)
  KeyDown,     // a key-down copy for the dialog
  KeyUp,       // a key-up copy for the dialog
};

class cKeyRouter {
 public:
  // One key event for the active dialog. composing: an input-method composition runs.
  eHookAction Route(eHookKey key, bool pressed, bool composing, bool modeless);
  bool CtrlHeld() const { return m_bCtrlHeld; }
  void Reset() { m_bCtrlHeld = false; }

 private:
  bool m_bCtrlHeld = false;
};

}  // namespace mn::editor
