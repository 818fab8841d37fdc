#include "model/database/path_rules.h"

#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::model {

bool NameFromFileName(std::string_view storedPath, std::string& name) {
  const std::size_t separator = text::FindLastSeparator(storedPath);
  const std::string_view file =
      separator == std::string_view::npos ? storedPath : storedPath.substr(separator + 1);
  // '.' is never a byte of a double-byte character, so a plain search is safe here.
  const std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos) return false;
  name.assign(file.substr(0, dot));
  return true;
}

bool ChosenPathToStored(const std::filesystem::path& chosen, const std::filesystem::path& projectRoot,
                        std::string& stored) {
  if (chosen.is_absolute() && text::StoredPathOf(chosen, projectRoot, stored)) return true;
  std::string encoded;
  if (!text::Utf8ToCp932(chosen.string(), encoded)) return false;
  if (chosen.is_relative())
    for (char& c : encoded)
      if (c == '/') c = '\\';  // no CP932 trail byte is '/', so this only meets separators
  stored = std::move(encoded);
  return true;
}

}  // namespace mn::model
