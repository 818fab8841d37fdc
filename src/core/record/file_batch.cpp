#include "record/file_batch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "record/atomic_file.h"

namespace mn::record {
namespace fs = std::filesystem;
namespace {

fs::path WithSuffix(const fs::path& target, const char* suffix) {
  fs::path path = target;
  path += suffix;
  return path;
}

// The new bytes wait here until every file of the batch is written; the old file is
// kept here until every rename succeeded. Both end in the suffix stray saves have.
fs::path PendingPath(const fs::path& target) { return WithSuffix(target, ".new.saving"); }
fs::path KeptPath(const fs::path& target) { return WithSuffix(target, ".old.saving"); }

void RemoveQuietly(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

// The old files of the first count targets come back; their kept copies go.
void PutBack(const std::vector<cBatchFile>& files, std::size_t count, const std::vector<bool>& existed) {
  for (std::size_t i = 0; i < count; ++i) {
    const fs::path& target = files[i].m_target;
    if (existed[i]) ::rename(KeptPath(target).c_str(), target.c_str());
    else RemoveQuietly(target);
  }
}

}  // namespace

bool WriteFilesTogether(const std::vector<cBatchFile>& files, std::string& error) {
  // Every new file is written in full before any target changes.
  for (std::size_t i = 0; i < files.size(); ++i) {
    RemoveQuietly(PendingPath(files[i].m_target));
    if (WriteFileSynced(PendingPath(files[i].m_target), files[i].m_bytes, error)) continue;
    for (std::size_t j = 0; j < i; ++j) RemoveQuietly(PendingPath(files[j].m_target));
    return false;
  }
  // The old files stay reachable under a second name (a link, so the target itself
  // never goes missing) while the new ones take their place.
  std::vector<bool> existed(files.size(), false);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path& target = files[i].m_target;
    RemoveQuietly(KeptPath(target));
    std::error_code ec;
    existed[i] = fs::exists(target, ec);
    const bool kept = !existed[i] || ::link(target.c_str(), KeptPath(target).c_str()) == 0;
    if (kept && ::rename(PendingPath(target).c_str(), target.c_str()) == 0) continue;
    error = std::string("cannot replace ") + target.string() + ": " + std::strerror(errno);
    PutBack(files, i, existed);
    for (std::size_t j = i; j < files.size(); ++j) RemoveQuietly(PendingPath(files[j].m_target));
    RemoveQuietly(KeptPath(target));
    return false;
  }
  for (const cBatchFile& file : files) RemoveQuietly(KeptPath(file.m_target));
  if (!files.empty()) SyncFolder(files.front().m_target.parent_path());
  return true;
}

}  // namespace mn::record
