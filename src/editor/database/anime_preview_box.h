#pragma once
// The animation preview of the database window's two animation pages: one cell of the
// sample graphic, drawn twice its size, stepping through the frames of the animation.
// The page rebuilds the sequence after every command and ticks it once per idle frame
// while it is in front.
#include <QWidget>

#include "media/surface.h"
#include "model/database/anime_preview.h"
#include "stage/entry_graphic.h"

namespace mn::editor {

class cAnimePreviewBox : public QWidget {
 public:
  cAnimePreviewBox(QWidget* parent, const stage::cGraphicSources& sources);

  // The sequence of frames with the sample the cells come from (set and pattern: the
  // flying offset of a set's flying patterns). Redraws the current step.
  void Show(const record::cCheckedVector<model::cAnimeFrame>& frames, const model::cAnime& sample,
            const model::cAnimeSet* set = nullptr, int pattern = model::kPatternStand);
  // One tick; redraws only when the cell changed.
  void Tick();
  int ShownCell() const { return m_nShownCell; }
  const model::cAnimePreview& Preview() const { return m_preview; }
  const media::cSurface& Picture() const { return m_picture; }

  static constexpr int kScale = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Compose();
  stage::cGraphicSources m_sources;
  model::cAnimePreview m_preview;
  model::cAnime m_sample;  // only the sample fields are read
  int m_nFlyOffset = 0;
  int m_nShownCell = -1;
  media::cSurface m_picture;
};

}  // namespace mn::editor
