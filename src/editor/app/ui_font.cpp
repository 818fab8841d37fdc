/*
 * Picks the first installed family of kUiFontFamilies by case-insensitive name and makes it the
 * application font at its current size. When none is installed, it logs this and leaves the font
 * alone.
 */
#include "app/ui_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "base/error_log.h"

namespace mn::editor {

QString InstalledUiFontFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : kUiFontFamilies)
    if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive)) return QString::fromUtf8(family);
  return {};
}

bool ApplyUiFont(QApplication& application) {
  const QString family = InstalledUiFontFamily();
  if (family.isEmpty()) {
    base::LogError("no Japanese interface font (fonts-ipafont-gothic): the toolkit's own font is used");
    return false;
  }
  QFont font = QApplication::font();
  font.setFamilies({family});
  application.setFont(font);
  return true;
}

}  // namespace mn::editor
