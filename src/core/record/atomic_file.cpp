/*
 * Writes a file by way of a temporary sibling whose name is the target plus kSavingSuffix. The
 * bytes reach it through a sink that loops over partial writes; the file is then synced, closed
 * and renamed over the target, and the folder is synced. A failure before the rename removes the
 * temporary file and leaves the target untouched. RemoveStraySaves clears temporary files left by
 * killed saves, and ReadWholeFile loads a file into memory in one piece.
 */
#include "record/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace mn::record {
namespace fs = std::filesystem;
namespace {

// Must be called right after the failing call, before anything else can change errno.
std::string SystemError(const std::string& what, const fs::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

bool SyncFolder(const fs::path& folder) {
  // An empty parent path means the target lies in the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool WriteFileAtomic(const fs::path& target, std::string_view bytes, std::string& error) {
  // The whole buffer goes to the sink in a single call.
  return WriteFileAtomic(
      target, [bytes](const cFileSink& sink, std::string& message) { return sink(bytes, message); }, error);
}

bool WriteFileAtomic(const fs::path& target,
                     const std::function<bool(const cFileSink& sink, std::string& error)>& produce,
                     std::string& error) {
  fs::path temporary = target;
  // a/b.dat gives a/b.dat.saving in the same folder, so the rename never crosses file systems.
  temporary += kSavingSuffix;
  // A save killed earlier may have left its temporary file; it is never the data.
  std::error_code ec;
  fs::remove(temporary, ec);

  // O_TRUNC empties a leftover that could not be removed above; O_CLOEXEC keeps the descriptor out
  // of child processes.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = SystemError("cannot create", temporary);
    return false;
  }
  const cFileSink sink = [fd, &temporary](std::string_view bytes, std::string& message) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // write may take fewer bytes than asked, so the loop carries on after what was written; EINTR
    // retries the same block.
    while (left > 0) {
      ssize_t written = ::write(fd, data, left);
      if (written < 0) {
        if (errno == EINTR) continue;
        message = SystemError("cannot write", temporary);
        return false;
      }
      data += written;
      left -= static_cast<std::size_t>(written);
    }
    return true;
  };
  // Closes and removes the temporary file, for failures while fd is still open.
  auto giveUp = [&] {
    ::close(fd);
    fs::remove(temporary, ec);
    return false;
  };
  if (!produce(sink, error)) return giveUp();
  // The data must be on disk before the rename, or a crash just after it could leave an empty or
  // partial target.
  if (::fsync(fd) != 0) {
    error = SystemError("cannot flush", temporary);
    return giveUp();
  }
  // After a failed close the descriptor is already released, so giveUp is not used here: fd must
  // not be closed a second time.
  if (::close(fd) != 0) {
    error = SystemError("cannot close", temporary);
    fs::remove(temporary, ec);
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    error = SystemError("cannot replace", target);
    fs::remove(temporary, ec);
    return false;
  }
  // Makes the rename itself durable; its result is not reported, because the new file is already
  // in place.
  SyncFolder(target.parent_path());
  return true;
}

int RemoveStraySaves(const fs::path& folder) {
  int removed = 0;
  std::error_code ec;
  // An unreadable folder, or an error while iterating, ends the loop quietly.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string suffix = kSavingSuffix;
    // The name must be longer than the suffix, so a file named only ".saving" is kept, and so are
    // directories.
    if (name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        it->is_regular_file(ec)) {
      std::error_code removeError;
      // Removal errors are ignored; only files that were actually removed are counted.
      if (fs::remove(it->path(), removeError)) ++removed;
    }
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
  // tellg gives -1 when the size cannot be determined.
  std::streamoff size = in.tellg();
  if (size < 0) {
    error = path.string() + ": cannot be read";
    return false;
  }
  content.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  // A file that shrinks between the seek and the read leaves the stream failed and is reported as
  // unreadable.
  in.read(content.data(), size);
  if (!in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  // bytes changes only on success.
  bytes = std::move(content);
  return true;
}

}  // namespace mn::record
