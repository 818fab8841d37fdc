#pragma once
// A stage save writes a work copy under data\work\ first, then the stage file, whose last
// four bytes are the end marker. A stage file of a version that carries the marker but
// ends without it was torn by an interrupted save; its work copy takes its place.
#include <cstdint>
#include <string>

#include "stage/stage.h"

namespace mn::stage {

inline constexpr const char* kWorkFolder = "data\\work\\";

struct cRecoveryResult {
  bool m_bBroken = false;     // the file lacked its end marker
  bool m_bRecovered = false;  // the work copy replaced it
  std::string m_strMessage;   // UTF-8 text to show, empty when there is nothing to say
  std::string m_strCaption;
};

// Checks the stage file and restores it from its work copy when it is broken. A broken
// file without a work copy is kept as it is (the load then reports it), so the stage
// is never lost.
cRecoveryResult RecoverBrokenStage(const std::string& storedPath);

}  // namespace mn::stage
