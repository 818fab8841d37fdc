// The numeric edit, combo mapping and text limit rules without widgets.
#include <gtest/gtest.h>

#include <cstdint>

#include "text/cp932.h"
#include "ui/combo_map.h"
#include "ui/edit_val_core.h"
#include "ui/line_limits.h"

namespace mn::editor {
namespace {

// What the field shows after typing text (the edit-update rule).
template <class T>
std::string AfterTyping(cEditValCore<T>& core, const std::string& text) {
  // ParseText runs first so that Empty reflects the text just typed. An empty field is shown
  // exactly as typed, and otherwise ShownText decides, falling back to the typed text when it
  // returns no value.
  const auto value = core.ParseText(text);
  if (core.Empty()) return text;
  return core.ShownText(value, false).value_or(text);
}

// The six signed and unsigned 8, 16 and 32 bit integers take codes 0 to 5, float 6 and double 7,
// while a type outside that list, such as long long, gives -1.
TEST(EditValCore, TypeCodes) {
  EXPECT_EQ(TypeCode<std::int8_t>(), 0);
  EXPECT_EQ(TypeCode<std::uint8_t>(), 1);
  EXPECT_EQ(TypeCode<std::int16_t>(), 2);
  EXPECT_EQ(TypeCode<std::uint16_t>(), 3);
  EXPECT_EQ(TypeCode<std::int32_t>(), 4);
  EXPECT_EQ(TypeCode<std::uint32_t>(), 5);
  EXPECT_EQ(TypeCode<float>(), 6);
  EXPECT_EQ(TypeCode<double>(), 7);
  EXPECT_EQ(TypeCode<long long>(), -1);
}

TEST(EditValCore, UnsignedByteClampsToItsRangeAndEmptyWaitsForFocusLoss) {
  cEditValCore<std::uint8_t> core;
  // With the range 1 to 119, "300" shows the top and "-5" the bottom, and a twenty-digit number
  // also shows 119 instead of wrapping round the byte.
  core.SetRange(1, 119);
  EXPECT_EQ(AfterTyping(core, "300"), "119");
  EXPECT_EQ(AfterTyping(core, "-5"), "1");
  EXPECT_EQ(AfterTyping(core, "99999999999999999999"), "119");
  EXPECT_EQ(AfterTyping(core, ""), "");
  EXPECT_TRUE(core.Empty());
  // Left gives the value an empty field takes when it loses the focus: the bottom of the range, 1.
  const auto left = core.Left("");
  EXPECT_EQ(core.ShownText(left, true), "1");
  // Characters that are not digits are dropped, so "4x2" shows as "42".
  EXPECT_EQ(AfterTyping(core, "4x2"), "42");
}

TEST(EditValCore, MinusSignAndMinusZeroStayOnScreen) {
  cEditValCore<std::int16_t> core;
  core.SetRange(-10, 100);
  EXPECT_EQ(AfterTyping(core, "-"), "-");
  // A lone minus sign is kept on screen while typing, but the value clamps to 0.
  EXPECT_EQ(core.Clamp(core.ParseText("-")), 0);  // what Store writes
  EXPECT_EQ(AfterTyping(core, "-0"), "-0");
  EXPECT_EQ(AfterTyping(core, "-00"), "-0");
  EXPECT_EQ(AfterTyping(core, "-7"), "-7");
  // "-70" is below the bottom of -10, so the clamped value replaces the typed text.
  EXPECT_EQ(AfterTyping(core, "-70"), "-10");
  EXPECT_EQ(AfterTyping(core, "5-"), "5");  // a minus sign only leads
}

TEST(EditValCore, FloatsRoundToTheStepDecimals) {
  // The step's count of decimals sets the rounding: 0.25 gives 2, and a whole step such as 1 or 10
  // gives 0.
  EXPECT_EQ(StepDecimals(1), 0);
  EXPECT_EQ(StepDecimals(0.1), 1);
  EXPECT_EQ(StepDecimals(0.25), 2);
  EXPECT_EQ(StepDecimals(10), 0);
  cEditValCore<double> core;
  core.SetRange(-100, 100);
  core.SetStep(0.25);
  // With step 0.25 (two decimals), 1.237 parses to 1.24.
  const double value = core.ParseText("1.237");
  EXPECT_DOUBLE_EQ(value, 1.24);
  // The second argument chooses formatted output: false keeps the typed text while it is in range,
  // and true shows the rounded value.
  EXPECT_EQ(core.ShownText(value, false), "1.237");  // typed text stays while in range
  EXPECT_EQ(core.ShownText(value, true), "1.24");
  // 250 clamps to 100 and is shown with the step's two decimals.
  EXPECT_EQ(AfterTyping(core, "250"), "100.00");
  cEditValCore<float> single;
  single.SetStep(0.5f);
  // A step of 0.5 keeps one decimal, so 2.26 becomes 2.3.
  EXPECT_FLOAT_EQ(static_cast<float>(single.ParseText("2.26")), 2.3f);
}

TEST(EditValCore, SpinStepsFromTheShownValueWithinTheRange) {
  cEditValCore<int> core;
  core.SetRange(0, 8);
  core.SetStep(2);
  // Spun steps from the value in the text: 5 minus the step of 2 gives 3, and 7 plus 2 gives 9,
  // which clamps to the top of 8.
  EXPECT_EQ(core.ShownText(core.Spun("5", -1), true), "3");
  EXPECT_EQ(core.ShownText(core.Spun("7", 1), true), "8");
  cEditValCore<std::uint32_t> wide;  // no wrap past the type
  wide.SetStep(10);
  // With no range set, the type's own limits hold: 4294967290 plus 10 stops at the unsigned
  // maximum, and 3 minus 10 stops at 0.
  EXPECT_EQ(wide.Clamp(wide.Spun("4294967290", 1)), 4294967295u);
  EXPECT_EQ(wide.Clamp(wide.Spun("3", -1)), 0u);
}

TEST(EditValCore, KeyFilterPassesDigitsSignsAndControlKeys) {
  // Digits, the minus sign, the point, space and the control codes 8 and 13 pass, while letters,
  // the plus sign and the last code are refused.
  for (char32_t c : {U'0', U'9', U'-', U'.', char32_t{8}, char32_t{13}, U' '})
    EXPECT_TRUE(IsNumberKey(c)) << static_cast<int>(c);
  for (char32_t c : {U'a', U'+', U'e', char32_t{0xFF11}}) EXPECT_FALSE(IsNumberKey(c));
}

TEST(ComboMap, OffsetAndTable) {
  // With offset 1 and no table, position p stands for data p + 1, so data 0 has no position and
  // data 3 is at position 2.
  const cComboMap plain(1, std::nullopt);
  EXPECT_EQ(plain.PosToData(0), 1);
  EXPECT_EQ(plain.DataToPos(0), -1);
  EXPECT_EQ(plain.DataToPos(3), 2);
  // With a table, the position indexes it and a position past its end gives no value; the repeated
  // 20 is found at its first position, 1, and an absent 7 gives -1.
  const cComboMap table(0, std::vector<std::uint8_t>{10, 20, 20, 5});
  EXPECT_EQ(table.PosToData(3), 5);
  EXPECT_FALSE(table.PosToData(4));
  EXPECT_EQ(table.DataToPos(20), 1);
  EXPECT_EQ(table.DataToPos(7), -1);
}

// Builds a state whose caret is a point, with the selection start and end equal.
cTextState State(std::string text, std::size_t sel) { return {std::move(text), sel, sel}; }

cTextLimits Limits(int lineChars, int lines, bool charCount = false) {
  cTextLimits l;
  l.m_nLineChars = lineChars;
  l.m_nMaxLines = lines;
  l.m_bCharCount = charCount;
  return l;
}

TEST(TextLimits, ALongLineWrapsItsOverflowOntoTheNextLine) {
  const cTextLimits limits = Limits(10, 5);
  cTextState r = ApplyTextLimits(State("abcdefghijK\r\nxy", 11), State("abcdefghij\r\nxy", 10),
                                 limits, false, false);
  EXPECT_EQ(r.m_strText, "abcdefghij\r\nKxy");
  EXPECT_EQ(r.m_nSelStart, 13u);  // the caret follows the moved character
  // On the last line, the overflow starts a new line.
  r = ApplyTextLimits(State("abcdefghijK", 11), State("abcdefghij", 10), limits, false, false);
  EXPECT_EQ(r.m_strText, "abcdefghij\r\nK");
}

TEST(TextLimits, TooManyLinesUndoOrTruncate) {
  const cTextLimits limits = Limits(10, 2);
  const cTextState before = State("a\r\nb", 4);
  // A third line is over the limit of 2, so the earlier text comes back, caret included.
  const cTextState r = ApplyTextLimits(State("a\r\nb\r\n", 6), before, limits, false, false);
  EXPECT_EQ(r.m_strText, "a\r\nb");
  EXPECT_EQ(r.m_nSelStart, 4u);
  // A stored text over the limits is cut once when it is shown.
  const cTextState stored = State("a\r\nbbbbbbbbbbbbb\r\nc", 0);
  // The fourth argument marks stored text being shown: the second line is cut to 10 characters and
  // the third line is dropped.
  EXPECT_EQ(ApplyTextLimits(stored, stored, limits, true, false).m_strText, "a\r\nbbbbbbbbbb");
}

TEST(TextLimits, CharacterModeCountsDoubleByteCharactersOnce) {
  const std::string a = text::Cp932("あいうえお");  // 10 bytes, 5 characters
  const cTextState r = ApplyTextLimits(State(a + "x", 11), State(a, 10), Limits(5, 3, true),
                                       false, false);
  EXPECT_EQ(r.m_strText, a + "\r\nx");
  // In byte mode, a 5-byte line holds only two double-byte characters (4 bytes), because a fifth
  // byte would split a character. The 10 bytes therefore become lines of 4, 4 and 2.
  const cTextState bytes = ApplyTextLimits(State(a, 10), State("", 0), Limits(5, 3), false, false);
  EXPECT_EQ(bytes.m_strText, a.substr(0, 4) + "\r\n" + a.substr(4, 4) + "\r\n" + a.substr(8));
}

TEST(TextLimits, BackspaceThatJoinsIntoAnOverlongLineIsUndone) {
  const cTextLimits limits = Limits(4, 5);
  const cTextState before = State("abc\r\ndef", 5);
  // The fifth argument marks a backspace: joining the two lines gives "abcdef", 6 characters
  // against a limit of 4, so the earlier text and its caret at 5 come back.
  const cTextState r = ApplyTextLimits(State("abcdef", 3), before, limits, false, true);
  EXPECT_EQ(r.m_strText, "abc\r\ndef");
  EXPECT_EQ(r.m_nSelStart, 5u);
  // Joined into "abde", the line fits within 4 characters and is kept.
  const cTextState ok = ApplyTextLimits(State("abde", 2), State("ab\r\nde", 4), limits, false, true);
  EXPECT_EQ(ok.m_strText, "abde");
}

TEST(TextLimits, BufferSizeCutsWithoutSplittingACharacter) {
  cTextLimits limits = Limits(100, 5);
  limits.m_nBufferSize = 4;  // three bytes of text
  const std::string a = text::Cp932("ああ");
  // Three bytes leave room for one and a half double-byte characters, so the cut keeps 2 bytes
  // rather than splitting the second character.
  EXPECT_EQ(ApplyTextLimits(State(a, 4), State("", 0), limits, false, false).m_strText,
            a.substr(0, 2));
}

}  // namespace
}  // namespace mn::editor
