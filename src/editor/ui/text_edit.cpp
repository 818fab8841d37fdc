/*
 * Binds a plain or single-line Qt text widget to a std::string record through a limits check.
 * Attach fills the limits and calls Start, which loads the record into the widget. Each user edit
 * runs OnChange, which converts the shown text and selection to record form, lets ApplyTextLimits
 * accept or correct them against the previous accepted state, and shows any correction. m_previous
 * holds the last accepted state, and Store copies it into the record only after an edit.
 */
#include "ui/text_edit.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCursor>

#include "ui/record_text.h"

namespace mn::editor {

// Tells the control whether the edit under way is a Backspace.
class cTextEdit::cKeyWatch : public QObject {
 public:
  cKeyWatch(cTextEdit* control, QObject* parent) : QObject(parent), m_pControl(control) {}
  // Watching key presses sets the flag before the text change they cause. Each key press
  // overwrites it, and returning false lets the key reach the widget.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress)
      m_pControl->m_bBackspace = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace;
    return false;
  }
  cTextEdit* m_pControl;
};

cTextEdit::~cTextEdit() { delete m_pKeyWatch; }

void cTextEdit::Start(cDialog& owner, QWidget* widget, int id, std::string* variable) {
  AttachBase(owner, widget, id, kKindText);
  m_pVariable = variable;
  // A filter is made only once per widget. Attaching again to the same widget keeps it, while a
  // new widget replaces it so that the old widget's keys no longer set the flag.
  if (!m_pKeyWatch || m_pKeyWatch->parent() != widget) {
    delete m_pKeyWatch;
    m_pKeyWatch = new cKeyWatch(this, widget);
    widget->installEventFilter(m_pKeyWatch);
  }
  Load();
}

void cTextEdit::Attach(cDialog& owner, QPlainTextEdit* edit, int id, std::string* variable,
                       std::size_t bufferSize, int lineChars, int maxLines, bool charCount) {
  m_pPlain = edit;
  m_pLine = nullptr;
  // Zero means default, e.g. Attach(owner, edit, id, &s) gives 4096 bytes, 1024 characters per
  // line and 32 lines.
  m_limits.m_nBufferSize = bufferSize ? bufferSize : 4096;
  m_limits.m_nLineChars = lineChars ? lineChars : 1024;
  m_limits.m_nMaxLines = maxLines ? maxLines : 32;
  m_limits.m_bCharCount = charCount;
  Start(owner, edit, id, variable);
  // The m_bBusy check keeps updates made by Show or OnChange itself from counting as user changes.
  Connect(edit, &QPlainTextEdit::textChanged, [this] {
    if (m_bBusy) return;
    OnChange();
    UserChanged();
  });
}

void cTextEdit::Attach(cDialog& owner, QLineEdit* edit, int id, std::string* variable,
                       int maxBytes) {
  m_pLine = edit;
  m_pPlain = nullptr;
  m_limits.m_nBufferSize = static_cast<std::size_t>(maxBytes) + 1;
  m_limits.m_nLineChars = maxBytes;
  m_limits.m_nMaxLines = 1;
  m_limits.m_bCharCount = false;
  Start(owner, edit, id, variable);
  // textEdited fires only for user edits, not for setText, so no busy check is needed here.
  Connect(edit, &QLineEdit::textEdited, [this] {
    OnChange();
    UserChanged();
  });
}

QString cTextEdit::Shown() const { return m_pPlain ? m_pPlain->toPlainText() : m_pLine->text(); }

void cTextEdit::Show(const QString& text) {
  const QSignalBlocker block(Widget());
  m_bBusy = true;
  if (m_pPlain) m_pPlain->setPlainText(text);
  else m_pLine->setText(text);
  m_bBusy = false;
}

// Without a selection, both ends become the cursor position, matching the empty selection a
// QTextCursor reports.
void cTextEdit::Selection(int& start, int& end) const {
  if (m_pPlain) {
    const QTextCursor cursor = m_pPlain->textCursor();
    start = cursor.selectionStart();
    end = cursor.selectionEnd();
  } else {
    start = m_pLine->hasSelectedText() ? m_pLine->selectionStart() : m_pLine->cursorPosition();
    end = m_pLine->hasSelectedText() ? m_pLine->selectionEnd() : start;
  }
}

void cTextEdit::SetSelection(int start, int end) {
  const QSignalBlocker block(Widget());
  if (m_pPlain) {
    QTextCursor cursor = m_pPlain->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    m_pPlain->setTextCursor(cursor);
  } else {
    m_pLine->setSelection(start, end - start);
    if (start == end) m_pLine->setCursorPosition(start);
  }
}

void cTextEdit::Load() {
  m_bEdited = false;
  const cTextState stored{*m_pVariable, 0, 0};
  m_previous = ApplyTextLimits(stored, stored, m_limits, true, false);
  // A stored text over the limits is cut at once, and the cut text is what the record
  // holds from then on: what the field shows is what OK writes.
  if (m_previous.m_strText != *m_pVariable) *m_pVariable = m_previous.m_strText;
  Show(FromRecordText(m_previous.m_strText));
}

void cTextEdit::Store() {
  // The null check covers a control that was never attached.
  if (m_bEdited && m_pVariable) *m_pVariable = m_previous.m_strText;
}

void cTextEdit::OnChange() {
  if (m_bBusy) return;
  m_bBusy = true;
  const QString shown = Shown();
  int start = 0, end = 0;
  Selection(start, end);
  const cTextState now{ToRecordText(shown), RecordOffset(shown, start), RecordOffset(shown, end)};
  const cTextState accepted = ApplyTextLimits(now, m_previous, m_limits, false, m_bBackspace);
  // The Backspace flag serves only the one edit it came before.
  m_bBackspace = false;
  // A changed text means the edit was cut or undone, so it is shown again and the accepted
  // selection is mapped back to widget positions. A changed selection alone only moves the cursor.
  if (accepted.m_strText != now.m_strText) {
    const QString text = FromRecordText(accepted.m_strText);
    Show(text);
    SetSelection(ShownPosition(text, accepted.m_nSelStart), ShownPosition(text, accepted.m_nSelEnd));
  } else if (accepted.m_nSelStart != now.m_nSelStart || accepted.m_nSelEnd != now.m_nSelEnd) {
    SetSelection(ShownPosition(shown, accepted.m_nSelStart), ShownPosition(shown, accepted.m_nSelEnd));
  }
  m_previous = accepted;
  m_bEdited = true;
  m_bBusy = false;
}

}  // namespace mn::editor
