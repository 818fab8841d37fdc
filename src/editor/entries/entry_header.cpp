/*
 * Builds the header row of an entry editor: a 64 x 64 picture, the number label, optional step
 * buttons and a word-wrapped text that takes the remaining width. The picture widget owns a 32 x
 * 32 surface that SetPicture clears to black and redraws through the stage's graphic drawer.
 * paintEvent then draws that surface at scale 2. The step buttons call the given step function
 * with -1 and +1.
 */
#include "entries/entry_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "model/entries/ed_chara.h"
#include "ui/surface_paint.h"

namespace mn::editor {

// The entry's 32 x 32 picture at twice its size.
class cEntryPicture : public QWidget {
 public:
  explicit cEntryPicture(QWidget* parent) : QWidget(parent) {
    m_surface.CreateSurface(32, 32, 32, false);
    // The fixed 64 x 64 size matches the 32 x 32 surface painted at scale 2.
    setFixedSize(64, 64);
  }
  media::cSurface m_surface;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.scale(2, 2);
    PaintSurface(painter, QPoint(0, 0), m_surface);
  }
};

cEntryHeader::cEntryHeader(QWidget* parent, bool stepping, std::function<void(int delta)> step)
    : QWidget(parent), m_pPicture(new cEntryPicture(this)), m_pNumber(new QLabel(this)), m_pText(new QLabel(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pPicture);
  layout->addWidget(m_pNumber);
  if (stepping) {
    m_pPrevious = new QPushButton(QStringLiteral("←"), this);
    m_pNext = new QPushButton(QStringLiteral("→"), this);
    for (QPushButton* button : {m_pPrevious, m_pNext}) {
      button->setAutoDefault(false);
      // Each button is three times the width of the arrow glyph in its own font.
      button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("←")) * 3);
      layout->addWidget(button);
    }
    // Each lambda holds its own copy of step, so the header's constructor argument need not
    // outlive it.
    connect(m_pPrevious, &QPushButton::clicked, this, [step] { step(-1); });
    connect(m_pNext, &QPushButton::clicked, this, [step] { step(1); });
  }
  m_pText->setWordWrap(true);
  layout->addSpacing(12);
  // Stretch 1 gives the text all spare width; the other widgets keep their natural size.
  layout->addWidget(m_pText, 1);
}

void cEntryHeader::SetNumber(int number) {
  // The text is set even when hidden, so 0 leaves a hidden "No.0".
  m_pNumber->setVisible(number > 0);
  m_pNumber->setText(QString::asprintf("No.%d", number));
}

void cEntryHeader::SetText(const QString& text) { m_pText->setText(text); }

void cEntryHeader::SetPicture(int kind, const model::cEntryBase& entry, const stage::cGraphicSources& sources) {
  media::cSurface& surface = m_pPicture->m_surface;
  surface.FillColour(media::Rgb(0, 0, 0));
  // Only a character entry is passed on as a cEdChara; every other kind passes null.
  const auto* chara = kind == model::kKindChara ? static_cast<const model::cEdChara*>(&entry) : nullptr;
  stage::DrawEntryGraphic(surface, 0, 0, kind, entry.m_nGraphicKind, entry.m_nGraphicNo, entry.m_nGraphicFrame, chara,
                          entry.m_nMarkDisplay, entry.m_nMarkNo, 0, sources);
  // The surface was changed in place, so the widget must be asked to repaint.
  m_pPicture->update();
}

const media::cSurface& cEntryHeader::Picture() const { return m_pPicture->m_surface; }

}  // namespace mn::editor
