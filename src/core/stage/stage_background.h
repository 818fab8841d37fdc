#pragma once
// One background of a stage: an image (or a plain colour) scrolled behind, or in front
// of, the characters.
#include <cstdint>
#include <string>

#include "record/field_record.h"

namespace mn::stage {

class cStageBackground : public record::cFieldRecord {
 public:
  std::int32_t m_bShowAtStart = 1;    // "最初から表示"
  std::int32_t m_bUseColor = 0;       // "色で指定"
  std::int32_t m_nColor = 16;         // colour number 16..207
  std::int32_t m_bFront = 0;          // "キャラより手前に表示"
  double m_dScrollX = 0.1;            // 1.00 = the player's speed
  double m_dScrollY = 0.1;
  std::int32_t m_bAutoScrollX = 0;    // "オートスクロール"
  std::int32_t m_bAutoScrollY = 0;
  double m_dExtra1 = 0;               // kept for the game program; no editor control
  double m_dExtra2 = 0;
  std::string m_strPath;              // stored image path

  void RegisterFields(int version, record::cFieldRegistrar& r) override;

 private:
  // Old files stored the speeds (up to 60) and the two extra values (61) as int32.
  std::int32_t m_anDiscarded[2] = {};
};

}  // namespace mn::stage
