#pragma once
// Things a load repaired or upgraded (a reference reset by validation, an old file
// upgraded, a missing file replaced by its factory copy). Kept apart from fatal load
// errors; the editor and the command-line tool show them as a list.
#include <string>
#include <vector>

namespace mn::record {

class cLoadWarnings {
 public:
  void Add(std::string text) { m_list.push_back(std::move(text)); }
  const std::vector<std::string>& List() const { return m_list; }
  bool Empty() const { return m_list.empty(); }
  void Clear() { m_list.clear(); }

  // A check of a project reports what a load would repair without writing anything.
  void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
  bool ReadOnly() const { return m_bReadOnly; }

 private:
  std::vector<std::string> m_list;
  bool m_bReadOnly = false;
};

}  // namespace mn::record
