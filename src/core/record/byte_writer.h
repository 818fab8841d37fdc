#pragma once
// Builds a file's bytes in memory. A value that cannot be stored (a text too long for
// the format) marks the writer failed with a message; the saver then refuses to
// replace the file.
//
// A writer that streams hands its bytes on in blocks while they are made (a save
// writes a large file as it builds it, never holding all of it): once a block's worth
// has gathered it goes to the sink and the memory is used again.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mn::record {

class cByteWriter {
 public:
  // Takes the next bytes of the file; false (with the reason) when they could not be
  // written, which fails the writer.
  using cSink = std::function<bool(std::string_view bytes, std::string& error)>;

  // From now on, bytes go to sink whenever blockSize of them have gathered; Finish
  // hands on the rest.
  void StreamTo(cSink sink, std::size_t blockSize) {
    m_sink = std::move(sink);
    m_nBlock = blockSize;
    m_bytes.reserve(blockSize + blockSize / 4);
    if (m_bytes.size() >= m_nBlock) Pass();
  }
  // Hands the gathered bytes to the sink; false when the writer has failed.
  bool Finish() {
    if (m_sink) Pass();
    return !Failed();
  }

  void WriteBytes(const void* data, std::size_t size) {
    m_bytes.append(static_cast<const char*>(data), size);
    if (m_bytes.size() >= m_nBlock) Pass();
  }
  template <class T>
  void Write(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    WriteBytes(&value, sizeof(T));
  }
  void Int32(std::int32_t value) { Write(value); }
  // Room for size more bytes at the end, for the caller to fill at once: the pointer
  // is good until the next call on the writer.
  char* Extend(std::size_t size) {
    if (m_bytes.size() >= m_nBlock) Pass();
    const std::size_t at = m_bytes.size();
    m_bytes.resize(at + size);
    return m_bytes.data() + at;
  }
  // Room for at least size bytes in all, so that a large file is built without copies.
  void Reserve(std::size_t size) {
    if (!m_sink && size > m_bytes.capacity()) m_bytes.reserve(size);
  }

  // Records the first failure only; later bytes are still collected but never saved.
  void Fail(std::string message) {
    if (m_strError.empty()) m_strError = std::move(message);
  }
  bool Failed() const { return !m_strError.empty(); }
  const std::string& Error() const { return m_strError; }

  // What is gathered and not handed on yet (the whole file when the writer does not
  // stream); Size counts every byte written.
  const std::string& Bytes() const { return m_bytes; }
  std::string TakeBytes() { return std::move(m_bytes); }
  std::size_t Size() const { return m_nPassed + m_bytes.size(); }

 private:
  static constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);
  void Pass() {
    if (!m_sink) return;
    if (!Failed() && !m_bytes.empty()) {
      std::string error;
      if (!m_sink(m_bytes, error)) Fail(error);
    }
    m_nPassed += m_bytes.size();
    m_bytes.clear();
  }

  std::string m_bytes;
  std::string m_strError;
  cSink m_sink;
  std::size_t m_nBlock = kNoBlock;
  std::size_t m_nPassed = 0;
};

}  // namespace mn::record
