// The application icon the build installs (share/icons/hicolor beside bin/): each PNG
// size reads with the size it is filed under, with see-through corners and an opaque
// middle; the large sizes are the 64-pixel picture in whole pixels; and the SVG draws
// exactly the 64-pixel picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <filesystem>

#include "base/program_location.h"

namespace mn::editor {
namespace {

const char* const kIconName = "org.milnesta.Milnesta";

// The path goes up from the program folder to share/icons/hicolor, then to the size folder (for
// example 64x64, or scalable), then apps, then the icon name plus the extension.
QString IconFile(const std::string& size, const char* extension) {
  const std::filesystem::path path = mn::base::ProgramFolder().parent_path() / "share/icons/hicolor" / size / "apps" /
                                     (std::string(kIconName) + extension);
  return QString::fromStdString(path.string());
}

QImage Png(int size) {
  QImage image(IconFile(std::to_string(size) + "x" + std::to_string(size), ".png"));
  // Converting to ARGB32 lets qAlpha and the pixel comparisons work the same whatever format the
  // file was stored in.
  return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(AppIcon, EverySizeReadsWithSeeThroughCornersAndAnOpaqueMiddle) {
  for (const int size : {16, 32, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage image = Png(size);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
      EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
  }
}

TEST(AppIcon, LargeSizesAreThePictureInWholePixels) {
  const QImage base = Png(64);
  ASSERT_FALSE(base.isNull());
  for (const int size : {128, 256}) {
    const QImage image = Png(size);
    ASSERT_EQ(image.size(), QSize(size, size));
    // Scale is 2 or 4. At 256, pixel (7,9) has to equal base pixel (1,2), so each base pixel
    // becomes a solid block.
    const int scale = size / 64;
    int differing = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) differing += image.pixel(x, y) != base.pixel(x / scale, y / scale);
    EXPECT_EQ(differing, 0) << size;
  }
}

TEST(AppIcon, TheScalableIconDrawsThePicture) {
  QFile file(IconFile("scalable", ".svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QImage drawn(64, 64, QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  int rects = 0;
  // readNextStartElement steps into the root's children after the svg element. Every other element
  // has to be a rect, and skipCurrentElement moves past its end tag.
  while (svg.readNextStartElement()) {
    if (svg.name() == QStringLiteral("svg")) {
      EXPECT_EQ(svg.attributes().value("viewBox"), QStringLiteral("0 0 64 64"));
      continue;
    }
    ASSERT_EQ(svg.name(), QStringLiteral("rect"));
    const QXmlStreamAttributes a = svg.attributes();
    painter.fillRect(a.value("x").toInt(), a.value("y").toInt(), a.value("width").toInt(), a.value("height").toInt(),
                     QColor(a.value("fill").toString()));
    ++rects;
    svg.skipCurrentElement();
  }
  // Painting is ended before the image is compared.
  painter.end();
  EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  EXPECT_GT(rects, 0);
  // QImage equality compares formats and pixels; both images are ARGB32, so only the pixels
  // decide.
  EXPECT_EQ(drawn, Png(64));
}

}  // namespace
}  // namespace mn::editor
