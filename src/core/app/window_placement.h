#pragma once
// Where an editor window was and whether it was open, kept between runs in EditConfig.
#include <cstdint>

#include "record/field_record.h"

namespace mn::app {

class cWindowPlacement : public record::cFieldRecord {
 public:
  std::int32_t m_nStored = 0;  // set whenever a placement is saved
  std::int32_t m_nX = 0;
  std::int32_t m_nY = 0;
  std::int32_t m_nWidth = 0;
  std::int32_t m_nHeight = 0;
  std::int32_t m_nOpen = 1;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // x to 0 ... maxX and y to 0 ... maxY (the screen size; the tool passes no upper bound).
  void Clamp(int maxX, int maxY);
};

}  // namespace mn::app
