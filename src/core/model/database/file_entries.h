#pragma once
// Database entries that name one file: pictures, sound effects, music, and the
// bitmaps reserved for one character. While m_bSameAsFileName is 1 the entry's name
// follows its file name.
#include <cstdint>
#include <string>

#include "record/field_record.h"

namespace mn::model {

// Files before this version may carry a same-name flag that the editor did not yet
// honour; it is cleared when they are read.
inline constexpr int kSameAsFileNameValidFrom = 153;

class cFileEntry : public record::cFieldRecord {
 public:
  std::int32_t m_bSameAsFileName = 0;
  std::string m_strName;
  std::string m_strPath;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
};

class cPicture : public cFileEntry {};
class cSound : public cFileEntry {};
class cBgm : public cFileEntry {};

class cCharaExcBmp : public record::cFieldRecord {
 public:
  std::int32_t m_bSameAsFileName = 0;
  std::int32_t m_nGiant = 0;
  std::int32_t m_nGiantScale = 2;  // n: the giant covers n x n cells
  std::string m_strName;
  std::string m_strPath;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  void Read(record::cByteReader& in) override;
  // Width of the column strips mirrored for a right-facing character.
  int MirrorCellWidth() const { return m_nGiant ? 32 * m_nGiantScale : 32; }
};

}  // namespace mn::model
