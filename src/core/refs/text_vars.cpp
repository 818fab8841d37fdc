#include "refs/text_vars.h"

namespace mn::refs {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from at on, as a number (capped so that a long run cannot overflow); false
// when there is no digit.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t& end, std::int32_t& number) {
  end = at;
  std::int64_t value = 0;
  while (end < text.size() && IsDigit(text[end])) {
    if (value < 100000000) value = value * 10 + (text[end] - '0');
    ++end;
  }
  number = static_cast<std::int32_t>(value);
  return end > at;
}

}  // namespace

std::vector<cTextVar> MessageVars(std::string_view text) {
  std::vector<cTextVar> vars;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] != '#' || (text[i + 1] != 'C' && text[i + 1] != 'S')) continue;
    std::size_t end = 0;
    std::int32_t number = 0;
    if (ReadNumber(text, i + 2, end, number)) vars.push_back({text[i + 1] == 'S', number});
  }
  return vars;
}

std::vector<cTextVar> CodeVars(std::string_view code) {
  std::vector<cTextVar> vars;
  // An operand starts after a space, a bracket, a comma or an object's full stop.
  auto starts = [&](std::size_t i) {
    if (i == 0) return true;
    const char c = code[i - 1];
    return c == ' ' || c == '(' || c == ')' || c == ',' || c == '.';
  };
  for (std::size_t i = 0; i + 1 < code.size(); ++i) {
    if ((code[i] != 'C' && code[i] != 'S') || !starts(i)) continue;
    std::size_t end = 0;
    std::int32_t number = 0;
    if (!ReadNumber(code, i + 1, end, number)) continue;
    // The whole operand is the variable: "C12x" names none.
    if (end < code.size() && code[end] != ' ' && code[end] != ')' && code[end] != ',') continue;
    vars.push_back({code[i] == 'S', number});
  }
  return vars;
}

}  // namespace mn::refs
