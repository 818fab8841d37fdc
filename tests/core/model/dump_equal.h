#pragma once
// Field-by-field comparison of two records through their dump trees (every element of
// every array and sub-list, unlike EqualFields).
#include <string>

#include "record/dump_node.h"

namespace mn::test {

// Object members by position, whichever way the node keeps its keys and values.
template <class Node>
std::size_t MemberCount(const Node& n) {
  if constexpr (requires { n.m_keys; }) return n.m_keys.size();
  else return n.m_members.size();
}
template <class Node>
const std::string& MemberKey(const Node& n, std::size_t i) {
  if constexpr (requires { n.m_keys; }) return n.m_keys[i];
  else return n.m_members[i].first;
}
template <class Node>
const Node& MemberValue(const Node& n, std::size_t i) {
  if constexpr (requires { n.m_keys; }) return n.m_values[i];
  else return n.m_members[i].second;
}

// True when equal; otherwise where names the first difference ("row 2.m_listFrames[1]...").
template <class Node = record::cDumpNode>
bool DumpEqual(const Node& a, const Node& b, std::string& where) {
  using K = typename Node::eKind;
  auto differ = [&where](const std::string& what) {
    where += ": " + what;
    return false;
  };
  if (a.m_eKind != b.m_eKind) return differ("kind");
  switch (a.m_eKind) {
    case K::Integer:
      return a.m_nInteger == b.m_nInteger ||
             differ(std::to_string(a.m_nInteger) + " vs " + std::to_string(b.m_nInteger));
    case K::Real: return a.m_dReal == b.m_dReal || differ("real");
    case K::Text: return a.m_strText == b.m_strText || differ("'" + a.m_strText + "' vs '" + b.m_strText + "'");
    case K::Array:
      if (a.m_items.size() != b.m_items.size()) return differ("size");
      for (std::size_t i = 0; i < a.m_items.size(); ++i) {
        std::string at = where + "[" + std::to_string(i) + "]";
        if (!DumpEqual(a.m_items[i], b.m_items[i], at)) return where = at, false;
      }
      return true;
    case K::Object:
      if (MemberCount(a) != MemberCount(b)) return differ("member count");
      for (std::size_t i = 0; i < MemberCount(a); ++i) {
        std::string at = where + "." + MemberKey(a, i);
        if (MemberKey(a, i) != MemberKey(b, i) || !DumpEqual(MemberValue(a, i), MemberValue(b, i), at))
          return where = at, false;
      }
      return true;
  }
  return false;
}

}  // namespace mn::test
