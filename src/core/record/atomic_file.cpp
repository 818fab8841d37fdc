#include "record/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "base/disk_space.h"

namespace mn::record {
namespace fs = std::filesystem;
namespace {

// Writes what produce gives to path (created or truncated), flushed and synced; a file
// that could not be written in full is removed again. Each failure keeps the system's
// reason (errorNumber) before anything else can change errno. A block that cannot fit
// on the disk is not begun, so that a save never fills the disk.
bool WriteSynced(const fs::path& path, const std::function<bool(const cFileSink& sink, std::string& error)>& produce,
                 std::string& error, int* errorNumber) {
  if (errorNumber) *errorNumber = 0;
  int number = 0;
  auto reason = [&](const std::string& what, const fs::path& where) {
    number = errno;
    return what + " " + where.string() + ": " + std::strerror(number);
  };
  std::error_code ec;
  auto giveUp = [&](int fd) {
    if (errorNumber) *errorNumber = number;
    if (fd >= 0) ::close(fd);
    fs::remove(path, ec);
    return false;
  };
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = reason("cannot create", path);
    return giveUp(-1);
  }
  const fs::path folder = path.parent_path();
  const cFileSink sink = [fd, &path, &folder, &reason](std::string_view bytes, std::string& message) {
    const std::optional<std::uintmax_t> free = base::FreeDiskBytes(folder);
    if (free && *free < bytes.size()) {
      errno = ENOSPC;
      message = reason("cannot write", path);
      return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      ssize_t written = ::write(fd, data, left);
      if (written < 0) {
        if (errno == EINTR) continue;
        message = reason("cannot write", path);
        return false;
      }
      data += written;
      left -= static_cast<std::size_t>(written);
    }
    return true;
  };
  if (!produce(sink, error)) return giveUp(fd);
  if (::fsync(fd) != 0) {
    error = reason("cannot flush", path);
    return giveUp(fd);
  }
  if (::close(fd) != 0) {
    error = reason("cannot close", path);
    return giveUp(-1);
  }
  return true;
}

}  // namespace

bool SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool WriteFileSynced(const fs::path& path, std::string_view bytes, std::string& error) {
  return WriteSynced(
      path, [bytes](const cFileSink& sink, std::string& message) { return sink(bytes, message); }, error, nullptr);
}

bool WriteFileAtomic(const fs::path& target, std::string_view bytes, std::string& error, int* errorNumber) {
  return WriteFileAtomic(
      target, [bytes](const cFileSink& sink, std::string& message) { return sink(bytes, message); }, error,
      errorNumber);
}

bool WriteFileAtomic(const fs::path& target,
                     const std::function<bool(const cFileSink& sink, std::string& error)>& produce,
                     std::string& error, int* errorNumber) {
  fs::path temporary = target;
  temporary += kSavingSuffix;
  // A save killed earlier may have left its temporary file; it is never the data.
  std::error_code ec;
  fs::remove(temporary, ec);
  if (errorNumber) *errorNumber = 0;
  if (!WriteSynced(temporary, produce, error, errorNumber)) return false;
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int number = errno;
    error = "cannot replace " + target.string() + ": " + std::strerror(number);
    if (errorNumber) *errorNumber = number;
    fs::remove(temporary, ec);
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

bool IsDiskFull(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

std::vector<fs::path> StraySaves(const fs::path& folder) {
  std::vector<fs::path> found;
  const std::string suffix = kSavingSuffix;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        it->is_regular_file(typeError))
      found.push_back(it->path());
  }
  return found;
}

int RemoveStraySaves(const fs::path& folder) {
  int removed = 0;
  for (const fs::path& stray : StraySaves(folder)) {
    std::error_code ec;
    if (fs::remove(stray, ec)) ++removed;
  }
  return removed;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be opened";
    return false;
  }
  std::string content;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) {
    error = path.string() + ": cannot be read";
    return false;
  }
  content.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(content.data(), size);
  if (!in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  bytes = std::move(content);
  return true;
}

}  // namespace mn::record
