#pragma once
// A fixed list of option texts (UTF-8), indexed by the stored value. Selectors list a
// table in order; list texts look rows up with TableText, which never reads past it.
#include <span>
#include <string>

#include "record/field_desc.h"

namespace mn::flow {

using record::cOptionTable;

// The row's text, or nullptr when index lies outside the table.
inline const char* TableText(cOptionTable table, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= table.size()) return nullptr;
  return table[static_cast<std::size_t>(index)];
}

}  // namespace mn::flow
