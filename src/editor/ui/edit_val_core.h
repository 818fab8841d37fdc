#pragma once
// The numeric edit without its widget: how a typed text becomes a value and which text
// the field shows for a value. Typed text stays while it is in range (so "-", "-0" and
// "1." can be typed on the way to a number) and is replaced by the limit as soon as it
// leaves the range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace mn::editor {

// 0 char, 1 unsigned char, 2 short, 3 unsigned short, 4 int, 5 unsigned int, 6 float,
// 7 double; -1 for any other type.
template <class T>
constexpr int TypeCode() {
  if constexpr (std::is_same_v<T, char> || std::is_same_v<T, signed char>) return 0;
  else if constexpr (std::is_same_v<T, unsigned char>) return 1;
  else if constexpr (std::is_same_v<T, short>) return 2;
  else if constexpr (std::is_same_v<T, unsigned short>) return 3;
  else if constexpr (std::is_same_v<T, int>) return 4;
  else if constexpr (std::is_same_v<T, unsigned int>) return 5;
  else if constexpr (std::is_same_v<T, float>) return 6;
  else if constexpr (std::is_same_v<T, double>) return 7;
  else return -1;
}

// Decimal places shown for a step: 1 -> 0, 0.1 -> 1, 0.25 -> 2 (at most 10).
int StepDecimals(double step);
// Keeps '-' (first character only), '.' and the digits; drops every other byte,
// including every byte of a character outside ASCII.
std::string FilterNumberText(const std::string& text);
// A character the field accepts from the keyboard: '-', '.', digits, codes 1-39.
bool IsNumberKey(char32_t c);

template <class T>
class cEditValCore {
 public:
  static_assert(TypeCode<T>() >= 0, "numeric edits hold char, short, int (signed or not), "
                                    "float or double");
  static constexpr bool kFloat = std::is_floating_point_v<T>;
  // Arithmetic is done wide so that a spin step beyond the type cannot wrap.
  using Wide = std::conditional_t<kFloat, double, long long>;

  void SetRange(T min, T max) {
    m_min = min;
    m_max = max;
  }
  void SetStep(T step) {
    m_step = step;
    m_nDecimals = kFloat ? StepDecimals(static_cast<double>(step)) : 0;
  }
  T Min() const { return m_min; }
  T Max() const { return m_max; }
  T Step() const { return m_step; }
  int Decimals() const { return m_nDecimals; }

  // The value of a shown text. Applies the type's range, not min / max.
  Wide ParseText(const std::string& windowText) {
    if (windowText.empty()) {
      m_bEmpty = true;
      m_strPending.clear();
      return EmptyValue();
    }
    const std::string text = FilterNumberText(windowText);
    Wide value{};
    if constexpr (kFloat) {
      value = std::strtod(text.c_str(), nullptr);
      value = std::strtod(Printed(value).c_str(), nullptr);
      m_strPending = text;
    } else {
      value = std::strtoll(text.c_str(), nullptr, 10);
      m_strPending.clear();
      if (text == "-") {
        m_strPending = "-";
      } else if (!text.empty() && text[0] == '-' &&
                 std::strtoll(text.c_str() + 1, nullptr, 10) == value) {
        m_strPending = "-" + std::to_string(value);  // minus zero stays on screen
      }
      const Wide lo = static_cast<Wide>(std::numeric_limits<T>::min());
      const Wide hi = static_cast<Wide>(std::numeric_limits<T>::max());
      // strtoll saturates, so a run of digits beyond any type still lands here.
      if (value > hi) {
        value = hi;
        m_strPending.clear();
      }
      if (value < lo) {
        value = lo;
        m_strPending.clear();
      }
    }
    m_bEmpty = false;
    return value;
  }

  // The text to show for v, or nothing when the field keeps what it shows.
  std::optional<std::string> ShownText(Wide v, bool force) const {
    bool clamped = false;
    const T shown = Clamp(v, &clamped);
    if (m_bEmpty) return std::nullopt;
    if constexpr (kFloat) {
      if (force || clamped) return Printed(static_cast<double>(shown));
      if (!m_strPending.empty()) return m_strPending;
      return std::nullopt;
    } else {
      if (!m_strPending.empty()) return m_strPending;
      return std::to_string(static_cast<Wide>(shown));
    }
  }

  T Clamp(Wide v, bool* clamped = nullptr) const {
    bool c = false;
    if (v < static_cast<Wide>(m_min)) {
      v = static_cast<Wide>(m_min);
      c = true;
    }
    if (v > static_cast<Wide>(m_max)) {
      v = static_cast<Wide>(m_max);
      c = true;
    }
    if (clamped) *clamped = c;
    return static_cast<T>(v);
  }
  // A spin click: the shown value plus delta steps, shown in full.
  Wide Spun(const std::string& windowText, int delta) {
    const Wide value = ParseText(windowText) + static_cast<Wide>(m_step) * delta;
    ClearPending();
    return value;
  }
  // Focus left the field: an empty field gets its empty value, and a text kept while
  // typing ("-", "-0") gives way to the value it stands for.
  Wide Left(const std::string& windowText) {
    Wide value = ParseText(windowText);
    if (m_bEmpty) value = EmptyValue();
    ClearPending();
    return value;
  }
  void ClearPending() {
    m_bEmpty = false;
    m_strPending.clear();
  }
  bool Empty() const { return m_bEmpty; }
  const std::string& Pending() const { return m_strPending; }

 private:
  Wide EmptyValue() const { return m_min <= 0 ? Wide{0} : static_cast<Wide>(m_min); }
  std::string Printed(double value) const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", m_nDecimals, value);
    return buffer;
  }

  T m_min = std::numeric_limits<T>::lowest();
  T m_max = std::numeric_limits<T>::max();
  T m_step = 1;
  int m_nDecimals = 0;
  std::string m_strPending;
  bool m_bEmpty = false;
};

}  // namespace mn::editor
