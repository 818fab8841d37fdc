/*
 * Draws the fixed preview text in a sunken, centred label, and on each ShowFace call looks up the
 * stored font name by index and asks PreviewFace for the installed family to draw it in, passing
 * every family of the machine and the Japanese ones.
 */
#include "settings/font_preview.h"

#include <QFontDatabase>

#include "model/system/font_names.h"
#include "model/system/system_forms.h"
#include "settings/font_face.h"

namespace mn::editor {
namespace {

// Qt's family list for one writing system becomes UTF-8 strings in Qt's order, the order
// PreviewFace scans when equal scores tie.
std::vector<std::string> Families(QFontDatabase::WritingSystem system) {
  std::vector<std::string> families;
  for (const QString& family : QFontDatabase::families(system)) families.push_back(family.toStdString());
  return families;
}

}  // namespace

cFontPreview::cFontPreview(QWidget* parent) : QLabel(QString::fromUtf8(model::kFontPreviewText), parent) {
  setObjectName(QStringLiteral("FontPreview"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setMinimumHeight(40);
  setAlignment(Qt::AlignCenter);
}

void cFontPreview::ShowFace(int fontIndex) {
  const std::string face = PreviewFace(model::FontName(fontIndex), Families(QFontDatabase::Any),
                                       Families(QFontDatabase::Japanese));
  QFont shown(QString::fromStdString(face));
  shown.setPixelSize(16);
  shown.setWeight(QFont::Normal);
  setFont(shown);
}

}  // namespace mn::editor
