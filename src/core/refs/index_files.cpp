#include "refs/index_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/palette/palette_files.h"
#include "record/read_error.h"
#include "record/record_file.h"
#include "refs/project_refs.h"
#include "stage/broken_stage.h"
#include "stage/load_cancel.h"
#include "stage/work_copy.h"
#include "text/cp932.h"
#include "text/stored_path.h"
#include "worldmap/world_map_file.h"

namespace mn::refs {
namespace {

// "<name>.stg4_NNN": a stage file, not the temporary of a save or a kept copy.
bool IsStageFileName(const std::string& name) {
  const std::string tag = ".stg4_";
  // At least one character, the tag and three digits are needed: "a.stg4_001" passes, while
  // ".stg4_001" (9 characters) and "a.stg4_01" fail.
  if (name.size() < tag.size() + 4) return false;
  // at is where the tag must start, 9 characters before the end.
  const std::size_t at = name.size() - 3 - tag.size();
  return name.compare(at, tag.size(), tag) == 0 &&
         std::all_of(name.end() - 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The data\ file, else its default\ twin.
template <class Read>
bool ReadShared(const std::string& dataPath, const std::string& defaultPath, Read&& read,
                std::vector<std::string>& errors) {
  std::string error;
  if (read(dataPath, error)) return true;
  std::string fallbackError;
  if (read(defaultPath, fallbackError)) return true;
  errors.push_back(error);
  return false;
}

template <class R>
bool ReadRecordAt(R& record, const std::string& path, std::string& error) {
  // The read starts from a default-built object rather than the current one, so members an old
  // file lacks take their defaults; record changes only on success.
  R fresh;
  if (!record::ReadRecordFile(fresh, path, &error)) return false;
  record = std::move(fresh);
  return true;
}

// A file mapped into memory for one read. Stage files run to tens of megabytes: mapping
// the pages the system already holds costs a fraction of copying them into a fresh
// buffer, which is what a project of many large stages spends its time on.
class cMappedFile {
 public:
  explicit cMappedFile(const std::filesystem::path& path) {
    // Any failure in the constructor leaves the file unopened with no mapping.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (fstat(fd, &info) == 0) {
      // A zero-length file is not mapped but still counts as opened, so its caller reports it as
      // too short rather than unopenable.
      if (info.st_size == 0) m_bEmpty = true;
      // A private, read-only mapping; MAP_POPULATE asks the system to fault the pages in up front.
      void* data = info.st_size > 0 ? mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ,
                                           MAP_PRIVATE | MAP_POPULATE, fd, 0)
                                    : MAP_FAILED;
      if (data != MAP_FAILED) {
        m_pData = data;
        m_nSize = static_cast<std::size_t>(info.st_size);
      }
    }
    // Closing the descriptor does not end the mapping; it lasts until the destructor unmaps it.
    close(fd);
  }
  ~cMappedFile() {
    if (m_pData) munmap(m_pData, m_nSize);
  }
  cMappedFile(const cMappedFile&) = delete;
  cMappedFile& operator=(const cMappedFile&) = delete;

  bool Opened() const { return m_pData || m_bEmpty; }
  std::string_view Bytes() const { return {static_cast<const char*>(m_pData), m_nSize}; }

 private:
  void* m_pData = nullptr;
  std::size_t m_nSize = 0;
  bool m_bEmpty = false;
};

// Reads a stage file's record as stored, as record::ReadRecordFile does.
bool ReadStageFile(stage::cStage& stage, const std::string& storedPath, std::string* error) {
  const cMappedFile file(text::NativePath(storedPath));
  if (!file.Opened()) {
    if (error) *error = storedPath + ": cannot be opened";
    return false;
  }
  const std::string_view bytes = file.Bytes();
  // The data version takes the first 4 bytes, so a shorter file fails before a reader is made.
  if (bytes.size() < 4) {
    if (error) *error = storedPath + ": byte offset 0: the file is too short for its data version";
    return false;
  }
  std::int32_t version = 0;
  std::memcpy(&version, bytes.data(), 4);
  // Set before the read so code running afterwards can ask which version the data came from.
  record::g_nReadVersion = version;
  try {
    record::cByteReader in(bytes, storedPath, version);
    // The reader is built over the whole file, so the version bytes are skipped rather than left
    // out of the view.
    in.Skip(4, "the data version");
    // bytes points into the mapping, which lasts only until this function returns.
    stage.Read(in);
    return true;
  } catch (const record::cReadError& e) {
    if (error) *error = e.what();
    return false;
  }
}

bool ReadDatabase(model::cGameDatabase& db, std::vector<std::string>& errors) {
  bool ok = true;
  db.ForEachTable([&](auto& table, const char* file, int, bool) {
    const std::string name = file;
    // Each table falls back on its own; ReadShared stands first in the && so every table is still
    // read after one fails, while any failure keeps the database part out.
    ok = ReadShared(
             std::string(model::kDatabaseFolder) + name, std::string(model::kDefaultDatabaseFolder) + name,
             [&](const std::string& path, std::string& error) { return record::LoadTable(table, path, &error); },
             errors) &&
         ok;
  });
  return ok;
}

}  // namespace

std::vector<std::string> ProjectStageFiles() {
  std::vector<std::string> files;
  std::error_code ec;
  // A missing folder or an error while listing ends the list with what was found and reports
  // nothing.
  for (std::filesystem::directory_iterator it(text::NativePath("data\\stg4"), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    // An entry whose type cannot be read is treated as not a regular file.
    if (!it->is_regular_file(typeError) || !IsStageFileName(name)) continue;
    std::string stored;
    // Folder names come back as UTF-8 while stored paths are CP932; a name that does not convert
    // is kept as it is.
    if (!text::Utf8ToCp932(name, stored)) stored = name;
    files.push_back("data\\stg4\\" + stored);
  }
  // Sorting fixes the order in which stages are indexed and broken links are listed.
  std::sort(files.begin(), files.end());
  return files;
}

std::shared_ptr<const cIndexPart> IndexStageFile(const std::string& storedPath, std::string* error,
                                                 const std::atomic<bool>* cancel) {
  // A file torn by an interrupted save is what opening it restores: its work copy.
  std::string readPath = storedPath;
  // The work copy is read, but the part is still indexed under the stored path the project uses.
  if (stage::InspectStageFile(storedPath) == stage::eStageFileState::TornWithWorkCopy)
    readPath = std::string(stage::kWorkFolder) + text::FileNameOf(storedPath);
  // Without a caller's flag the scope watches a static flag that is never set.
  static const std::atomic<bool> kNever{false};
  const stage::cLoadCancelScope scope(cancel ? *cancel : kNever);
  stage::cStage stage;
  if (!ReadStageFile(stage, readPath, error)) return nullptr;
  return IndexStage(stage, storedPath);
}

void IndexSharedFiles(cProjectIndex& index, std::vector<std::string>& errors) {
  {
    model::cGameDatabase db;
    // The database lives only in this block, so it is released once its part is built.
    if (ReadDatabase(db, errors)) index.Set(IndexDatabase(db));
  }
  model::cCommonPalette palette;
  if (ReadShared(model::kCommonPalettePath, model::kDefaultCommonPalettePath,
                 [&](const std::string& path, std::string& error) { return ReadRecordAt(palette, path, error); },
                 errors))
    index.Set(IndexCommonPalette(palette));
  model::cSystemData system;
  if (ReadShared(model::kSystemDataPath, model::kDefaultSystemDataPath,
                 [&](const std::string& path, std::string& error) { return ReadRecordAt(system, path, error); },
                 errors))
    index.Set(IndexSystem(system));
  worldmap::cWorldMap map;
  if (ReadShared(worldmap::kWorldMapPath, worldmap::kDefaultWorldMapPath,
                 [&](const std::string& path, std::string& error) { return ReadRecordAt(map, path, error); }, errors))
    index.Set(IndexWorldMap(map));
  model::cProjectOption options;
  if (ReadShared(model::kProjectOptionPath, model::kDefaultProjectOptionPath,
                 [&](const std::string& path, std::string& error) { return ReadRecordAt(options, path, error); },
                 errors))
    index.Set(IndexOptions(options));
  model::cVarNameTable names;
  if (ReadShared(model::kVarNamesPath, model::kDefaultVarNamesPath,
                 [&](const std::string& path, std::string& error) { return record::LoadTable(names, path, &error); },
                 errors))
    index.Set(IndexVarNames(names));
}

cProjectIndex IndexProjectFiles(std::vector<std::string>& errors, const std::atomic<bool>* cancel) {
  cProjectIndex index;
  IndexSharedFiles(index, errors);
  for (const std::string& file : ProjectStageFiles()) {
    // Checked before each stage file; once set, the remaining stages are skipped.
    if (cancel && cancel->load(std::memory_order_relaxed)) break;
    std::string error;
    if (auto part = IndexStageFile(file, &error, cancel)) index.Set(std::move(part));
    else if (!(cancel && cancel->load(std::memory_order_relaxed))) errors.push_back(error);
  }
  return index;
}

}  // namespace mn::refs
