#pragma once
// Bitmap effects (an animation over the cells of one effect bitmap), character
// effects and screen effects (a type with five parameters whose meaning the type gives).
#include <cstdint>
#include <string>

#include "record/checked_container.h"
#include "record/field_record.h"

namespace mn::model {

class cEffectFrame : public record::cFieldRecord {
 public:
  std::int32_t m_nCell = 0;
  std::int32_t m_nTime = 1;  // 1/10 s

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

class cEffect : public record::cFieldRecord {
 public:
  std::int32_t m_bSameAsFileName = 0;
  std::int32_t m_nWidth = 32;
  std::int32_t m_nHeight = 32;
  std::int32_t m_bAllowGiant = 0;
  std::string m_strName;
  std::string m_strPath;
  record::cCheckedVector<cEffectFrame> m_listFrames;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;
};

inline constexpr int kEffectParamCount = 5;

// The layout shared by character and screen effects; the two differ in their types.
class cTypedEffect : public record::cFieldRecord {
 public:
  std::int32_t m_nType = 1;  // 0 only in the reserved entry 0
  std::int32_t m_anParam[kEffectParamCount] = {0, 0, 0, 0, 0};
  std::string m_strName;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

class cCharaEffect : public cTypedEffect {
 public:
  void Read(record::cByteReader& in) override;
};

class cScrEffect : public cTypedEffect {
 public:
  void Read(record::cByteReader& in) override;
};

}  // namespace mn::model
