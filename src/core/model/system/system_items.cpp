/*
 * Declares which members of each small system record are stored, through the registrar, and for
 * cRankingSetting adds a flag list after the registered fields for reading, writing, dumping and
 * lookup by name.
 */
#include "model/system/system_items.h"

namespace mn::model {

void cStatusItem::RegisterFields(int version, record::cFieldRegistrar& r) {
  r.Add(m_bShow, "m_bShow");
  r.Add(m_bSymbol, "m_bSymbol");
  r.Add(m_nDigits, "m_nDigits");
  // Records of versions below 204 do not register m_bShowNumber, so it keeps its default 0 there.
  if (version >= 204) r.Add(m_bShowNumber, "m_bShowNumber");
  r.Add(m_strLabel, "m_strLabel");
}

// All five column flags start at 1, so a setting that is never read has every column on.
cRankingSetting::cRankingSetting() : m_abColumns(kRankingFlagCount, 1) {}

void cRankingSetting::RegisterFields(int, record::cFieldRegistrar& r) { r.Add(m_bOn, "m_bOn"); }

void cRankingSetting::Read(record::cByteReader& in) {
  ReadFields(in);
  // The flag list follows the registered fields, and Write emits them in the same order; changing
  // one side alone breaks round trips.
  ReadFlagList(in, m_abColumns, "the ranking columns");
}

void cRankingSetting::Write(record::cByteWriter& out) const {
  WriteFields(out);
  WriteFlagList(out, m_abColumns);
}

record::cDumpNode cRankingSetting::Dump() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_abColumns", DumpValues(m_abColumns));
  return node;
}

record::cFieldRef cRankingSetting::FieldExtra(std::string_view name, int index) {
  // Only m_abColumns has elements; any other name, or an index outside the list, gives an empty
  // reference.
  return name == "m_abColumns" ? ListElement(m_abColumns, index) : record::cFieldRef{};
}

void cMenuItem::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_bEnabled, "m_bEnabled");
  r.Add(m_strText, "m_strText");
}

void cIniEntry::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nKind, "m_nKind");
  r.Add(m_nDefault, "m_nDefault");
  r.Add(m_strIdent, "m_strIdent");
  r.Add(m_strDefaultText, "m_strDefaultText");
}

}  // namespace mn::model
