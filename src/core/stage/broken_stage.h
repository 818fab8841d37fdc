#pragma once
// A stage save keeps the previous file as a work copy under data\work\ (work_copy.h)
// while it writes the stage file, whose last four bytes are the end marker. A stage file
// of a version that carries the marker but ends without it was torn by an interrupted
// save; its work copy takes its place. Beside a whole stage file a work copy is a
// leftover of a save that died after the new file was in place (or before it started
// writing): it goes, so that data\work\ never grows and a later recovery can never
// pick an old copy.
#include <cstdint>
#include <string>

#include "stage/stage.h"
#include "stage/work_copy.h"

namespace mn::stage {

struct cRecoveryResult {
  bool m_bBroken = false;     // the file lacked its end marker
  bool m_bRecovered = false;  // the work copy replaced it
  std::string m_strMessage;   // UTF-8 text to show, empty when there is nothing to say
  std::string m_strCaption;
};

// Checks the stage file and restores it from its work copy when it is broken. A broken
// file without a work copy is kept as it is (the load then reports it), so the stage
// is never lost. Beside a whole file the work copy is removed without a word: it is
// never newer than the file (the previous version, or the same bytes).
cRecoveryResult RecoverBrokenStage(const std::string& storedPath);

// What RecoverBrokenStage would find, without changing anything (for the project
// check): a whole file (or one too old to tell), a torn one with a work copy to take
// its place, or a torn one without.
enum class eStageFileState { Whole, TornWithWorkCopy, TornWithoutWorkCopy };
eStageFileState InspectStageFile(const std::string& storedPath);

}  // namespace mn::stage
