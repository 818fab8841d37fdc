#pragma once
// Record texts are Shift-JIS (code page 932) bytes kept exactly as read. They turn
// into UTF-8 only for display and go back to CP932 only when the user edits them.
#include <string>
#include <string_view>

namespace mn::text {

// True for the first byte of a double-byte CP932 character.
bool IsLeadByte(unsigned char byte);

// CP932 bytes to UTF-8. Bytes that do not decode become U+FFFD, so a damaged text
// still shows and never throws.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 to CP932. Returns false (and leaves out) when a character has no CP932 form.
bool Utf8ToCp932(std::string_view utf8, std::string& out);

// For Japanese literals of the source code that are stored into records: the UTF-8
// literal converted once to CP932. A literal without a CP932 form is a programming
// error and ends in std::logic_error.
std::string Cp932(std::string_view utf8Literal);

// Byte index of the last '\' that is a path separator (not the second byte of a
// double-byte character), or npos.
std::size_t FindLastSeparator(std::string_view cp932);

// Number of characters in a CP932 text (a double-byte character counts once).
std::size_t CharacterCount(std::string_view cp932);

// Cuts a CP932 text to at most maxBytes bytes without splitting a double-byte character.
std::string CutToBytes(std::string_view cp932, std::size_t maxBytes);

}  // namespace mn::text
