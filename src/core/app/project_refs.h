#pragma once
// The reference index the editor asks. A worker reads every file of the project once
// (refs/index_files.h); a saved stage's part is then rebuilt from what was written. When
// asked, the records the editor holds are laid over the files: the shared records as
// they are in memory, and the open stage when it has changes the file lacks (or no
// file yet), so a warning counts what the user sees.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/database/game_database.h"
#include "model/options/project_option.h"
#include "model/palette/palette.h"
#include "model/system/system_data.h"
#include "model/variables/var_name.h"
#include "refs/project_index.h"
#include "stage/stage.h"
#include "worldmap/world_map.h"

namespace mn::app {

class cProject;

// The records an index is brought up to date with.
struct cLiveRecords {
  const model::cCommonPalette& m_common;
  const model::cGameDatabase& m_database;
  const model::cSystemData& m_system;
  const worldmap::cWorldMap& m_worldMap;
  const model::cProjectOption& m_options;
  const model::cVarNameTable& m_varNames;
  const stage::cStage* m_pStage = nullptr;  // null while no stage is open
  std::string m_strStagePath;               // stored path of the open stage; empty: not saved yet
  bool m_bStageModified = false;
};
cLiveRecords LiveRecordsOf(const cProject& project);

// The name (CP932, as stored) of a row, an entry of the common or the open stage's
// palette, or a variable; empty for a file and for a number with nothing there.
std::string TargetName(const cLiveRecords& live, refs::eTarget target, std::int32_t number);

// The name the part of an open stage that has no file yet goes by.
inline constexpr const char* kUnsavedStagePart = "(新規ステージ)";

class cProjectRefs {
 public:
  cProjectRefs() = default;
  ~cProjectRefs();
  cProjectRefs(const cProjectRefs&) = delete;
  cProjectRefs& operator=(const cProjectRefs&) = delete;

  // Starts reading the project's files (in the current folder) on a worker; a build
  // already running is stopped first.
  void Start();
  bool Building() const { return m_thread.joinable() && !m_bDone.load(std::memory_order_acquire); }
  // Waits for the worker and takes what it read.
  void Wait();

  // The index of the files with live laid over them (waits for a worker still running).
  const refs::cProjectIndex& Current(const cLiveRecords& live);
  // The stage file whose palette and variables the open stage's targets are.
  static std::string StagePartFile(const cLiveRecords& live);

  // A stage was written to storedPath: its part is what was written. Parts of stage
  // files that are no longer there (an old version moved away or deleted) go.
  void StageSaved(const stage::cStage& written, const std::string& storedPath);

  // Files the worker could not read (the reader's messages).
  const std::vector<std::string>& Errors() const { return m_errors; }

 private:
  void Take();
  void ForgetRemovedStages();

  std::thread m_thread;
  std::atomic<bool> m_bCancel{false};
  std::atomic<bool> m_bDone{false};
  refs::cProjectIndex m_built;     // the worker's, taken once it is done
  std::vector<std::string> m_builtErrors;

  refs::cProjectIndex m_files;     // the files as they are on disk
  std::vector<std::shared_ptr<const refs::cIndexPart>> m_savedWhileBuilding;
  refs::cProjectIndex m_current;   // m_files with the live records laid over
  std::vector<std::string> m_errors;
};

}  // namespace mn::app
