#pragma once
// Every data\ file has a factory twin under default\. A project file is read from data\;
// when that fails, from default\; when that fails too, the record's defaults apply. In
// both fallback cases the result is written to data\ at once, so the project is whole
// again after one start. A data\ file that is there but cannot be read is first kept
// beside itself as "<name>.broken": the write-back never destroys the user's file.
#include <functional>
#include <string>

#include "record/load_warnings.h"
#include "record/record_file.h"

namespace mn::record {

enum class eLoadSource { Data, Default, Defaults };

inline constexpr const char* kBrokenSuffix = ".broken";

// Renames an unreadable file to "<name>.broken" ("<name>.broken2", ... when that
// exists). The stored path it is kept under; empty when it could not be renamed.
std::string KeepUnreadableFile(const std::string& storedPath);
// "<file> を読み込めないため <used> を使いました。" and where the file was kept (kept empty:
// that it could not be kept), UTF-8.
std::string UnreadableReplacedText(const std::string& storedPath, const std::string& used, const std::string& kept);

// read(path, error) reads the file into the live object (replacing it only on success);
// defaults() resets it (may be empty: the object keeps its constructed values);
// write(path, error) writes it. warnings receives the reader's message and one line
// (UTF-8) saying what was used instead and where the unreadable file was kept.
eLoadSource LoadProjectFile(const std::string& dataPath, const std::string& defaultPath,
                            const std::function<bool(const std::string&, std::string&)>& read,
                            const std::function<void()>& defaults,
                            const std::function<bool(const std::string&, std::string&)>& write,
                            cLoadWarnings& warnings);

// The common case: one record per file.
template <class R>
eLoadSource LoadProjectRecord(R& live, const std::string& dataPath, const std::string& defaultPath,
                              const std::function<void(R&)>& defaults, cLoadWarnings& warnings) {
  return LoadProjectFile(
      dataPath, defaultPath,
      [&live](const std::string& path, std::string& error) { return LoadRecord(live, path, &error); },
      defaults ? std::function<void()>([&live, &defaults] { defaults(live); }) : std::function<void()>(),
      [&live](const std::string& path, std::string& error) { return SaveRecord(live, path, &error); },
      warnings);
}

}  // namespace mn::record
