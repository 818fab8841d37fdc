#pragma once
// List reading and writing, and the dump helper, shared by the records that carry sub-lists.
#include "record/dump_node.h"
#include "record/record_file.h"

namespace mn::model {

template <class List>
record::cDumpNode DumpList(const List& list) {
  record::cDumpNode node = record::cDumpNode::Array();
  for (const auto& element : list) node.m_items.push_back(element.Dump());
  return node;
}

}  // namespace mn::model
