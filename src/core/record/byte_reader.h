#pragma once
// Bounds-checked little-endian reader over the bytes of one file. Every failure names
// the file and the byte offset, so a corrupt file is reported, never read past.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "record/read_error.h"

namespace mn::record {

static_assert(std::endian::native == std::endian::little,
              "the file formats are little-endian and are read in place");

class cByteReader {
 public:
  cByteReader(std::string_view bytes, std::string fileName, int version = 0)
      : m_bytes(bytes), m_strFileName(std::move(fileName)), m_nVersion(version) {}

  int Version() const { return m_nVersion; }
  void SetVersion(int version) { m_nVersion = version; }
  const std::string& FileName() const { return m_strFileName; }
  std::size_t Offset() const { return m_nOffset; }
  std::size_t Remaining() const { return m_bytes.size() - m_nOffset; }
  bool AtEnd() const { return m_nOffset == m_bytes.size(); }
  // The bytes not read yet, for readers that recognise repeated records by their bytes.
  std::string_view Rest() const { return m_bytes.substr(m_nOffset); }
  // Passes over size bytes already recognised through Rest (fails like ReadBytes).
  void Skip(std::size_t size, const char* what) {
    if (size > Remaining()) ReadBytes(nullptr, size, what);
    m_nOffset += size;
  }

  // Copies size bytes into dest or fails naming what was being read.
  void ReadBytes(void* dest, std::size_t size, const char* what);

  template <class T>
  T Read(const char* what) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    ReadBytes(&value, sizeof(T), what);
    return value;
  }
  std::int32_t Int32(const char* what) { return Read<std::int32_t>(what); }

  // A count of elements that each take at least minBytesEach bytes: negative counts and
  // counts the rest of the file cannot hold fail before anything is allocated.
  std::int32_t Count(const char* what, std::size_t minBytesEach);

  // Throws cReadError with "<file>: byte offset <n>: <message>".
  [[noreturn]] void Fail(const std::string& message) const;
  [[noreturn]] void FailAt(std::size_t offset, const std::string& message) const;

 private:
  std::string_view m_bytes;
  std::string m_strFileName;
  int m_nVersion;
  std::size_t m_nOffset = 0;
};

}  // namespace mn::record
