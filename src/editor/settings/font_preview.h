#pragma once
// The box on the system settings' first page that draws the preview text in the face
// the font choice names (or the nearest installed Japanese face, font_face.h).
#include <QLabel>

namespace mn::editor {

class cFontPreview : public QLabel {
 public:
  explicit cFontPreview(QWidget* parent);
  // Shows the text in the face of the font table's index (UTF-8 name).
  void ShowFace(int fontIndex);
  // The family drawn now.
  QString Family() const { return font().family(); }
};

}  // namespace mn::editor
