// Stage files (*.stg4_NNN). A stage is read and written in its project's context: the
// database for normalisation, the common palette for the inheritance of placed entries,
// the project options for palette lists that are too short. The tool reads those files
// (data\ first, then default\) and never writes them. Without a project the stage is
// shown and written as it is stored.
#include <memory>

#include "kinds/kinds.h"
#include "model/palette/project_context.h"
#include "record/record_file.h"
#include "record_kind.h"
#include "stage/stage_file.h"

namespace mn::cli {
namespace {

class cLoadedStage : public cLoadedFile {
 public:
  bool m_bInProject = false;
  model::cProjectContext m_project;  // what m_context points into, for the save
  stage::cStageContext m_context;
  stage::cStage m_stage;

  record::cDumpNode Dump() const override { return m_stage.Dump(); }
  bool SavedBytes(std::string& bytes, std::string& error) const override {
    if (!m_bInProject) return record::RecordFileBytes(m_stage, bytes, &error);
    return stage::StageFileBytes(m_stage, m_context, bytes, &error);
  }
};

std::unique_ptr<cLoadedFile> LoadStage(const std::filesystem::path& path, const model::cProjectContext* project,
                                       std::string& error) {
  auto loaded = std::make_unique<cLoadedStage>();
  record::cOpenedFile file;
  if (!record::OpenNativeForRead(path, file, &error)) return nullptr;
  if (!project) {
    if (!record::ReadRecordBytes(loaded->m_stage, file, &error)) return nullptr;
    return loaded;
  }
  loaded->m_bInProject = true;
  loaded->m_project = *project;
  loaded->m_context =
      stage::StageContextOf(loaded->m_project.m_database, loaded->m_project.m_common, loaded->m_project.m_options);
  if (!stage::ReadStageBytes(loaded->m_stage, file, loaded->m_context, &error)) return nullptr;
  return loaded;
}

// "name.stg4_NNN" with three digits.
bool IsStageName(const std::string& name) {
  const std::size_t at = name.rfind(".stg4_");
  if (at == std::string::npos || name.size() != at + 9) return false;
  for (std::size_t i = at + 6; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

}  // namespace

cFileKind StageKind() { return {"Stage", IsStageName, LoadStage, true}; }

}  // namespace mn::cli
