#pragma once
// Sword types: a pair of bitmaps (for a left- and a right-facing user) and the
// positions of one swing.
#include <cstdint>
#include <string>

#include "record/checked_container.h"
#include "record/field_record.h"

namespace mn::model {

class cSwordPos : public record::cFieldRecord {
 public:
  std::int32_t m_nOffsetX = 0;
  std::int32_t m_nOffsetY = 0;
  std::int32_t m_bFlipX = 1;  // mirror the offset when the user faces right
  std::int32_t m_bFlipY = 0;
  std::int32_t m_nDirection = 0;  // 0 front, 1 back, 2 up, 3 down
  std::int32_t m_nSrcX = 0;
  std::int32_t m_nSrcY = 0;
  std::int32_t m_nWidth = 0;
  std::int32_t m_nHeight = 0;
  std::int32_t m_nTime = 0;  // 1/10 s

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

class cSwordType : public record::cFieldRecord {
 public:
  cSwordType();

  std::int32_t m_bSameAsFileName = 0;
  std::string m_strName;
  std::string m_strBmpLeft;
  std::string m_strBmpRight;
  record::cCheckedVector<cSwordPos> m_listPositions;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;
};

}  // namespace mn::model
