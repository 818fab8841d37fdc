#pragma once
// Sub-lists of the flow records. Each element takes at least minBytes bytes in a file,
// so a count the rest of the file cannot hold is refused before anything is allocated.
#include <cstdint>

#include "record/byte_reader.h"
#include "record/byte_writer.h"
#include "record/dump_node.h"

namespace mn::flow {

template <class List>
void ReadRecords(List& list, record::cByteReader& in, const char* what, std::size_t minBytes) {
  const std::int32_t count = in.Count(what, minBytes);
  List fresh;
  fresh.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    fresh.emplace_back();
    fresh.back().Read(in);
  }
  list = std::move(fresh);
}

template <class List>
void WriteRecords(const List& list, record::cByteWriter& out) {
  out.Int32(static_cast<std::int32_t>(list.size()));
  for (const auto& element : list) element.Write(out);
}

template <class List>
record::cDumpNode DumpRecords(const List& list) {
  record::cDumpNode node = record::cDumpNode::Array();
  for (const auto& element : list) node.m_items.push_back(element.Dump());
  return node;
}

// Smallest stored size of each record: its two member counts plus its sub-list counts
// and presence flags.
inline constexpr std::size_t kMinConditionBytes = 8;
inline constexpr std::size_t kMinKeyConditionBytes = 8 + 4;
inline constexpr std::size_t kMinCommandBytes = 8 + 4 + 4 + 4 + 4;
inline constexpr std::size_t kMinFlowBytes = 8 + 4 + 4 + 4;

}  // namespace mn::flow
