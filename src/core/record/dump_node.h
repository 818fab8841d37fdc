#pragma once
// A plain tree of a record's values, for the command-line dump and for tests. Texts
// stay CP932 bytes; the printer decides how to show them.
#include <cstdint>
#include <string>
#include <vector>

namespace mn::record {

struct cDumpNode {
  enum class eKind { Integer, Real, Text, Object, Array };
  eKind m_eKind = eKind::Object;
  std::int64_t m_nInteger = 0;
  double m_dReal = 0;
  std::string m_strText;
  std::vector<std::string> m_keys;    // Object: member names ...
  std::vector<cDumpNode> m_values;    // ... and their values, in order
  std::vector<cDumpNode> m_items;     // Array

  static cDumpNode Integer(std::int64_t v) {
    cDumpNode n;
    n.m_eKind = eKind::Integer;
    n.m_nInteger = v;
    return n;
  }
  static cDumpNode Real(double v) {
    cDumpNode n;
    n.m_eKind = eKind::Real;
    n.m_dReal = v;
    return n;
  }
  static cDumpNode Text(std::string v) {
    cDumpNode n;
    n.m_eKind = eKind::Text;
    n.m_strText = std::move(v);
    return n;
  }
  static cDumpNode Array() {
    cDumpNode n;
    n.m_eKind = eKind::Array;
    return n;
  }
  void Set(std::string key, cDumpNode value) {
    m_keys.push_back(std::move(key));
    m_values.push_back(std::move(value));
  }
  const cDumpNode* Find(const std::string& key) const {
    for (std::size_t i = 0; i < m_keys.size(); ++i)
      if (m_keys[i] == key) return &m_values[i];
    return nullptr;
  }
};

}  // namespace mn::record
