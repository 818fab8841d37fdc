/*
 * Draws the current cell of an animation into a 32×32 surface and paints it scaled by kScale
 * inside a border. Show rebuilds the preview and copies the sample, and Tick advances it. Both go
 * through Compose, which redraws only when the cell changes.
 */
#include "database/anime_preview_box.h"

#include <QPainter>

#include "ui/surface_paint.h"

namespace mn::editor {
namespace {

constexpr int kCell = 32;
constexpr media::cColour kPreviewBack = media::Rgb(64, 64, 64);

}  // namespace

cAnimePreviewBox::cAnimePreviewBox(QWidget* parent, const stage::cGraphicSources& sources)
    : QWidget(parent), m_sources(sources) {
  // The two extra pixels leave room for the one-pixel border that paintEvent fills around the
  // picture.
  setFixedSize(kCell * kScale + 2, kCell * kScale + 2);
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_picture.CreateSurface(kCell, kCell, 32, false);
}

void cAnimePreviewBox::Show(const record::cCheckedVector<model::cAnimeFrame>& frames, const model::cAnime& sample,
                            const model::cAnimeSet* set, int pattern) {
  m_preview.Rebuild(frames);
  m_sample.m_nSampleKind = sample.m_nSampleKind;
  m_sample.m_nSampleNo = sample.m_nSampleNo;
  m_sample.m_nSampleStart = sample.m_nSampleStart;
  // The offset is what PreviewCell adds for this pattern of this set.
  m_nFlyOffset = model::PreviewCell(m_sample, 0, set, pattern) - model::PreviewCell(m_sample, 0);
  // -1 makes Compose draw even when the new cell equals the one last shown.
  m_nShownCell = -1;
  Compose();
}

void cAnimePreviewBox::Tick() {
  m_preview.Tick();
  Compose();
}

void cAnimePreviewBox::Compose() {
  const int cell = model::PreviewCell(m_sample, m_preview.CurrentCell()) + m_nFlyOffset;
  if (cell == m_nShownCell) return;
  m_nShownCell = cell;
  m_picture.FillColour(kPreviewBack);
  stage::DrawEntryGraphic(m_picture, 0, 0, 0, m_sample.m_nSampleKind, m_sample.m_nSampleNo, cell, nullptr, 0, 0, 0,
                          m_sources);
  update();
}

void cAnimePreviewBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().dark());
  painter.save();
  painter.translate(1, 1);
  painter.scale(kScale, kScale);
  PaintSurface(painter, QPoint(0, 0), m_picture);
  painter.restore();
}

}  // namespace mn::editor
