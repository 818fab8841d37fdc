#pragma once
// Variables named inside texts: a message shows "#C12." or "#S3_4z." (common or stage
// variable 12 or 3), and a code line reads and writes "C12" and "S3" (after an object
// such as "my." too). The texts are CP932; the marks and digits are ASCII, which never
// occurs as the second byte of a double-byte character, so a byte scan is safe.
#include <cstdint>
#include <string_view>
#include <vector>

namespace mn::refs {

struct cTextVar {
  bool m_bStage = false;
  std::int32_t m_nNumber = 0;
  bool operator==(const cTextVar&) const = default;
};

std::vector<cTextVar> MessageVars(std::string_view text);
std::vector<cTextVar> CodeVars(std::string_view code);

}  // namespace mn::refs
