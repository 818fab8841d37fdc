#pragma once
// How one picture is loaded into a surface: from a file, or as a blank surface when the
// path is the marker "E"; with or without a mask; mirrored per cell for the copies that
// show characters facing the other way.
#include <string>

namespace mn::media {

inline constexpr const char* kBlankSurfacePath = "E";

struct cSurfaceLoadSpec {
  std::string m_strPath;     // stored path (up to 259 characters), or "E"
  int m_nBlankBits = 0;      // bits per pixel of a blank surface
  int m_bTransparent = 0;    // build a mask
  int m_nMirrorWidth = 0;    // mirror cell width (0: none)
  int m_nMirrorHeight = 0;   // mirror cell height (0: none)
  int m_nBlankWidth = 0;
  int m_nBlankHeight = 0;
};

}  // namespace mn::media
