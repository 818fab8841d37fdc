#pragma once
// The application event filter that hands keys to the active editor dialog (the view
// scroll keys and function keys always; every key to modal dialogs, for their list
// controls). The key itself always goes on to the focused widget.
#include <QObject>

#include "ui/key_router.h"

namespace mn::editor {

class cDialog;

eHookKey HookKeyOf(int qtKey);

class cKeyFilter : public QObject {
 public:
  explicit cKeyFilter(QObject* parent = nullptr) : QObject(parent) {}
  bool eventFilter(QObject* watched, QEvent* event) override;
  const cKeyRouter& Router() const { return m_router; }

 private:
  cKeyRouter m_router;
  const QEvent* m_pLastEvent = nullptr;  // a key event propagates to several receivers
  unsigned long m_nLastTimestamp = 0;
};

// The dialog that receives keys: the active window, or the current page of an active
// property sheet.
cDialog* ActiveDialog();

}  // namespace mn::editor
