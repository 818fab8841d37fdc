#pragma once
// Field-by-field comparison of two records through their dump trees (every element of
// every array and sub-list, unlike EqualFields).
#include <string>

#include "record/dump_node.h"

namespace mn::test {

inline bool DumpEqual(const record::cDumpNode& a, const record::cDumpNode& b, std::string& where) {
  using K = record::cDumpNode::eKind;
  if (a.m_eKind != b.m_eKind) return where += ": kind", false;
  switch (a.m_eKind) {
    case K::Integer: return a.m_nInteger == b.m_nInteger || (where += ": " + std::to_string(a.m_nInteger) + " vs " + std::to_string(b.m_nInteger), false);
    case K::Real: return a.m_dReal == b.m_dReal || (where += ": real", false);
    case K::Text: return a.m_strText == b.m_strText || (where += ": '" + a.m_strText + "' vs '" + b.m_strText + "'", false);
    case K::Array:
      if (a.m_items.size() != b.m_items.size()) return where += ": size", false;
      for (std::size_t i = 0; i < a.m_items.size(); ++i) {
        std::string at = where + "[" + std::to_string(i) + "]";
        if (!DumpEqual(a.m_items[i], b.m_items[i], at)) return where = at, false;
      }
      return true;
    case K::Object:
      if (a.m_members.size() != b.m_members.size()) return where += ": member count", false;
      for (std::size_t i = 0; i < a.m_members.size(); ++i) {
        std::string at = where + "." + a.m_members[i].first;
        if (a.m_members[i].first != b.m_members[i].first ||
            !DumpEqual(a.m_members[i].second, b.m_members[i].second, at))
          return where = at, false;
      }
      return true;
  }
  return false;
}

}  // namespace mn::test
