/*
 * Converts between CP932 and UTF-8 through iconv and walks CP932 bytes by hand, treating a lead
 * byte and the byte after it as one character. Display conversion replaces bad bytes, edit
 * conversion fails on them, and literal conversion throws.
 */
#include "text/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace mn::text {
namespace {

// One conversion through iconv. Returns false on an invalid or incomplete sequence
// unless replacement is asked for, in which case the bad byte becomes U+FFFD.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out,
             bool replaceBad) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.clear();
  // Four output bytes per input byte plus slack. If iconv still reports E2BIG, the converted part
  // has already been appended and the loop refills the same buffer.
  std::string buffer(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buffer.data();
    std::size_t dstLeft = buffer.size();
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer.data(), buffer.size() - dstLeft);
    if (r == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (!replaceBad) {
        ok = false;
        break;
      }
      // Bad input is skipped one byte at a time, so a broken double-byte pair may give one or two
      // replacement characters.
      out += "\xEF\xBF\xBD";
      ++src;
      --srcLeft;
    }
  }
  iconv_close(cd);
  return ok;
}

}  // namespace

bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  // The result is ignored: if the converter cannot be opened, the text comes back empty.
  Convert("UTF-8", "CP932", cp932, out, true);
  return out;
}

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
  std::string converted;
  if (!Convert("CP932", "UTF-8", utf8, converted, false)) return false;
  out = std::move(converted);
  return true;
}

std::string Cp932(std::string_view utf8Literal) {
  std::string out;
  if (!Utf8ToCp932(utf8Literal, out))
    throw std::logic_error("text literal has no CP932 form: " + std::string(utf8Literal));
  return out;
}

std::size_t FindLastSeparator(std::string_view cp932) {
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < cp932.size(); ++i) {
    auto byte = static_cast<unsigned char>(cp932[i]);
    if (IsLeadByte(byte)) {
      ++i;  // the trail byte may be 0x5C and is not a separator
      continue;
    }
    if (byte == '\\') found = i;
  }
  return found;
}

std::size_t CharacterCount(std::string_view cp932) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < cp932.size(); ++i, ++count)
    if (IsLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size()) ++i;
  return count;
}

std::string CutToBytes(std::string_view cp932, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < cp932.size()) {
    std::size_t width = IsLeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + width > maxBytes) break;
    end += width;
  }
  // 'A' followed by a double-byte character, with maxBytes 2, stops after 1 byte. A lone lead byte
  // at the end can push end one past the text, hence the min.
  return std::string(cp932.substr(0, std::min(end, cp932.size())));
}

}  // namespace mn::text
