#pragma once
// Builds a file's bytes in memory. A value that cannot be stored (a text too long for
// the format) marks the writer failed with a message; the saver then refuses to
// replace the file.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace mn::record {

class cByteWriter {
 public:
  void WriteBytes(const void* data, std::size_t size) {
    m_bytes.append(static_cast<const char*>(data), size);
  }
  template <class T>
  void Write(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    WriteBytes(&value, sizeof(T));
  }
  void Int32(std::int32_t value) { Write(value); }
  // Room for at least size bytes in all, so that a large file is built without copies.
  void Reserve(std::size_t size) {
    if (size > m_bytes.capacity()) m_bytes.reserve(size);
  }

  // Records the first failure only; later bytes are still collected but never saved.
  void Fail(std::string message) {
    if (m_strError.empty()) m_strError = std::move(message);
  }
  bool Failed() const { return !m_strError.empty(); }
  const std::string& Error() const { return m_strError; }

  const std::string& Bytes() const { return m_bytes; }
  std::string TakeBytes() { return std::move(m_bytes); }
  std::size_t Size() const { return m_bytes.size(); }

 private:
  std::string m_bytes;
  std::string m_strError;
};

}  // namespace mn::record
