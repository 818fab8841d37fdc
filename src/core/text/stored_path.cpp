/*
 * Maps stored paths (CP932 bytes with '\' separators) to native paths and back. NativePath splits
 * the stored form and anchors it at '/' or at root. It converts each component to UTF-8 and picks
 * an existing entry that differs only in ASCII case. The reverse functions and the name and
 * extension helpers never take a trail byte for a separator.
 */
#include "text/stored_path.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "text/cp932.h"

namespace mn::text {
namespace fs = std::filesystem;
namespace {

// Splits at separators; '\' only when it is not the trail byte of a double-byte
// character, '/' always.
std::vector<std::string> SplitStored(std::string_view stored) {
  std::vector<std::string> parts;
  std::string current;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    auto byte = static_cast<unsigned char>(stored[i]);
    // A lead byte stays together with its trail, so a trail equal to '\' never splits; a lead byte
    // at the end is kept as a plain byte.
    if (IsLeadByte(byte) && i + 1 < stored.size()) {
      current += stored[i];
      current += stored[++i];
      continue;
    }
    if (byte == '\\' || byte == '/') {
      parts.push_back(std::move(current));
      current.clear();
      continue;
    }
    current += stored[i];
  }
  // Empty parts are kept: a leading separator gives an empty first part, which NativePath reads as
  // absolute.
  parts.push_back(std::move(current));
  return parts;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The name inside folder that equals name ignoring ASCII case, or name itself.
std::string MatchComponent(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  // An exact match wins without reading the folder. Otherwise the first case-insensitive match in
  // directory order is taken, and a read error ends the search and keeps name.
  if (fs::exists(folder / name, ec)) return name;
  const std::string wanted = Lower(name);
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (Lower(candidate) == wanted) return candidate;
  }
  return name;
}

}  // namespace

fs::path NativePath(std::string_view stored, const fs::path& root) {
  std::vector<std::string> parts = SplitStored(stored);
  fs::path result;
  std::size_t first = 0;
  bool absolute = false;
  // A drive part such as 'C:' is dropped and the rest hangs from '/'.
  if (!parts.empty() && parts[0].size() == 2 && parts[0][1] == ':') {
    result = "/";
    first = 1;
    absolute = true;
  } else if (!parts.empty() && parts[0].empty() && parts.size() > 1) {
    result = "/";
    first = 1;
    absolute = true;
  }
  if (!absolute) result = root;
  for (std::size_t i = first; i < parts.size(); ++i) {
    if (parts[i].empty() || parts[i] == ".") continue;
    // '..' is appended as it stands, not resolved against the parts before it.
    if (parts[i] == "..") {
      result /= "..";
      continue;
    }
    std::string name = Cp932ToUtf8(parts[i]);
    // Matching runs against the path built so far, so each folder's real spelling guides the next
    // lookup.
    result /= MatchComponent(result, name);
  }
  return result;
}

bool StoredPathOf(const fs::path& native, const fs::path& root, std::string& stored) {
  std::error_code ec;
  fs::path base = fs::weakly_canonical(root.empty() ? fs::current_path() : root, ec);
  if (ec) return false;
  fs::path full = fs::weakly_canonical(native.is_absolute() ? native : base / native, ec);
  if (ec) return false;
  fs::path relative = full.lexically_relative(base);
  // A result that is empty or starts with '..' means native lies outside base, which has no stored
  // form.
  if (relative.empty() || *relative.begin() == "..") return false;
  std::string out;
  for (const fs::path& part : relative) {
    std::string encoded;
    if (!Utf8ToCp932(part.string(), encoded)) return false;
    if (!out.empty()) out += '\\';
    out += encoded;
  }
  stored = std::move(out);
  return true;
}

bool StoredFormOf(const fs::path& native, std::string& stored) {
  // Relative to the working directory first; otherwise the absolute, normalised path with '\'
  // separators.
  if (StoredPathOf(native, {}, stored)) return true;
  std::error_code ec;
  const fs::path absolute = fs::absolute(native, ec).lexically_normal();
  std::string encoded;
  if (ec || !Utf8ToCp932(absolute.string(), encoded)) return false;
  // A '/' is never the trail byte of a double-byte character.
  std::replace(encoded.begin(), encoded.end(), '/', '\\');
  stored = std::move(encoded);
  return true;
}

std::string FileNameOf(std::string_view stored) {
  const std::size_t separator = FindLastSeparator(stored);
  return std::string(separator == std::string_view::npos ? stored : stored.substr(separator + 1));
}

namespace {
// The index of the full stop that starts the last component's extension, or npos. A
// full stop inside a double-byte character cannot occur (trail bytes start at 0x40, and
// 0x2E is below), so a plain search after the separator is safe.
std::size_t ExtensionDot(std::string_view stored) {
  const std::size_t separator = FindLastSeparator(stored);
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t dot = stored.rfind('.');
  // A dot before the name's start belongs to a folder: 'a.b\c' has no extension.
  return dot == std::string_view::npos || dot < nameStart ? std::string_view::npos : dot;
}
}  // namespace

std::string WithoutExtension(std::string_view stored) {
  // substr with npos keeps the whole text when there is no extension.
  return std::string(stored.substr(0, ExtensionDot(stored)));
}

std::string ExtensionOf(std::string_view stored) {
  const std::size_t dot = ExtensionDot(stored);
  return dot == std::string_view::npos ? std::string() : std::string(stored.substr(dot + 1));
}

std::string JoinStored(std::string_view folder, std::string_view name) {
  std::string out(folder);
  // A '\' is added unless the folder already ends in a separator; an empty folder gives the name
  // alone.
  if (!out.empty() && FindLastSeparator(out) != out.size() - 1) out += '\\';
  out += name;
  return out;
}

}  // namespace mn::text
