/*
 * Reads, writes and dumps world events and their pages. An event stores its own fields and then
 * its page list, and Read and Write must keep that order. Pages register the total-score field
 * only for files newer than version 208.
 */
#include "worldmap/world_event.h"

#include "record/record_file.h"

namespace mn::worldmap {

void cWorldEventPage::RegisterFields(int version, record::cFieldRegistrar& r) {
  r.Add(m_nType, "m_nType");
  r.Add(m_nGraphic, "m_nGraphic");
  r.Add(m_nWorldNumber, "m_nWorldNumber");
  r.Add(m_nPassable, "m_nPassable");
  r.Add(m_nPlayableAfterClear, "m_nPlayableAfterClear");
  r.Add(m_nOnGameClear, "m_nOnGameClear");
  r.Add(m_nAppearWorld, "m_nAppearWorld");
  r.Add(m_nVariable, "m_nVariable");
  r.Add(m_nVariableValue, "m_nVariableValue");
  r.Add(m_nCompare, "m_nCompare");
  // Files of version 208 or older do not hold this field, so it is only registered for later ones.
  if (version > kLastVersionWithoutTotalScore) r.Add(m_nTotalScore, "m_nTotalScore");
  r.Add(m_strWorldName, "m_strWorldName");
  r.Add(m_strStageFile, "m_strStageFile");
}

void cWorldEventPage::Read(record::cByteReader& in) {
  ReadFields(in);
  // Old pages had no score condition: a world of such a file never asks for one.
  if (in.Version() <= kLastVersionWithoutTotalScore) m_nTotalScore = 0;
}

// Starting with one page means a new event or template always has a page to edit.
cWorldEvent::cWorldEvent() : m_aPages(1) {}

void cWorldEvent::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nX, "m_nX");
  r.Add(m_nY, "m_nY");
  r.Add(m_strName, "m_strName");
}

void cWorldEvent::Read(record::cByteReader& in) {
  ReadFields(in);
  // The pages follow the event's own fields in the stream, in the same order Write uses.
  record::ReadList(m_aPages, in);
}

void cWorldEvent::Write(record::cByteWriter& out) const {
  WriteFields(out);
  record::WriteList(m_aPages, out);
}

record::cDumpNode cWorldEvent::Dump() const {
  record::cDumpNode node = DumpFields();
  record::cDumpNode pages = record::cDumpNode::Array();
  // Each page is dumped through its own fields and collected under "m_aPages".
  for (const cWorldEventPage& page : m_aPages) pages.m_items.push_back(page.Dump());
  node.Set("m_aPages", std::move(pages));
  return node;
}

}  // namespace mn::worldmap
