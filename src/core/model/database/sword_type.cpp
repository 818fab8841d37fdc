/*
 * Sword positions and sword types register their fields by version, and some fields exist only
 * from a given version on. A sword type is read and written as its own fields followed by its list
 * of positions, and dumped in the same shape. Reading also clears the same-as-file-name flag for
 * streams that are too old.
 */
#include "model/database/sword_type.h"

#include "model/database/file_entries.h"
#include "model/database/record_lists.h"

namespace mn::model {

void cSwordPos::RegisterFields(int version, record::cFieldRegistrar& r) {
  r.Add(m_nOffsetX, "m_nOffsetX");
  r.Add(m_nOffsetY, "m_nOffsetY");
  // The flip flags are registered only from version 138. A registrar built for an earlier version
  // has no such fields.
  if (version >= 138) {
    r.Add(m_bFlipX, "m_bFlipX");
    r.Add(m_bFlipY, "m_bFlipY");
  }
  r.Add(m_nDirection, "m_nDirection");
  r.Add(m_nSrcX, "m_nSrcX");
  r.Add(m_nSrcY, "m_nSrcY");
  r.Add(m_nWidth, "m_nWidth");
  r.Add(m_nHeight, "m_nHeight");
  r.Add(m_nTime, "m_nTime");
}

// A new sword type swings once: one position shown for 1/10 s.
cSwordType::cSwordType() : m_listPositions(1) { m_listPositions[0].m_nTime = 1; }

void cSwordType::RegisterFields(int version, record::cFieldRegistrar& r) {
  // The flag is registered only from version 151.
  if (version >= 151) r.Add(m_bSameAsFileName, "m_bSameAsFileName");
  r.Add(m_strName, "m_strName");
  r.Add(m_strBmpLeft, "m_strBmpLeft");
  r.Add(m_strBmpRight, "m_strBmpRight");
}

void cSwordType::Read(record::cByteReader& in) {
  ReadFields(in);
  record::ReadList(m_listPositions, in);
  // This runs after ReadFields, so it overrides whatever value was read whenever the stream
  // predates kSameAsFileNameValidFrom.
  if (in.Version() < kSameAsFileNameValidFrom) m_bSameAsFileName = 0;
}

void cSwordType::Write(record::cByteWriter& out) const {
  WriteFields(out);
  // The order must match Read: fields first, then the position list.
  record::WriteList(m_listPositions, out);
}

record::cDumpNode cSwordType::Dump() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_listPositions", DumpList(m_listPositions));
  return node;
}

}  // namespace mn::model
