#pragma once
// Builds the bytes of a file inside a test, so that the reader under test sees which
// bytes are meant: version, counts, members, texts.
#include <cstdint>
#include <cstring>
#include <string>

namespace mn::test {

class cBytes {
 public:
  cBytes& I8(std::int8_t v) { return Raw(&v, 1); }
  cBytes& I16(std::int16_t v) { return Raw(&v, 2); }
  cBytes& I32(std::int32_t v) { return Raw(&v, 4); }
  cBytes& F64(double v) { return Raw(&v, 8); }
  // A stored text: int32 length + 1, then the bytes and a NUL (nothing for empty).
  cBytes& Text(const std::string& s) {
    I32(static_cast<std::int32_t>(s.size() + 1));
    if (!s.empty()) {
      m_bytes += s;
      m_bytes += '\0';
    }
    return *this;
  }
  cBytes& Raw(const void* p, std::size_t n) {
    m_bytes.append(static_cast<const char*>(p), n);
    return *this;
  }
  cBytes& Append(const cBytes& other) {
    m_bytes += other.m_bytes;
    return *this;
  }
  const std::string& Str() const { return m_bytes; }
  std::size_t Size() const { return m_bytes.size(); }

 private:
  std::string m_bytes;
};

}  // namespace mn::test
