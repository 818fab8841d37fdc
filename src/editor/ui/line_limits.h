#pragma once
// The limits of a multi-line text field: a buffer size, characters per line and a line
// count. Texts are CP932 bytes with "\r\n" line breaks, exactly as the record keeps
// them; positions are byte offsets. A line that grows past its limit wraps its overflow
// onto the start of the next line; an edit that would make too many lines is undone.
#include <cstddef>
#include <string>

namespace mn::editor {

struct cTextLimits {
  std::size_t m_nBufferSize = 4096;
  int m_nLineChars = 1024;
  int m_nMaxLines = 32;
  // A double-byte character counts as one character, line breaks do not count, and
  // the text may hold 2 x size - 2 bytes.
  bool m_bCharCount = false;

  std::size_t MaxBytes() const { return (m_bCharCount ? 2 * m_nBufferSize - 1 : m_nBufferSize) - 1; }
};

struct cTextState {
  std::string m_strText;
  std::size_t m_nSelStart = 0;
  std::size_t m_nSelEnd = 0;
};

// Lines separated by "\r\n".
int LineCount(const std::string& text);

// The accepted state after an edit turned previous into now. truncate: the text came
// from a record (attaching), so excess lines are cut rather than the edit refused.
// backspace: the edit was a Backspace key.
cTextState ApplyTextLimits(const cTextState& now, const cTextState& previous,
                           const cTextLimits& limits, bool truncate, bool backspace);

}  // namespace mn::editor
