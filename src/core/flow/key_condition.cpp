/*
 * Binds the scalar members to the field registry by name and reaches the keys through FieldExtra.
 * The stored form is the registered fields, then a key count and one byte per key, and both Read
 * and Write settle on exactly kKeyCount keys.
 */
#include "flow/key_condition.h"

#include "flow/flow_tables.h"

namespace mn::flow {

void cKeyCondition::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_bFrontBack, "m_bFrontBack");
  r.Add(m_nPressMin, "m_nPressMin");
  r.Add(m_nPressMax, "m_nPressMax");
  r.Add(m_bPressEndless, "m_bPressEndless");
  r.Add(m_nKeyJudgeType, "m_nKeyJudgeType");
}

record::cFieldRef cKeyCondition::FieldExtra(std::string_view name, int index) {
  // Any other name, or an index outside the vector, gives an empty reference.
  if (name != "m_anKeys" || index < 0 || static_cast<std::size_t>(index) >= m_anKeys.size()) return {};
  return record::cFieldRef::Of(m_anKeys[static_cast<std::size_t>(index)]);
}

void cKeyCondition::Read(record::cByteReader& in) {
  ReadFields(in);
  // Asks for at least one byte per key; on a count of 0 nothing is read and all 19 keys come out
  // unused.
  const std::int32_t count = in.Count("the key count", 1);
  std::vector<std::int8_t> keys(static_cast<std::size_t>(count));
  if (count > 0) in.ReadBytes(keys.data(), keys.size(), "the keys");
  keys.resize(kKeyCount, kKeyUnused);
  // The member is replaced only after every key byte has been read.
  m_anKeys = std::move(keys);
}

void cKeyCondition::Write(record::cByteWriter& out) const {
  WriteFields(out);
  // Copied so that a member vector of another length still writes exactly 19 keys.
  std::vector<std::int8_t> keys = m_anKeys;
  keys.resize(kKeyCount, kKeyUnused);
  out.Int32(kKeyCount);
  out.WriteBytes(keys.data(), keys.size());
}

record::cDumpNode cKeyCondition::Dump() const {
  record::cDumpNode node = DumpFields();
  record::cDumpNode keys = record::cDumpNode::Array();
  for (std::int8_t key : m_anKeys) keys.m_items.push_back(record::cDumpNode::Integer(key));
  node.Set("m_anKeys", std::move(keys));
  return node;
}

bool cKeyCondition::operator==(const cKeyCondition& other) const {
  return EqualFields(other) && m_anKeys == other.m_anKeys;
}

}  // namespace mn::flow
