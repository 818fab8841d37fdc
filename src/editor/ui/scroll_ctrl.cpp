/*
 * Binds a scroll bar and a push button to a cDialog through AttachBase. The button forwards each
 * click to the owner's RunCommand with its ID.
 */
#include "ui/scroll_ctrl.h"

#include <QAbstractButton>

#include "ui/dialog.h"

namespace mn::editor {

void cScrollCtrl::Attach(cDialog& owner, QScrollBar* bar, int id, int min, int max, int page) {
  AttachBase(owner, bar, id, kKindScroll);
  m_pBar = bar;
  bar->setContextMenuPolicy(Qt::NoContextMenu);
  SetRange(min, max, page);
}

void cScrollCtrl::SetRange(int min, int max, int page) {
  m_pBar->setRange(min, max);
  m_pBar->setPageStep(page);
}

void cButtonCtrl::Attach(cDialog& owner, QAbstractButton* button, int id) {
  AttachBase(owner, button, id, kKindButton);
  // The lambda holds owner by reference, so owner must outlive the button's connection.
  Connect(button, &QAbstractButton::clicked, [&owner, id] { owner.RunCommand(id); });
}

}  // namespace mn::editor
