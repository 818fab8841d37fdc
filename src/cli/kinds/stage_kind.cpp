// Stage files (*.stg4_NNN). A stage is read and written in its project's context: the
// database for normalisation, the common palette for the inheritance of placed entries.
// The tool reads those files (data\ first, then default\) and never writes them.
#include <memory>

#include "kinds/kinds.h"
#include "record/record_file.h"
#include "record_kind.h"
#include "stage/stage_file.h"

namespace mn::cli {
namespace {

class cLoadedStage : public cLoadedFile {
 public:
  stage::cStage m_stage;
  model::cGameDatabase m_database;
  model::cEntryList<model::cEdBlock> m_commonBlocks;
  model::cEntryList<model::cEdChara> m_commonCharas;
  model::cEntryList<model::cEdItem> m_commonItems;
  stage::cStageContext m_context;

  record::cDumpNode Dump() const override { return m_stage.Dump(); }
  bool SavedBytes(std::string& bytes, std::string& error) const override {
    return stage::StageFileBytes(m_stage, m_context, bytes, &error);
  }
};

bool OpenProjectFile(const std::string& name, record::cOpenedFile& file) {
  return record::OpenForRead("data\\" + name, file, nullptr) ||
         record::OpenForRead("default\\" + name, file, nullptr);
}

// Tables the project does not have keep their built-in rows.
void ReadDatabase(model::cGameDatabase& db) {
  db.ForEachTable([](auto& table, const char* name, int, bool) {
    record::cOpenedFile file;
    if (OpenProjectFile(std::string("database\\") + name, file)) record::ReadTableBytes(table, file, nullptr);
  });
  db.Normalize();
}

// The common palette file: an empty field record, then the three lists.
bool ReadCommonLists(cLoadedStage& loaded, std::string& error) {
  record::cOpenedFile file;
  if (!OpenProjectFile("CommonPalette.cplt4", file)) {
    error = "a stage needs its project's common palette (data\\CommonPalette.cplt4); use --project";
    return false;
  }
  try {
    record::cByteReader in(file.m_bytes, file.m_strName, file.m_nVersion);
    in.Skip(4, "the data version");
    record::cFieldRecord head;
    head.Read(in);
    record::ReadList(loaded.m_commonBlocks, in);
    record::ReadList(loaded.m_commonCharas, in);
    record::ReadList(loaded.m_commonItems, in);
    return true;
  } catch (const record::cReadError& e) {
    error = e.what();
    return false;
  }
}

std::unique_ptr<cLoadedFile> LoadStage(const std::filesystem::path& path, std::string& error) {
  auto loaded = std::make_unique<cLoadedStage>();
  ReadDatabase(loaded->m_database);
  if (!ReadCommonLists(*loaded, error)) return nullptr;
  stage::cStageContext& context = loaded->m_context;
  context.m_entries = stage::EntryContextOf(loaded->m_database);
  context.m_pCommonBlocks = &loaded->m_commonBlocks;
  context.m_pCommonCharas = &loaded->m_commonCharas;
  context.m_pCommonItems = &loaded->m_commonItems;
  record::cOpenedFile file;
  if (!record::OpenNativeForRead(path, file, &error) ||
      !stage::ReadStageBytes(loaded->m_stage, file, context, &error))
    return nullptr;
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

cFileKind StageKind() { return {"Stage", IsStageName, LoadStage}; }

}  // namespace mn::cli
