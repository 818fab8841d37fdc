/*
 * Registers the stored members of the one-file entries by file version, and clears a same-name
 * flag read from a file too old to honour it.
 */
#include "model/database/file_entries.h"

namespace mn::model {

void cFileEntry::RegisterFields(int version, record::cFieldRegistrar& r) {
  if (version >= 151) r.Add(m_bSameAsFileName, "m_bSameAsFileName");
  r.Add(m_strName, "m_strName");
  r.Add(m_strPath, "m_strPath");
}

void cFileEntry::Read(record::cByteReader& in) {
  ReadFields(in);
  if (in.Version() < kSameAsFileNameValidFrom) m_bSameAsFileName = 0;
}

void cCharaExcBmp::RegisterFields(int version, record::cFieldRegistrar& r) {
  // The flag is read from version 152 on and cleared below 153, so only version 152 files lose it
  // on load. The giant fields are read only from version 172.
  if (version >= 152) r.Add(m_bSameAsFileName, "m_bSameAsFileName");
  if (version >= 172) {
    r.Add(m_nGiant, "m_nGiant");
    r.Add(m_nGiantScale, "m_nGiantScale");
  }
  r.Add(m_strName, "m_strName");
  r.Add(m_strPath, "m_strPath");
}

void cCharaExcBmp::Read(record::cByteReader& in) {
  ReadFields(in);
  if (in.Version() < kSameAsFileNameValidFrom) m_bSameAsFileName = 0;
}

}  // namespace mn::model
