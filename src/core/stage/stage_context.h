#pragma once
// What the stage needs from the rest of the project to validate and save itself: the
// database sizes for entry normalisation and the music number, the common palette (the
// inheritance parent of placed entries) and the project options (the default entries
// that fill a palette list that is too short).
#include "model/entries/entry_base.h"

namespace mn::model {
class cCommonPalette;
class cProjectOption;
}  // namespace mn::model

namespace mn::stage {

struct cStageContext {
  // Database sizes and the exclusive-bitmap count; the palette sizes are filled in by
  // the stage itself from the common palette and its own.
  model::cEntryContext m_entries;
  const model::cCommonPalette* m_pCommonPalette = nullptr;  // none: no common parents
  const model::cProjectOption* m_pOptions = nullptr;        // none: built-in defaults
};

}  // namespace mn::stage
