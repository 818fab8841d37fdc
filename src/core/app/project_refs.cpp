/*
 * Keeps a reference index of the project in two layers. A worker thread reads the files into
 * m_built, and Wait/Take move that into m_files, which later stage saves then update part by part.
 * Current copies m_files into m_current and sets parts built from the records held in memory over
 * it, so only m_current mixes disk and live data. StageSaved and Take share m_savedWhileBuilding,
 * so a save made while the worker runs survives the worker's result replacing m_files. TargetName
 * resolves a target number to a name against the same live records.
 */
#include "app/project_refs.h"

#include "app/project.h"
#include "refs/broken_links.h"
#include "refs/index_files.h"
#include "refs/project_refs.h"

namespace mn::app {

cLiveRecords LiveRecordsOf(const cProject& project) {
  // When no stage is open the stage pointer is null and the path empty, so later code only has to
  // test m_pStage.
  const bool open = project.m_document.m_bStageOpen;
  return {project.m_commonPalette,
          project.m_database,
          project.m_system,
          project.m_worldMap,
          project.m_options,
          model::GValInfo(),
          open ? &project.m_stage : nullptr,
          open ? project.m_document.m_strStagePath : std::string(),
          project.m_document.m_bStageModified};
}

namespace {

template <class List>
std::string NameIn(const List& list, std::int32_t number) {
  // A negative number, or one at or past the end, gives an empty name instead of an out-of-range
  // read.
  return number >= 0 && static_cast<std::size_t>(number) < list.size() ? list[static_cast<std::size_t>(number)].m_strName
                                                                      : std::string();
}

}  // namespace

std::string TargetName(const cLiveRecords& live, refs::eTarget target, std::int32_t number) {
  if (refs::IsTable(target)) {
    std::string name;
    int table = 0;
    // Tables are counted in the order ForEachTable visits them, so a table target's value must
    // equal that position: target 2 matches the third table visited. Every table is still visited,
    // and only the matching one sets the name.
    live.m_database.ForEachTable([&](const auto& rows, const char*, int, bool) {
      if (table++ == target) name = NameIn(rows, number);
    });
    return name;
  }
  const model::cStagePalette* stage = live.m_pStage ? &live.m_pStage->m_palette : nullptr;
  switch (target) {
    case refs::kTargetCommonBlock: return NameIn(live.m_common.m_listBlocks, number);
    case refs::kTargetCommonChara: return NameIn(live.m_common.m_listCharas, number);
    case refs::kTargetCommonItem: return NameIn(live.m_common.m_listItems, number);
    case refs::kTargetStageBlock: return stage ? NameIn(stage->m_listBlocks, number) : std::string();
    case refs::kTargetStageChara: return stage ? NameIn(stage->m_listCharas, number) : std::string();
    case refs::kTargetStageItem: return stage ? NameIn(stage->m_listItems, number) : std::string();
    case refs::kTargetCommonVar: return NameIn(live.m_varNames, number);
    case refs::kTargetStageVar: return live.m_pStage ? NameIn(live.m_pStage->m_listVarNames, number) : std::string();
    default: return {};
  }
}

cProjectRefs::~cProjectRefs() {
  // Cancel is set before the join so the worker can stop early instead of finishing a full read.
  m_bCancel.store(true);
  if (m_thread.joinable()) m_thread.join();
}

void cProjectRefs::Start() {
  // A running build is cancelled and joined before the flags are reset, so the old worker cannot
  // set m_bDone for the new build.
  if (m_thread.joinable()) {
    m_bCancel.store(true);
    m_thread.join();
  }
  m_bCancel.store(false);
  m_bDone.store(false);
  // Saves queued for an earlier build do not belong to this one.
  m_savedWhileBuilding.clear();
  m_thread = std::thread([this] {
    std::vector<std::string> errors;
    refs::cProjectIndex index = refs::IndexProjectFiles(errors, &m_bCancel);
    m_built = std::move(index);
    m_builtErrors = std::move(errors);
    // Release pairs with the acquire in Building, so a caller that sees true also sees m_built
    // written.
    m_bDone.store(true, std::memory_order_release);
  });
}

void cProjectRefs::Wait() {
  // With no worker (never started, or already taken) there is nothing to take, so Take runs once
  // per build.
  if (!m_thread.joinable()) return;
  m_thread.join();
  Take();
}

void cProjectRefs::Take() {
  // This replaces m_files wholly and drops any parts StageSaved set during the build; the loop
  // below puts them back.
  m_files = std::move(m_built);
  m_errors = std::move(m_builtErrors);
  // A save during the build is newer than what the worker may have read.
  for (auto& part : m_savedWhileBuilding) m_files.Set(std::move(part));
  m_savedWhileBuilding.clear();
  ForgetRemovedStages();
}

void cProjectRefs::ForgetRemovedStages() {
  // Files are gathered first and removed afterwards, so m_files is not changed while its parts are
  // walked.
  std::vector<std::string> gone;
  for (const auto& part : m_files.Parts())
    if (part->Kind() == refs::kFileStage && !refs::StoredFileExists(part->File())) gone.push_back(part->File());
  for (const std::string& file : gone) m_files.Remove(file);
}

std::string cProjectRefs::StagePartFile(const cLiveRecords& live) {
  return live.m_strStagePath.empty() ? std::string(kUnsavedStagePart) : live.m_strStagePath;
}

const refs::cProjectIndex& cProjectRefs::Current(const cLiveRecords& live) {
  Wait();
  // m_files is copied on each call, so live parts never leak into the disk layer; the returned
  // reference holds until the next call.
  m_current = m_files;
  m_current.Set(refs::IndexCommonPalette(live.m_common));
  m_current.Set(refs::IndexDatabase(live.m_database));
  m_current.Set(refs::IndexSystem(live.m_system));
  m_current.Set(refs::IndexWorldMap(live.m_worldMap));
  m_current.Set(refs::IndexOptions(live.m_options));
  m_current.Set(refs::IndexVarNames(live.m_varNames));
  if (live.m_pStage) {
    const std::string file = StagePartFile(live);
    // An unmodified stage whose file part exists keeps the part read from disk. A modified stage,
    // or one known only as kUnsavedStagePart (which m_files never holds), is indexed from memory.
    if (live.m_bStageModified || !m_current.Part(file)) m_current.Set(refs::IndexStage(*live.m_pStage, file));
  }
  return m_current;
}

void cProjectRefs::StageSaved(const stage::cStage& written, const std::string& storedPath) {
  std::shared_ptr<const refs::cIndexPart> part = refs::IndexStage(written, storedPath);
  // While a worker is joinable its result will replace m_files at Take, so the part is also queued
  // to be set again then.
  if (m_thread.joinable()) m_savedWhileBuilding.push_back(part);
  m_files.Set(std::move(part));
  ForgetRemovedStages();
}

}  // namespace mn::app
