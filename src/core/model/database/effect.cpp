/*
 * Registers the stored members of bitmap, character and screen effects by file version, and reads,
 * writes and dumps them, with the bitmap effect's frame list after its fields. When a file older
 * than kLateParamsFrom is read, any parameter a type lacked then is filled with that type's
 * default from the type tables.
 */
#include "model/database/effect.h"

#include <span>

#include "model/database/effect_param_desc.h"
#include "model/database/file_entries.h"
#include "model/database/record_lists.h"

namespace mn::model {
namespace {

// Before this version some types had one parameter fewer; the one added later takes
// the type's default.
constexpr int kLateParamsFrom = 511;

struct cLateParam {
  int m_nType;
  int m_nParam;  // 1-based
};

// A character effect of type 4 read from such a file takes parameter 5 = 2, the wave type's
// default. A screen effect of type 10 takes parameter 4 = 8. Types not listed keep what was read.
void SetLateParams(cTypedEffect& effect, const cEffectTypeDesc& desc, std::span<const cLateParam> late) {
  for (const cLateParam& p : late)
    if (effect.m_nType == p.m_nType)
      effect.m_anParam[p.m_nParam - 1] = desc.m_aParams[static_cast<std::size_t>(p.m_nParam - 1)].m_nDefault;
}

}  // namespace

void cEffectFrame::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nCell, "m_nCell");
  r.Add(m_nTime, "m_nTime");
}

void cEffect::RegisterFields(int version, record::cFieldRegistrar& r) {
  if (version >= 151) r.Add(m_bSameAsFileName, "m_bSameAsFileName");
  r.Add(m_nWidth, "m_nWidth");
  r.Add(m_nHeight, "m_nHeight");
  r.Add(m_bAllowGiant, "m_bAllowGiant");
  r.Add(m_strName, "m_strName");
  r.Add(m_strPath, "m_strPath");
}

void cEffect::Read(record::cByteReader& in) {
  ReadFields(in);
  record::ReadList(m_listFrames, in);
  // This runs after ReadFields, which reads the flag from files of version 151 on. Files of
  // versions 151 and 152 therefore load with the flag off.
  if (in.Version() < kSameAsFileNameValidFrom) m_bSameAsFileName = 0;
}

void cEffect::Write(record::cByteWriter& out) const {
  WriteFields(out);
  record::WriteList(m_listFrames, out);
}

record::cDumpNode cEffect::Dump() const {
  record::cDumpNode node = DumpFields();
  node.Set("m_listFrames", DumpList(m_listFrames));
  return node;
}

void cTypedEffect::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nType, "m_nType");
  r.Add(m_anParam, "m_anParam");
  r.Add(m_strName, "m_strName");
}

void cCharaEffect::Read(record::cByteReader& in) {
  ReadFields(in);
  if (in.Version() < kLateParamsFrom) {
    static const cLateParam kLate[] = {{4, 5}, {5, 5}, {10, 4}};  // wave and circle roughness
    SetLateParams(*this, CharaEffectType(m_nType), kLate);
  }
}

void cScrEffect::Read(record::cByteReader& in) {
  ReadFields(in);
  if (in.Version() < kLateParamsFrom) {
    static const cLateParam kLate[] = {{6, 5}, {7, 5}, {10, 4}};
    SetLateParams(*this, ScrEffectType(m_nType), kLate);
  }
}

}  // namespace mn::model
