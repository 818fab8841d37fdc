/*
 * Resolves a form field's key to a typed reference into a record, and reads or writes that member
 * through it. FindField walks the dotted sub-record path with FieldChild, splits off any index,
 * searches the registrar's numbers and then its texts, and finally asks FieldExtra. cFieldRef
 * converts between the member's stored width and the int64 or double the editor uses, clamping on
 * write. CheckFieldBinding compares a descriptor's kind and range with the member found, returning
 * an empty text when they agree and a short reason otherwise.
 */
#include "record/field_ref.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "record/field_desc.h"
#include "record/field_record.h"
#include "record/version.h"

namespace mn::record {
namespace {

template <class T>
T Load(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
// Clamps to T's range before narrowing, so 300 saved into an int8_t stores 127 and -5 saved into a
// uint8_t stores 0.
template <class T>
void Save(void* p, std::int64_t v) {
  const auto clamped = std::clamp<std::int64_t>(v, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
  const T t = static_cast<T>(clamped);
  std::memcpy(p, &t, sizeof t);
}

bool IsTextKind(eFieldKind kind) {
  return kind == eFieldKind::Line || kind == eFieldKind::Text || kind == eFieldKind::Code ||
         kind == eFieldKind::Path;
}

// Follows the path one dot-separated segment at a time, such as "m_listStatus[2]"; a malformed
// segment or a FieldChild that returns null ends the walk with null.
cFieldRecord* WalkRecord(cFieldRecord& record, std::string_view path) {
  cFieldRecord* current = &record;
  while (!path.empty() && current) {
    const std::size_t dot = path.find('.');
    const std::string_view segment = path.substr(0, dot);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    std::string_view name;
    int index = -1;
    if (!SplitIndexedName(segment, name, index)) return nullptr;
    current = current->FieldChild(name, index);
  }
  return current;
}

}  // namespace

// A double is clamped to ±9e18, inside int64, then truncated toward zero; NaN and infinities read
// as 0.
std::int64_t cFieldRef::Int() const {
  if (!m_pNumber) return 0;
  if (m_bDouble) {
    const double d = Load<double>(m_pNumber);
    return std::isfinite(d) ? static_cast<std::int64_t>(std::clamp(d, -9.0e18, 9.0e18)) : 0;
  }
  switch (m_nWidth) {
    case 1: return m_bSigned ? std::int64_t{Load<std::int8_t>(m_pNumber)} : std::int64_t{Load<std::uint8_t>(m_pNumber)};
    case 2:
      return m_bSigned ? std::int64_t{Load<std::int16_t>(m_pNumber)} : std::int64_t{Load<std::uint16_t>(m_pNumber)};
    default:
      return m_bSigned ? std::int64_t{Load<std::int32_t>(m_pNumber)} : std::int64_t{Load<std::uint32_t>(m_pNumber)};
  }
}

void cFieldRef::SetInt(std::int64_t v) const {
  if (!m_pNumber) return;
  if (m_bDouble) {
    const double d = static_cast<double>(v);
    std::memcpy(m_pNumber, &d, sizeof d);
    return;
  }
  switch (m_nWidth) {
    case 1: m_bSigned ? Save<std::int8_t>(m_pNumber, v) : Save<std::uint8_t>(m_pNumber, v); break;
    case 2: m_bSigned ? Save<std::int16_t>(m_pNumber, v) : Save<std::uint16_t>(m_pNumber, v); break;
    default: m_bSigned ? Save<std::int32_t>(m_pNumber, v) : Save<std::uint32_t>(m_pNumber, v); break;
  }
}

double cFieldRef::Real() const {
  if (!m_pNumber) return 0;
  return m_bDouble ? Load<double>(m_pNumber) : static_cast<double>(Int());
}

// Integer members get the value rounded half away from zero, so 2.5 stores 3 and -2.5 stores -3,
// and SetInt then clamps it to the member's width.
void cFieldRef::SetReal(double v) const {
  if (!m_pNumber) return;
  if (m_bDouble) {
    std::memcpy(m_pNumber, &v, sizeof v);
    return;
  }
  SetInt(std::isfinite(v) ? static_cast<std::int64_t>(std::llround(std::clamp(v, -9.0e18, 9.0e18))) : 0);
}

// Doubles report the int32 range and unsigned members 0; signed widths 1 and 2 give -128 and
// -32768, and any other width gives the int32 minimum.
std::int64_t cFieldRef::TypeMin() const {
  if (m_bDouble || !m_bSigned) return m_bDouble ? std::numeric_limits<std::int32_t>::min() : 0;
  return m_nWidth == 1 ? -128 : m_nWidth == 2 ? -32768 : std::numeric_limits<std::int32_t>::min();
}

std::int64_t cFieldRef::TypeMax() const {
  if (m_bDouble) return std::numeric_limits<std::int32_t>::max();
  if (m_nWidth == 1) return m_bSigned ? 127 : 255;
  if (m_nWidth == 2) return m_bSigned ? 32767 : 65535;
  // An unsigned 4-byte member reaches 4294967295, above any int32 bound.
  return m_bSigned ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::uint32_t>::max();
}

// An index outside 0..m_nCount-1 gives an empty reference; otherwise the element lies m_nWidth
// bytes per step past the first, so index 3 of a 2-byte array starts 6 bytes in.
cFieldRef ElementOf(const cNumericField& field, int index) {
  if (index < 0 || index >= field.m_nCount) return {};
  char* first = static_cast<char*>(field.m_pData);
  return {first + static_cast<std::size_t>(index) * static_cast<std::size_t>(field.m_nWidth), field.m_nWidth,
          field.m_bSigned, field.m_bDouble, nullptr};
}

// Accepts "name" (index -1, name not empty) or "name[digits]" with a non-empty name and a
// non-negative decimal index; "[1]", "a[]", "a[1x]" and "a[-1]" are all refused.
bool SplitIndexedName(std::string_view key, std::string_view& name, int& index) {
  index = -1;
  const std::size_t open = key.find('[');
  if (open == std::string_view::npos) {
    name = key;
    return !key.empty();
  }
  if (key.back() != ']' || open == 0) return false;
  const std::string_view digits = key.substr(open + 1, key.size() - open - 2);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size() || index < 0) return false;
  name = key.substr(0, open);
  return true;
}

cFieldRef FindField(cFieldRecord& record, const char* subRecord, std::string_view key, int version) {
  // A null or empty sub-record path means the record itself.
  cFieldRecord* target = subRecord && *subRecord ? WalkRecord(record, subRecord) : &record;
  std::string_view name;
  int index = -1;
  if (!target || !SplitIndexedName(key, name, index)) return {};
  cFieldRegistrar registrar;
  target->RegisterFields(version, registrar);
  // Elements a record stores as numbers of their own are registered under the key
  // itself ("m_nDefPaletteStage[1]").
  if (index >= 0)
    for (const cNumericField& field : registrar.Numeric())
      if (key == field.m_szName && field.m_nCount == 1) return ElementOf(field, 0);
  // The first numeric member with the name wins; a scalar asked for with an index such as
  // "m_nSpeed[2]" goes to ElementOf and comes back empty unless the index is 0.
  for (const cNumericField& field : registrar.Numeric()) {
    if (name != field.m_szName) continue;
    // An array is named with its element; a scalar without an index.
    if (index < 0 && field.m_nCount != 1) return {};
    return ElementOf(field, index < 0 ? 0 : index);
  }
  // Texts match only when no index is given; anything still unmatched goes to FieldExtra with the
  // split name and index.
  if (index < 0) {
    for (const cStringField& field : registrar.Strings())
      if (name == field.m_szName) return cFieldRef::Of(*field.m_pText);
  }
  return target->FieldExtra(name, index);
}

cFieldRef FindField(cFieldRecord& record, const cFieldDesc& field, int version) {
  if (!field.m_szKey) return {};
  return FindField(record, field.m_szRecord, field.m_szKey, version);
}

cFieldRef FindField(cFieldRecord& record, const cFieldDesc& field) {
  return FindField(record, field, g_nCurrentVersion);
}

// Checks run in order: layout kinds pass, then presence, text against number, decimal against
// integer, the slider's width, and last the range against the member's type.
std::string CheckFieldBinding(const cFieldDesc& field, const cFieldRef& ref) {
  if (!field.Binds()) return "";
  if (!ref) return "no member";
  if (IsTextKind(field.m_eKind)) return ref.IsText() ? "" : "a text control on a number";
  if (!ref.IsNumber()) return "a number control on a text";
  if (field.m_eKind == eFieldKind::Decimal) return ref.m_bDouble ? "" : "a decimal control on an integer";
  if (ref.m_bDouble) return "an integer control on a decimal";
  if (field.m_eKind == eFieldKind::Slider && (ref.m_nWidth != 4 || !ref.m_bSigned)) return "a slider on a member not int32";
  // Selectors over names and rows take their values from the rules, not the table.
  const bool ranged = field.m_eKind == eFieldKind::Number || field.m_eKind == eFieldKind::Check ||
                      field.m_eKind == eFieldKind::Options || field.m_eKind == eFieldKind::Slider ||
                      field.m_eKind == eFieldKind::Graphic;
  if (!ranged) return "";
  // Check boxes need 0..1; options with a value table span its least and greatest entries,
  // otherwise m_nMin up to m_nMin plus the option count minus one, so three options from 2 span
  // 2..4.
  std::int64_t low = field.m_nMin;
  std::int64_t high = field.m_nMax;
  if (field.m_eKind == eFieldKind::Check) low = 0, high = 1;
  if (field.m_eKind == eFieldKind::Options && !field.m_values.empty()) {
    if (field.m_values.size() != field.m_options.size()) return "the value table and the options differ in length";
    const auto [least, most] = std::minmax_element(field.m_values.begin(), field.m_values.end());
    low = *least;
    high = *most;
  } else if (field.m_eKind == eFieldKind::Options && !field.m_options.empty()) {
    high = low + static_cast<std::int64_t>(field.m_options.size()) - 1;
  }
  if (low > high) return "the range is empty";
  // For example, a Number control of 0..300 on an unsigned 1-byte member fails here, since 300
  // exceeds 255.
  if (low < ref.TypeMin() || high > ref.TypeMax())
    return "the range " + std::to_string(low) + ".." + std::to_string(high) + " does not fit " +
           std::to_string(ref.m_nWidth) + (ref.m_bSigned ? " signed" : " unsigned") + " bytes";
  return "";
}

}  // namespace mn::record
