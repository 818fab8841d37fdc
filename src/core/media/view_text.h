#pragma once
// Text written over a composed picture. Surfaces hold no glyphs: a view lists its texts
// and where they go, and the front end writes them with the surface's font.
#include <string>

#include "media/colour.h"

namespace mn::media {

struct cViewText {
  int m_nX = 0;  // top-left corner of the first character cell
  int m_nY = 0;
  std::string m_strText;  // ASCII
  cColour m_Colour = kWhite;
  friend bool operator==(const cViewText&, const cViewText&) = default;
};

}  // namespace mn::media
