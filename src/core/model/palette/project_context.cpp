/*
 * Fills a cProjectContext from the project's files without saving anything. Each database table
 * loads from the data folder, then from the default folder, and the database is normalised before
 * the common palette and the options load. Both of those load against an entry context with no
 * stage.
 */
#include "model/palette/project_context.h"

#include "model/palette/palette_files.h"
#include "model/palette/palette_inheritance.h"
#include "record/record_file.h"

namespace mn::model {

cEntryContext cProjectContext::Context(const cStagePalette* stage) const {
  return MakeEntryContext(m_database, m_common, stage);
}

void LoadProjectContextReadOnly(cProjectContext& context, record::cLoadWarnings& warnings) {
  context.m_database.ApplyDefaults();
  // A failed load from the data folder adds its error as a warning before the default folder is
  // tried. If that also fails, its own error is added too, so a table can give two warnings.
  context.m_database.ForEachTable([&warnings](auto& table, const char* file, int, bool) {
    std::string error;
    if (record::LoadTable(table, std::string(kDatabaseFolder) + file, &error)) return;
    warnings.Add(error);
    if (!record::LoadTable(table, std::string(kDefaultDatabaseFolder) + file, &error)) warnings.Add(error);
  });
  context.m_database.Normalize();
  // The common palette is loaded and, on failure, reset from m_options before LoadProjectOptions
  // runs, so both see the options as they stand at that point.
  if (!LoadCommonPalette(context.m_common, context.m_options, context.Context(nullptr), warnings, false))
    context.m_common.ResetToDefaults(context.m_options);
  LoadProjectOptions(context.m_options, context.Context(nullptr), warnings, false);
}

}  // namespace mn::model
