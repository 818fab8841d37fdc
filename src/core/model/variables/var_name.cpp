/*
 * Keeps the names of variables by number: one common table created with 256 empty names on first
 * use, loading and saving it as the project's name file, lookups by number, and selector texts
 * made from a table. Every access by number rejects 0 and numbers past the table, because a table
 * read from a file keeps whatever length the file had.
 */
#include "model/variables/var_name.h"

#include <cstdio>

#include "flow/selector_texts.h"
#include "record/project_file.h"
#include "record/record_file.h"
#include "text/cp932.h"

namespace mn::model {

void cVarName::RegisterFields(int, record::cFieldRegistrar& r) { r.Add(m_strName, "m_strName"); }

cVarNameTable& GValInfo() {
  // A function-local static, built on the first call and shared by every later caller.
  static cVarNameTable table = DefaultVarNames();
  return table;
}

cVarNameTable DefaultVarNames() { return cVarNameTable(kVarNameEntries); }

bool LoadVarNames(cVarNameTable& table, record::cLoadWarnings& warnings) {
  // Hands LoadProjectFile a loader, a maker of the default table and a saver; what goes wrong on
  // the way is collected in warnings.
  record::LoadProjectFile(
      kVarNamesPath, kDefaultVarNamesPath,
      [&table](const std::string& path, std::string& error) { return record::LoadTable(table, path, &error); },
      [&table] { table = DefaultVarNames(); },
      [&table](const std::string& path, std::string& error) { return record::SaveTable(table, path, &error); },
      warnings);
  // Returns true whatever LoadProjectFile did.
  return true;
}

bool SaveVarNames(const cVarNameTable& table, std::string& error) {
  return record::SaveTable(table, kVarNamesPath, &error);
}

const std::string& VarNameOf(const cVarNameTable& table, int number) {
  static const std::string kEmpty;
  // Example: a table read with 100 entries answers numbers 1 to 99; 0 and 100 get the shared empty
  // string, whose reference stays valid.
  if (number <= 0 || static_cast<std::size_t>(number) >= table.size()) return kEmpty;
  return table[static_cast<std::size_t>(number)].m_strName;
}

std::vector<std::string> VarSelectorTexts(const cVarNameTable& table) {
  std::vector<std::string> texts;
  // Starts at 1, so entry 0 gets no text; with 256 entries this gives 255 texts, text k-1 for
  // variable k.
  for (std::size_t k = 1; k < table.size(); ++k)
    texts.push_back(flow::NumberedText(static_cast<long long>(k), table[k].m_strName));
  return texts;
}

const std::vector<std::string>& CharaVarTexts() {
  // Built once, with the UTF-8 literal converted to CP932; the number before the space and the one
  // after the dash are the same digit.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> list;
    for (int k = 1; k <= kCharaVarCount; ++k) {
      const std::string digit = std::to_string(k);
      list.push_back(digit + " " + text::Cp932("キャラ変数-") + digit);
    }
    return list;
  }();
  return texts;
}

std::string CharaVarText(int number) {
  // Number 1 is element 0.
  return number >= 1 && number <= kCharaVarCount ? CharaVarTexts()[static_cast<std::size_t>(number - 1)]
                                                 : std::string();
}

eRenameResult RenameVariable(cVarNameTable& table, int number, std::string_view newName,
                             eRenameWrite write) {
  if (number <= 0 || static_cast<std::size_t>(number) >= table.size()) return eRenameResult::NoVariable;
  // The name is stored even when the write below fails.
  table[static_cast<std::size_t>(number)].m_strName = text::CutToBytes(newName, kVarNameMaxBytes);
  // Only the GValInfo mode writes now; None leaves the change in memory.
  if (write == eRenameWrite::GValInfo) {
    std::string error;
    if (!SaveVarNames(table, error)) return eRenameResult::RenamedWriteFailed;
  }
  return eRenameResult::Renamed;
}

}  // namespace mn::model
