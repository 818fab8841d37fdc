// refs DIR: the project's references that point at nothing, one line each with its
// place; refs DIR --to KIND VALUE: every use of one target. The project's files are
// read as stored, so a reference the editor would re-point on its next save is still
// seen where it points.
#include <charconv>
#include <filesystem>
#include <iostream>

#include "commands.h"
#include "refs/broken_links.h"
#include "refs/index_files.h"
#include "refs/use_place.h"
#include "text/cp932.h"

namespace mn::cli {
namespace {

bool EnterProject(const std::string& folder) {
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (ec) {
    std::cerr << "cannot enter the project folder " << folder << ": " << ec.message() << "\n";
    return false;
  }
  return true;
}

// The query of --to KIND VALUE; false with a message on a kind or number it cannot be.
bool QueryOf(const std::string& kind, const std::string& value, refs::cQuery& query, std::string& error) {
  const std::optional<refs::eTarget> target = refs::TargetByKey(kind);
  if (!target) {
    error = "unknown kind " + kind;
    return false;
  }
  if (refs::IsFileTarget(*target)) {
    std::string stored;
    if (!text::Utf8ToCp932(value, stored)) {
      error = "the file name " + value + " has no Shift-JIS form";
      return false;
    }
    for (char& c : stored)
      if (c == '/') c = '\\';
    query = refs::cQuery::File(*target, stored);
    return true;
  }
  std::int32_t number = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (ec != std::errc() || end != value.data() + value.size()) {
    error = "not a number: " + value;
    return false;
  }
  query = refs::cQuery::Number(*target, number);
  return true;
}

}  // namespace

int RunRefs(const cToolOptions& options) {
  refs::cQuery query;
  if (options.m_toKind) {
    std::string error;
    if (!QueryOf(*options.m_toKind, *options.m_toValue, query, error)) {
      std::cerr << error << "\n";
      return 2;
    }
  }
  if (!EnterProject(options.m_args[0])) return 2;
  std::vector<std::string> errors;
  const refs::cProjectIndex index = refs::IndexProjectFiles(errors);
  // Record texts inside the reader's messages are CP932; every other text is UTF-8.
  for (const std::string& error : errors) std::cerr << "error: " << text::Cp932ToUtf8(error) << "\n";

  if (options.m_toKind) {
    const refs::cUses uses = index.Find(query);
    for (std::size_t i = 0; i < uses.Count(); ++i) std::cout << refs::PlaceText(uses.At(i)) << "\n";
    return errors.empty() ? 0 : 1;
  }
  const std::vector<refs::cBrokenLink> broken = refs::FindBrokenLinks(index);
  for (const refs::cBrokenLink& link : broken) std::cout << refs::BrokenLinkText(link) << "\n";
  return broken.empty() && errors.empty() ? 0 : 1;
}

}  // namespace mn::cli
