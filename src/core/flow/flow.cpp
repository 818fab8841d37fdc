/*
 * Reads, writes, dumps, compares and repairs a flow: its registered fields first, then its
 * condition, key-condition and command lists in that order, which Read and Write must share. Read
 * counts nesting depth per thread and upgrades the trigger and group of files older than version
 * 513. The free functions repair every flow of a list, and the character variant drops flows left
 * empty.
 */
#include "flow/flow.h"

#include <string>

#include "flow/record_lists.h"

namespace mn::flow {
namespace {

// How deep the flow being read lies. Flows nest through commands, so a hostile file
// could otherwise recurse until the stack runs out.
thread_local int t_nReadDepth = 0;

class cNestingGuard {
 public:
  explicit cNestingGuard(record::cByteReader& in) {
    // Fail comes before the increment, so whether or not Fail returns, the increment and the
    // destructor's decrement stay paired.
    if (t_nReadDepth >= kMaxFlowNesting)
      in.Fail("flows are nested deeper than " + std::to_string(kMaxFlowNesting) + " levels");
    ++t_nReadDepth;
  }
  ~cNestingGuard() { --t_nReadDepth; }
  cNestingGuard(const cNestingGuard&) = delete;
  cNestingGuard& operator=(const cNestingGuard&) = delete;
};

}  // namespace

void cFlow::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nID, "m_nID");
  r.Add(m_nGroup, "m_nGroup");
  r.Add(m_bTestPlayOnly, "m_bTestPlayOnly");
  r.Add(m_nJudgeType, "m_nJudgeType");
  r.Add(m_bLatch, "m_bLatch");
  r.Add(m_nTrigger, "m_nTrigger");
  r.Add(m_nKeyEase, "m_nKeyEase");
  r.Add(m_bRepeatOnHold, "m_bRepeatOnHold");
}

void cFlow::Read(record::cByteReader& in) {
  // The guard lives across all three list reads, so any flow read inside a command sees the raised
  // depth.
  cNestingGuard guard(in);
  ReadFields(in);
  ReadRecords(m_listConditions, in, "the condition count", kMinConditionBytes);
  ReadRecords(m_listKeyConditions, in, "the key-condition count", kMinKeyConditionBytes);
  ReadRecords(m_listCommands, in, "the command count", kMinCommandBytes);
  const int version = in.Version();
  // Files from version 513 on store triggers and groups in the current form.
  if (version >= 513) return;
  // Trigger 12 was inserted (version 132), then triggers 5 and 6 (version 164); groups
  // belonged to every trigger before version 163 and only to "常時" after.
  if (version <= 131 && m_nTrigger >= 11) ++m_nTrigger;
  if (version < 163 && m_nTrigger != 0) m_nGroup = 0;
  // This runs after the shift for versions up to 131. For a version-100 file, trigger 11 becomes
  // 12 and then 14, and its group is cleared because the trigger is not 0.
  if (version < 164 && m_nTrigger >= 5) m_nTrigger = static_cast<std::int8_t>(m_nTrigger + 2);
}

void cFlow::Write(record::cByteWriter& out) const {
  WriteFields(out);
  WriteRecords(m_listConditions, out);
  WriteRecords(m_listKeyConditions, out);
  WriteRecords(m_listCommands, out);
}

record::cDumpNode cFlow::Dump() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_listConditions", DumpRecords(m_listConditions));
  node.Set("m_listKeyConditions", DumpRecords(m_listKeyConditions));
  node.Set("m_listCommands", DumpRecords(m_listCommands));
  return node;
}

void cFlow::Validate(const cDatabaseSizes& sizes) {
  // Conditions and key conditions hold no references to repair.
  for (cFlowCommand& command : m_listCommands) command.Validate(sizes);
}

void cFlow::ValidatePaletteRefs(const cPaletteSizes& sizes) {
  for (cFlowCommand& command : m_listCommands) command.ValidatePaletteRefs(sizes);
}

bool cFlow::operator==(const cFlow& other) const {
  return EqualFields(other) && m_listConditions == other.m_listConditions &&
         m_listKeyConditions == other.m_listKeyConditions && m_listCommands == other.m_listCommands;
}

void ValidateCharaFlows(cFlowList& flows, const cDatabaseSizes& sizes) {
  for (std::size_t i = 0; i < flows.size();) {
    flows[i].Validate(sizes);
    // Validation may leave a flow empty. The index advances only when nothing was erased, so the
    // flow moved into slot i is checked too.
    if (flows[i].IsEmpty())
      flows.erase(flows.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

void ValidatePaletteRefs(cFlowList& flows, const cPaletteSizes& sizes) {
  for (cFlow& flow : flows) flow.ValidatePaletteRefs(sizes);
}

}  // namespace mn::flow
