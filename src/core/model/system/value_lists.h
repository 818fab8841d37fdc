#pragma once
// Plain lists inside a record: an int32 count, then the elements (flags one byte each,
// int32 four bytes each, texts as in the record layout). Every count is checked
// against the rest of the file before anything is allocated.
#include <cstdint>
#include <string>
#include <vector>

#include "record/byte_reader.h"
#include "record/byte_writer.h"
#include "record/dump_node.h"
#include "record/field_ref.h"

namespace mn::model {

using cFlagList = std::vector<std::uint8_t>;
using cIntList = std::vector<std::int32_t>;
using cTextList = std::vector<std::string>;

void ReadFlagList(record::cByteReader& in, cFlagList& list, const char* what);
void ReadIntList(record::cByteReader& in, cIntList& list, const char* what);
void ReadTextList(record::cByteReader& in, cTextList& list, const char* what);
void WriteFlagList(record::cByteWriter& out, const cFlagList& list);
void WriteIntList(record::cByteWriter& out, const cIntList& list);
void WriteTextList(record::cByteWriter& out, const cTextList& list);

template <class List>
record::cDumpNode DumpValues(const List& list) {
  record::cDumpNode node = record::cDumpNode::Array();
  for (const auto& value : list) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
      node.m_items.push_back(record::cDumpNode::Text(value));
    else
      node.m_items.push_back(record::cDumpNode::Integer(value));
  }
  return node;
}

// Element index of a list for a form control; none outside the list.
template <class List>
record::cFieldRef ListElement(List& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
  return record::cFieldRef::Of(list[static_cast<std::size_t>(index)]);
}

// Inserts value at index into a list that holds at most cap elements: the elements
// from index move one place up and whatever passes the cap falls off the end. A list
// shorter than index is first filled up to it with fill.
template <class T>
void InsertCapped(std::vector<T>& list, std::size_t index, const T& value, std::size_t cap,
                  const T& fill = T()) {
  if (list.size() < index) list.resize(index, fill);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), value);
  if (list.size() > cap) list.resize(cap);
}

}  // namespace mn::model
