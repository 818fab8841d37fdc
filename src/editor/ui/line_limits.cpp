/*
 * Enforces a text field's byte, line-length and line-count limits on CP932 text with "\r\n"
 * breaks. ApplyTextLimits cuts the text to the byte limit and refuses a Backspace that joins two
 * lines into one that is too long. It wraps each overlong line by pushing its overflow onto the
 * next line, then cuts or refuses extra lines. Selection offsets move with every break that is
 * inserted or removed, and are finally clamped into the text.
 */
#include "ui/line_limits.h"

#include <vector>

#include "text/cp932.h"

namespace mn::editor {

namespace {

const std::string kBreak = "\r\n";

// An empty text, or one ending in a break, yields a trailing empty line, so N breaks always give N
// + 1 lines, as LineCount counts them.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(kBreak, start);
    if (at == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, at - start));
    start = at + kBreak.size();
  }
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += kBreak;
    text += lines[i];
  }
  return text;
}

std::size_t Length(const std::string& line, bool charCount) {
  return charCount ? text::CharacterCount(line) : line.size();
}

// Bytes of the first `count` characters (or bytes), never splitting a character.
std::size_t CutPoint(const std::string& line, int count, bool charCount) {
  // With byte counting, the length of what CutToBytes keeps is the cut offset.
  if (!charCount) return text::CutToBytes(line, static_cast<std::size_t>(count)).size();
  std::size_t at = 0;
  // A lead byte at the very end of the line counts as one byte, so the offset never passes the
  // line's size. For example, count 2 over lead byte, trail byte, 'a' gives 3.
  for (int n = 0; n < count && at < line.size(); ++n)
    at += (text::IsLeadByte(static_cast<unsigned char>(line[at])) && at + 1 < line.size()) ? std::size_t{2} : std::size_t{1};
  return at;
}

// Offsets at or before at stay put; later ones move by by. For example, Shift(10, 4, 2) is 12 and
// Shift(4, 4, 2) is 4.
std::size_t Shift(std::size_t pos, std::size_t at, long long by) {
  if (pos <= at) return pos;
  return static_cast<std::size_t>(static_cast<long long>(pos) + by);
}

}  // namespace

int LineCount(const std::string& text) {
  // Counting starts at 1, so the empty text is one line; each search resumes two bytes after the
  // break it found.
  int count = 1;
  for (std::size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at + 2))
    ++count;
  return count;
}

cTextState ApplyTextLimits(const cTextState& now, const cTextState& previous,
                           const cTextLimits& limits, bool truncate, bool backspace) {
  cTextState s = now;
  // The byte limit applies first, so every later step works on text that already fits the buffer.
  s.m_strText = text::CutToBytes(s.m_strText, limits.MaxBytes());

  // This detects a Backspace that removed exactly one break: an empty selection, a text two bytes
  // shorter and one line fewer.
  if (backspace && s.m_nSelStart == s.m_nSelEnd &&
      previous.m_strText.size() == s.m_strText.size() + 2 &&
      LineCount(s.m_strText) < LineCount(previous.m_strText)) {
    // The joined line is the one holding the caret.
    std::size_t lineStart = 0;
    // The joined line starts just after the last break that ends at or before the caret, or at 0
    // when there is none.
    if (s.m_nSelStart >= 2) {
      const std::size_t at = s.m_strText.rfind(kBreak, s.m_nSelStart - 2);
      if (at != std::string::npos) lineStart = at + 2;
    }
    std::size_t lineEnd = s.m_strText.find(kBreak, s.m_nSelStart);
    if (lineEnd == std::string::npos) lineEnd = s.m_strText.size();
    const std::string joined = s.m_strText.substr(lineStart, lineEnd - lineStart);
    // Returning previous refuses the whole edit, selection included.
    if (Length(joined, limits.m_bCharCount) > static_cast<std::size_t>(limits.m_nLineChars))
      return previous;
  }

  // Wrap: the overflow of a long line moves to the start of the next one.
  std::vector<std::string> lines = SplitLines(s.m_strText);
  std::size_t lineOffset = 0;
  // Only the first m_nMaxLines lines are wrapped. Overflow pushed into line i + 1 is checked when
  // the loop reaches that line, so wrapping can cascade.
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < limits.m_nMaxLines; ++i) {
    if (Length(lines[i], limits.m_bCharCount) > static_cast<std::size_t>(limits.m_nLineChars)) {
      const std::size_t cut = CutPoint(lines[i], limits.m_nLineChars, limits.m_bCharCount);
      const std::string overflow = lines[i].substr(cut);
      lines[i].resize(cut);
      // lineOffset counts the earlier lines plus their two-byte breaks, so breakAt is the new
      // break's offset in the joined text.
      const std::size_t breakAt = lineOffset + cut;
      s.m_nSelStart = Shift(s.m_nSelStart, breakAt, 2);
      s.m_nSelEnd = Shift(s.m_nSelEnd, breakAt, 2);
      if (i + 1 < lines.size()) {
        // The break after the moved part goes away: the overflow joins the next line.
        const std::size_t removedAt = breakAt + 2 + overflow.size();
        s.m_nSelStart = Shift(s.m_nSelStart, removedAt + 1, -2);
        s.m_nSelEnd = Shift(s.m_nSelEnd, removedAt + 1, -2);
        lines[i + 1] = overflow + lines[i + 1];
      } else {
        // On the last line, the overflow becomes a new line, which the loop still checks because
        // lines.size() has grown.
        lines.push_back(overflow);
      }
    }
    lineOffset += lines[i].size() + 2;
  }
  s.m_strText = JoinLines(lines);

  if (static_cast<int>(lines.size()) > limits.m_nMaxLines) {
    // While typing, an edit that makes too many lines is refused. When truncating, the first
    // m_nMaxLines lines are kept and the last is cut to the line limit.
    if (!truncate) return previous;
    lines.resize(static_cast<std::size_t>(limits.m_nMaxLines));
    std::string& last = lines.back();
    last.resize(CutPoint(last, limits.m_nLineChars, limits.m_bCharCount));
    s.m_strText = JoinLines(lines);
  }

  // Offsets are clamped to the text and moved off the middle of a "\r\n" pair, so the caret never
  // splits a break.
  for (std::size_t* pos : {&s.m_nSelStart, &s.m_nSelEnd}) {
    if (*pos > s.m_strText.size()) *pos = s.m_strText.size();
    if (*pos > 0 && *pos < s.m_strText.size() && s.m_strText[*pos] == '\n' &&
        s.m_strText[*pos - 1] == '\r')
      ++*pos;
  }
  return s;
}

}  // namespace mn::editor
