/*
 * Builds the numeric edit on QAbstractSpinBox but leaves the value to callbacks. An event filter
 * on the inner line edit drops keys that IsNumberKey rejects and rewrites input-method commits to
 * ASCII. stepBy forwards arrow steps to m_fnStep, and focus loss calls m_fnFocusLost.
 */
#include "ui/spin_edit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

#include "ui/edit_val_core.h"

namespace mn::editor {

QString NumberFromInputMethod(const QString& committed) {
  QString out;
  for (QChar c : committed) {
    const char16_t u = c.unicode();
    // Example: committed "１２ｘ．５" gives "12.5"; the letter is dropped.
    if (u >= u'０' && u <= u'９') out += QChar(u'0' + (u - u'０'));
    else if (u == u'－') out += QChar(u'-');
    else if (u == u'．') out += QChar(u'.');
  }
  return out;
}

cSpinEdit::cSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  setKeyboardTracking(true);
  lineEdit()->installEventFilter(this);
}

QSize cSpinEdit::WidthFor(const QString& sample, QSize base) const {
  ensurePolished();
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  // Four pixels are added beside the sample text, and the style adds frame and arrow space. The
  // result is never narrower than Qt's own hint.
  const QSize text(fontMetrics().horizontalAdvance(sample) + 4, base.height());
  const QSize wanted = style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
  return QSize(std::max(base.width(), wanted.width()), base.height());
}

QSize cSpinEdit::sizeHint() const { return WidthFor(QStringLiteral("-000000"), QAbstractSpinBox::sizeHint()); }

QSize cSpinEdit::minimumSizeHint() const {
  return WidthFor(QStringLiteral("-0000"), QAbstractSpinBox::minimumSizeHint());
}

void cSpinEdit::SetSpin(bool on) {
  setButtonSymbols(on ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

void cSpinEdit::stepBy(int steps) {
  // With the arrows hidden, wheel and arrow-key steps do nothing.
  if (buttonSymbols() != QAbstractSpinBox::NoButtons && m_fnStep) m_fnStep(steps);
}

void cSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  if (m_fnFocusLost) m_fnFocusLost();
}

bool cSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A key whose text holds any character IsNumberKey rejects is swallowed, while keys with empty
    // text pass through.
    if (key->modifiers() & Qt::ControlModifier) return false;  // clipboard keys
    for (QChar c : key->text())
      if (!IsNumberKey(c.unicode())) return true;
  }
  if (watched == lineEdit() && event->type() == QEvent::InputMethod && !m_bForwarding) {
    auto* im = static_cast<QInputMethodEvent*>(event);
    if (im->commitString().isEmpty()) return false;
    const QString digits = NumberFromInputMethod(im->commitString());
    QInputMethodEvent replaced(im->preeditString(), im->attributes());
    replaced.setCommitString(digits, im->replacementStart(), im->replacementLength());
    // The flag lets the rewritten event pass the filter when it comes back, instead of being
    // rewritten again.
    m_bForwarding = true;
    QCoreApplication::sendEvent(lineEdit(), &replaced);
    m_bForwarding = false;
    return true;
  }
  return QAbstractSpinBox::eventFilter(watched, event);
}

}  // namespace mn::editor
