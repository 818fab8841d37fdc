/*
 * Applies an edited database to a project. The changed tables are saved first. Only when that
 * succeeds does the project take the edited copy, keep the written file names and reload the
 * character-exclusive bitmaps.
 */
#include "app/database_apply.h"

namespace mn::app {

bool ApplyDatabase(cProject& project, model::cGameDatabase& edited, cDatabaseApplied& applied, std::string& error) {
  std::vector<std::string> written;
  if (!model::SaveChangedTables(edited, project.m_database, written, error)) {
    error = std::string(kDatabaseWriteFailed) + "\n" + error + "\n" + kDatabaseFilesKept;
    return false;
  }
  project.m_database = edited;
  applied.m_astrWritten = std::move(written);
  applied.m_strBitmapError.clear();
  LoadCharaExcBitmaps(project, applied.m_strBitmapError);
  return true;
}

}  // namespace mn::app
