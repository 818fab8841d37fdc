/*
 * Implements the checked reads: each read compares its size with the bytes left before copying,
 * and each failure throws cReadError naming the file and a byte offset.
 */
#include "record/byte_reader.h"

namespace mn::record {

void cByteReader::ReadBytes(void* dest, std::size_t size, const char* what) {
  if (size > Remaining())
    Fail(std::string("the file ends inside ") + what + " (" + std::to_string(size) +
         " bytes wanted, " + std::to_string(Remaining()) + " left)");
  // A read of size 0 copies nothing, so an empty read may pass a null dest.
  if (size) std::memcpy(dest, m_bytes.data() + m_nOffset, size);
  m_nOffset += size;
}

std::int32_t cByteReader::Count(const char* what, std::size_t minBytesEach) {
  // The offset from before the count is kept, so failures point at the count itself and not past
  // it.
  const std::size_t at = m_nOffset;
  std::int32_t count = Int32(what);
  if (count < 0) FailAt(at, std::string("negative ") + what + " " + std::to_string(count));
  // Dividing instead of multiplying cannot overflow: with 10 bytes left at 4 bytes each, counts up
  // to 2 pass and 3 fails. minBytesEach 0 skips this check.
  if (minBytesEach && static_cast<std::size_t>(count) > Remaining() / minBytesEach)
    FailAt(at, std::string(what) + " " + std::to_string(count) +
                   " is more than the rest of the file can hold");
  return count;
}

void cByteReader::Fail(const std::string& message) const { FailAt(m_nOffset, message); }

void cByteReader::FailAt(std::size_t offset, const std::string& message) const {
  throw cReadError(m_strFileName + ": byte offset " + std::to_string(offset) + ": " + message);
}

}  // namespace mn::record
