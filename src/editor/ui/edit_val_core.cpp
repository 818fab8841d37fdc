/*
 * Helpers behind the numeric edit: how many decimals a float step implies, the filter applied to
 * typed text before it is parsed, and the test for keys the field accepts.
 */
#include "ui/edit_val_core.h"

#include <cstring>

namespace mn::editor {

int StepDecimals(double step) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10f", std::fabs(step));
  const int length = static_cast<int>(std::strlen(buffer));
  int trailing = 0;
  int i = length - 1;
  while (i >= 0 && buffer[i] == '0' && trailing < 10) {
    ++trailing;
    --i;
  }
  // For 0.25 the buffer is "0.2500000000": 12 characters, 8 trailing zeros and 1 integer digit,
  // giving 12 - 8 - 1 - 1 = 2 decimals. A whole step such as 3 ends at the point and gives 0.
  if (i < 0 || buffer[i] == '.') return 0;
  const char* point = std::strchr(buffer, '.');
  const int integerDigits = point ? static_cast<int>(point - buffer) : length;
  return std::max(0, length - trailing - integerDigits - 1);
}

std::string FilterNumberText(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) continue;
    if (c == '-') {
      if (out.empty()) out += c;
    } else if (c == '.' || (c >= '0' && c <= '9')) {
      out += c;
    }
  }
  return out;
}

bool IsNumberKey(char32_t c) {
  return c == U'-' || c == U'.' || (c >= U'0' && c <= U'9') || (c >= 1 && c <= 39);
}

}  // namespace mn::editor
