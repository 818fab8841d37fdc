/*
 * Loads a project file with fallbacks and keeps unreadable user files. LoadProjectFile tries the
 * data path, then the default path, then the defaults callback, and records each step in warnings.
 * Unless warnings is read-only, it writes the result back to the data path. Before that write, a
 * present but unreadable file is renamed by KeepUnreadableFile; if the rename fails, nothing is
 * written back. Stored paths are converted from CP932 to UTF-8 for messages.
 */
#include "record/project_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::record {
namespace fs = std::filesystem;
namespace {

std::string Shown(const std::string& storedPath) { return text::Cp932ToUtf8(storedPath); }

bool Exists(const std::string& storedPath) {
  std::error_code ec;
  return fs::exists(text::NativePath(storedPath), ec);
}

}  // namespace

std::string KeepUnreadableFile(const std::string& storedPath) {
  const fs::path file = text::NativePath(storedPath);
  // Names tried are ".broken", ".broken2" … ".broken999". A name whose existence check errs is
  // skipped too. A failed rename gives up rather than trying the next name.
  for (int number = 1; number < 1000; ++number) {
    const std::string suffix = std::string(kBrokenSuffix) + (number > 1 ? std::to_string(number) : std::string());
    fs::path kept = file;
    kept += suffix;
    std::error_code ec;
    if (fs::exists(kept, ec) || ec) continue;
    // A rename keeps the bytes without needing room for a copy.
    if (::rename(file.c_str(), kept.c_str()) == 0) return storedPath + suffix;
    return {};
  }
  return {};
}

std::string UnreadableReplacedText(const std::string& storedPath, const std::string& used, const std::string& kept) {
  return Shown(storedPath) + " を読み込めないため " + used + " を使いました。" +
         (kept.empty() ? std::string("元のファイルを別名で残せませんでした。")
                       : "元のファイルは " + Shown(kept) + " として残してあります。");
}

eLoadSource LoadProjectFile(const std::string& dataPath, const std::string& defaultPath,
                            const std::function<bool(const std::string&, std::string&)>& read,
                            const std::function<void()>& defaults,
                            const std::function<bool(const std::string&, std::string&)>& write,
                            cLoadWarnings& warnings) {
  std::string error;
  // Success needs neither a warning nor a write.
  if (read(dataPath, error)) return eLoadSource::Data;
  // A file that is there but cannot be read is the user's and is never thrown away; a
  // missing one is simply made again.
  const bool present = Exists(dataPath);
  // A missing file adds no reader message.
  if (present) warnings.Add(error);
  eLoadSource source = eLoadSource::Default;
  std::string used = Shown(defaultPath);
  std::string defaultError;
  if (!read(defaultPath, defaultError)) {
    warnings.Add(defaultError);
    if (defaults) defaults();
    source = eLoadSource::Defaults;
    used = "組み込みの既定値";
  }
  // A check only reports which source would be used: no rename, no write.
  if (warnings.ReadOnly()) {
    warnings.Add(Shown(dataPath) + (present ? " を読み込めないため " : " が無いため ") + used + " を使います。");
    return source;
  }
  if (!present) {
    warnings.Add(Shown(dataPath) + " が無かったため " + used + " から作り直しました。");
  } else {
    const std::string kept = KeepUnreadableFile(dataPath);
    warnings.Add(UnreadableReplacedText(dataPath, used, kept));
    // The unreadable file stays untouched when it could not be renamed away.
    if (kept.empty()) {
      warnings.Add(Shown(dataPath) + " は書き戻していません。");
      return source;
    }
  }
  std::string writeError;
  // A failed write only adds a warning; the source is still returned.
  if (!write(dataPath, writeError)) warnings.Add(writeError);
  return source;
}

}  // namespace mn::record
