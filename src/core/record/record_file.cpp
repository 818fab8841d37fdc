/*
 * Reads and writes record files, each a 4-byte data version followed by the record's own output.
 * Opening reads the whole file, takes the version from its first bytes and stores it in
 * thread-local g_nReadVersion. ReadRecordBytes sets that version again and turns a cReadError into
 * a false return with its message. Saving streams the current version and the record through
 * WriteFileAtomic in 1 MiB blocks. FindNewestTagged finds the highest numbered "_NNN" sibling of a
 * name.
 */
#include "record/record_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "record/atomic_file.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::record {
namespace fs = std::filesystem;

// Per thread, the version of the last file opened or read on it; it keeps that value after the
// read ends.
thread_local int g_nReadVersion = 0;

namespace {

// Reads the whole file; messages name it as the caller knows it (stored or native).
bool OpenBytes(const fs::path& path, const std::string& shownName, cOpenedFile& file, std::string* error) {
  file.m_strName = shownName;
  std::string message;
  if (!ReadWholeFile(path, file.m_bytes, message)) {
    // The reading layer's own message is dropped; the error names only the file.
    if (error) *error = shownName + ": cannot be opened";
    return false;
  }
  // A file of 4 bytes opens; anything it lacks is left to the record reader to report.
  if (file.m_bytes.size() < 4) {
    if (error) *error = shownName + ": byte offset 0: the file is too short for its data version";
    return false;
  }
  // Copied in the machine's byte order.
  std::memcpy(&file.m_nVersion, file.m_bytes.data(), 4);
  g_nReadVersion = file.m_nVersion;
  return true;
}

}  // namespace

bool OpenForRead(std::string_view storedName, cOpenedFile& file, std::string* error) {
  // An empty name is opened and reported as "err".
  const std::string name = storedName.empty() ? std::string("err") : std::string(storedName);
  return OpenBytes(text::NativePath(name), name, file, error);
}

bool OpenNativeForRead(const fs::path& path, cOpenedFile& file, std::string* error) {
  return OpenBytes(path, path.string(), file, error);
}

bool ReadRecordFile(cFieldRecord& rec, std::string_view storedName, std::string* error) {
  cOpenedFile file;
  return OpenForRead(storedName, file, error) && ReadRecordBytes(rec, file, error);
}

bool ReadRecordBytes(cFieldRecord& rec, const cOpenedFile& file, std::string* error) {
  // Another file may have been opened since this one, so the record reader is made to see this
  // file's version.
  g_nReadVersion = file.m_nVersion;
  try {
    cByteReader in(file.m_bytes, file.m_strName, file.m_nVersion);
    std::int32_t version;
    // Only moves past the version bytes; the reader already has the version.
    in.ReadBytes(&version, 4, "the data version");
    rec.Read(in);
    return true;
  } catch (const cReadError& e) {
    if (error) *error = e.what();
    return false;
  }
}

// Same layout as a saved file, built in memory; bytes is left as it was on failure.
bool RecordFileBytes(const cFieldRecord& rec, std::string& bytes, std::string* error) {
  cByteWriter out;
  out.Int32(g_nCurrentVersion);
  rec.Write(out);
  if (out.Failed()) {
    if (error) *error = out.Error();
    return false;
  }
  bytes = out.TakeBytes();
  return true;
}

namespace {

// What a record file goes to the disk in: large enough that writing costs no more
// than the disk, small enough to stay in the processor's cache while it is filled.
constexpr std::size_t kWriteBlock = std::size_t{1} << 20;

// The writer's own failure (a value the format cannot hold) is named by the file; a
// failed write already names it.
bool WriteRecord(const cFieldRecord& rec, const fs::path& path, const std::string& shownName, std::string* error) {
  // Tells the record's own failure apart from a failed disk write, since only the former lacks the
  // file name.
  bool recordFailed = false;
  std::string message;
  const bool saved = WriteFileAtomic(
      path,
      [&rec, &recordFailed](const cFileSink& sink, std::string& failure) {
        cByteWriter out;
        out.StreamTo(sink, kWriteBlock);
        out.Int32(g_nCurrentVersion);
        rec.Write(out);
        // Returning false hands the writer's message to WriteFileAtomic as the failure.
        if (out.Finish()) return true;
        failure = out.Error();
        recordFailed = true;
        return false;
      },
      message);
  if (!saved && error) *error = recordFailed ? shownName + ": " + message : message;
  return saved;
}

}  // namespace

bool SaveRecord(const cFieldRecord& rec, std::string_view storedName, std::string* error) {
  return WriteRecord(rec, text::NativePath(storedName), std::string(storedName), error);
}

bool WriteRecordFile(const cFieldRecord& rec, const fs::path& path, std::string* error) {
  return WriteRecord(rec, path, path.string(), error);
}

bool SaveFileBytes(std::string_view storedName, std::string_view bytes, std::string* error) {
  std::string message;
  if (!WriteFileAtomic(text::NativePath(storedName), bytes, message)) {
    if (error) *error = message;
    return false;
  }
  return true;
}

bool FindNewestTagged(std::string_view storedName, std::string_view extension, std::string& found) {
  // Everything after the last full stop becomes the extension; a name without one is
  // used whole. The tag NNN is tried from 999 down to 000: the largest existing wins.
  std::string base(storedName);
  const std::size_t separator = text::FindLastSeparator(base);
  const std::size_t dot = base.rfind('.');
  // Only a dot after the last separator counts, so a dot in a folder name is ignored. Example:
  // "save\game.dat" with "sav" gives base "save\game.sav" and wanted "game.sav_".
  if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) {
    base.resize(dot + 1);
    base += extension;
  }
  const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
  const std::string folder = base.substr(0, nameStart);
  const std::string wanted = text::Cp932ToUtf8(base.substr(nameStart)) + "_";
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string wantedLower = lower(wanted);
  int best = -1;
  std::error_code ec;
  const fs::path nativeFolder = folder.empty() ? fs::path(".") : text::NativePath(folder);
  // An error opening or reading the folder ends the scan; nothing found gives false.
  for (fs::directory_iterator it(nativeFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // The name must be wanted plus exactly three characters, compared without case, e.g.
    // "GAME.SAV_012".
    if (name.size() != wanted.size() + 3 || lower(name.substr(0, wanted.size())) != wantedLower)
      continue;
    const std::string digits = name.substr(wanted.size());
    if (!std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isdigit(static_cast<unsigned char>(digits[1])) ||
        !std::isdigit(static_cast<unsigned char>(digits[2])))
      continue;
    // Three digits give 0..999; "012" counts as 12.
    best = std::max(best, std::stoi(digits));
  }
  if (best < 0) return false;
  char suffix[16];
  // Printed back with leading zeros onto base as given, e.g. "save\game.sav_012".
  std::snprintf(suffix, sizeof suffix, "_%03d", best);
  found = base + suffix;
  return true;
}

}  // namespace mn::record
