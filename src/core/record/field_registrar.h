#pragma once
// The member lists of a record for one data version. A registrar belongs to the
// operation that asks for it (a read, a write, a copy) and dies with it, so records
// keep no lists between operations and copying a record is a plain value copy.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace mn::record {

struct cNumericField {
  void* m_pData;
  std::int32_t m_nCount;   // elements of an array member; 1 for a scalar
  std::int8_t m_nWidth;    // 1, 2, 4 or 8 bytes per element
  bool m_bSigned;
  bool m_bDouble;          // width 8 is always a double
  const char* m_szName;
  std::size_t ByteSize() const {
    return static_cast<std::size_t>(m_nCount) * static_cast<std::size_t>(m_nWidth);
  }
};

struct cStringField {
  std::string* m_pText;
  const char* m_szName;
};

class cFieldRegistrar {
 public:
  // A scalar member: int8/uint8, int16/uint16, int32/uint32 or double.
  template <class T>
  void Add(T& member, const char* name) {
    AddArray(&member, 1, name);
  }
  // An array member: one entry with count > 1.
  template <class T, std::size_t N>
  void Add(T (&member)[N], const char* name) {
    AddArray(member, static_cast<int>(N), name);
  }
  template <class T, std::size_t N>
  void Add(std::array<T, N>& member, const char* name) {
    AddArray(member.data(), static_cast<int>(N), name);
  }
  template <class T>
  void AddArray(T* first, int count, const char* name) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>,
                  "stored members are integers of 1, 2 or 4 bytes or doubles");
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 ||
                  std::is_same_v<T, double>);
    m_numeric.push_back(cNumericField{first, count, static_cast<std::int8_t>(sizeof(T)),
                                      std::is_signed_v<T>, std::is_floating_point_v<T>,
                                      name});
  }
  void Add(std::string& text, const char* name) { m_strings.push_back({&text, name}); }

  const std::vector<cNumericField>& Numeric() const { return m_numeric; }
  const std::vector<cStringField>& Strings() const { return m_strings; }

 private:
  std::vector<cNumericField> m_numeric;
  std::vector<cStringField> m_strings;
};

}  // namespace mn::record
