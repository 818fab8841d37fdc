#include "media/sound_paths.h"

#include <algorithm>
#include <cctype>

#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::media {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

bool HasExtension(std::string_view stored, std::string_view lowerExtension) {
  return Lower(text::ExtensionOf(stored)) == lowerExtension;
}

std::string WithLowerExtension(std::string_view stored) {
  const std::string extension = text::ExtensionOf(stored);
  // Only an ASCII extension: in a double-byte character a trail byte may look like a
  // capital letter.
  const bool ascii = std::all_of(extension.begin(), extension.end(), [](char c) { return (c & 0x80) == 0; });
  if (extension.empty() || !ascii) return std::string(stored);
  return text::WithoutExtension(stored) + "." + Lower(extension);
}

std::string LogName(std::string_view stored) { return text::Cp932ToUtf8(stored); }

}  // namespace mn::media
