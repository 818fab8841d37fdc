#include "stage/stage_paths.h"

#include <system_error>

#include "record/version.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace fs = std::filesystem;

bool MakeRelative(const fs::path& native, std::string& stored) {
  if (native.is_relative()) {
    std::string encoded;
    // A path that fails to convert is kept as its native string.
    if (!text::Utf8ToCp932(native.string(), encoded)) encoded = native.string();
    for (char& c : encoded)
      if (c == '/') c = '\\';
    stored = encoded;
    return true;
  }
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(fs::current_path(ec), ec);
  const fs::path full = fs::weakly_canonical(native, ec);
  fs::path relative = full.lexically_relative(base);
  std::string out;
  // lexically_relative yields an empty path when no relative form exists, for example on another
  // root; the absolute full path is then written instead.
  bool ok = !relative.empty();
  const fs::path& shown = ok ? relative : full;
  for (const fs::path& part : shown) {
    std::string encoded;
    if (!text::Utf8ToCp932(part.string(), encoded)) encoded = part.string();
    if (encoded == "/") continue;
    // Without a relative form an absolute path keeps its leading separator, since the root "/"
    // part itself is skipped above.
    if (!out.empty() || (!ok && full.is_absolute())) out += '\\';
    out += encoded;
  }
  // For example a/b below the base becomes .\a\b, while ..\x keeps its form.
  if (ok && out.rfind("..", 0) != 0) out = ".\\" + out;
  stored = out;
  return ok;
}

bool StoredStagePathOf(const fs::path& native, std::string& stored) {
  std::string relative;
  if (!MakeRelative(native, relative) || relative.rfind("..", 0) == 0) return false;
  stored = relative;
  return true;
}

std::string OutsideProjectStageText(const fs::path& chosen) {
  return "プロジェクトフォルダの外にあるステージファイルは使えません！\n"
         "ステージファイルはプロジェクトフォルダの中（data\\stg4）に置いて下さい。\n" +
         chosen.string();
}

std::string WithCurrentStageExtension(std::string_view stored) {
  return text::WithoutExtension(stored) + ".stg4_" + std::to_string(record::g_nCurrentVersion);
}

}  // namespace mn::stage
