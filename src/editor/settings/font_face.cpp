#include "settings/font_face.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace mn::editor {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Serif faces by the words their names carry (UTF-8 and lower case).
bool Serif(const std::string& name) {
  const std::string lower = Lower(name);
  if (Has(lower, "sans") || Has(lower, "gothic")) return false;
  for (const char* word : {"明朝", "mincho", "serif", "times", "century", "batang", "gungsuh", "simsun", "mingliu",
                           "garamond", "antiqua", "bookman", "georgia", "palatino", "教科書", "行書", "楷書", "roman"})
    if (Has(lower, word)) return true;
  return false;
}

// Proportional faces: "Ｐ" or a "P" before the style word ("HGPｺﾞｼｯｸE", "IPAPGothic").
bool Proportional(const std::string& name) {
  if (Has(name, "Ｐ") || Has(name, "HGP")) return true;
  const std::string lower = Lower(name);
  return Has(lower, "pgothic") || Has(lower, "pmincho") || Has(lower, "p gothic") || Has(lower, "p mincho");
}

bool SameName(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

}  // namespace

std::string PreviewFace(const std::string& name, const std::vector<std::string>& installed,
                        const std::vector<std::string>& japanese) {
  for (const std::string& family : installed)
    if (SameName(family, name)) return family;
  if (japanese.empty()) return name;
  const bool serif = Serif(name);
  const bool proportional = Proportional(name);
  // The style counts most, then the spacing; the first of equals wins.
  const auto score = [&](const std::string& family) {
    return (Serif(family) == serif ? 2 : 0) + (Proportional(family) == proportional ? 1 : 0);
  };
  return *std::max_element(japanese.begin(), japanese.end(),
                           [&](const std::string& a, const std::string& b) { return score(a) < score(b); });
}

}  // namespace mn::editor
