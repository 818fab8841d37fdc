#pragma once
// What reading a palette needs from the rest of a project (database sizes, project
// options, the common palette), loaded without writing anything back: the
// command-line tool inspects a project and must leave it as it found it.
#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "record/load_warnings.h"

namespace mn::model {

struct cProjectContext {
  cGameDatabase m_database;
  cProjectOption m_options;
  cCommonPalette m_common;
  // The entry context for a palette read with this project; stage may be null.
  cEntryContext Context(const cStagePalette* stage) const;
};

// Each database table from data\database\, else default\database\, else its built-in
// rows; then the common palette and the options the same way, else their defaults, in
// the editor's start-up order (so the tool reads every file as the editor does).
// Nothing is written. What fell back goes into warnings.
void LoadProjectContextReadOnly(cProjectContext& context, record::cLoadWarnings& warnings);

}  // namespace mn::model
