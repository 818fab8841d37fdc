/*
 * Draws the palette grid of one entry list and animates character cells. Entries fill
 * kPaletteColumns cells per row from the scrolled row down, and PaletteEntryAt maps a grid cell to
 * an entry index for both drawing and the animation check. A character cell cycles through pattern
 * 0 of its animation set when that pattern has more than one frame, timed by a tick count in 1/60
 * s.
 */
#include "stage/palette_picture.h"

#include <algorithm>

namespace mn::stage {
namespace {

constexpr int kTicksPerTime = 6;  // a frame's time is in 1/10 s, ticks are 1/60 s

// The standing animation (pattern 0) of the character's animation set, when it has
// more than one frame; else null.
const model::cAnime* StandingAnimation(const model::cEntryBase& entry, int kind, const cGraphicSources& sources) {
  // Only character entries with a nonzero graphic number and a kGraphicChara or kGraphicExc
  // graphic kind can animate; anything else draws its fixed cell.
  if (kind != model::kKindChara || sources.m_pAnimeSets == nullptr) return nullptr;
  if (entry.m_nGraphicNo == 0) return nullptr;
  if (entry.m_nGraphicKind != model::kGraphicChara && entry.m_nGraphicKind != model::kGraphicExc) return nullptr;
  const auto& chara = static_cast<const model::cEdChara&>(entry);
  const auto& sets = *sources.m_pAnimeSets;
  if (chara.m_nAnimeSet < 0 || static_cast<std::size_t>(chara.m_nAnimeSet) >= sets.size()) return nullptr;
  const model::cAnimeSet& set = sets[static_cast<std::size_t>(chara.m_nAnimeSet)];
  if (set.m_listPatterns.empty()) return nullptr;
  const model::cAnime& standing = set.m_listPatterns[0];
  return standing.m_listFrames.size() > 1 ? &standing : nullptr;
}

// A time of 0 or less still lasts one unit: time 3 is 18 ticks and time 0 is 6. So with more than
// one frame the total is at least 12 and never 0.
int FrameTicks(const model::cAnimeFrame& frame) { return std::max(1, frame.m_nTime) * kTicksPerTime; }

}  // namespace

int PaletteEntryAt(int column, int row, int scrollRow, int entryCount) {
  if (column < 0 || column >= kPaletteColumns || row < 0 || row >= kPaletteMaxRows) return -1;
  // Entries run row-major: column 2 of screen row 1 with scrollRow 3 is index 2 + kPaletteColumns
  // * 4.
  const int index = column + kPaletteColumns * (scrollRow + row);
  return index < entryCount ? index : -1;
}

int PaletteRowCount(int entryCount) { return (std::max(0, entryCount) + kPaletteColumns - 1) / kPaletteColumns; }

int AnimatedCell(const model::cEntryBase& entry, int kind, int tick, const cGraphicSources& sources) {
  const model::cAnime* anime = StandingAnimation(entry, kind, sources);
  if (anime == nullptr) return entry.m_nGraphicFrame;
  int total = 0;
  for (const model::cAnimeFrame& frame : anime->m_listFrames) total += FrameTicks(frame);
  // Worked: frames of time 1 and 2 last 6 and 12 ticks, a total of 18. Tick 20 gives t 2, in the
  // first frame, and tick 25 gives t 7, in the second.
  int t = std::max(0, tick) % total;
  for (const model::cAnimeFrame& frame : anime->m_listFrames) {
    if (t < FrameTicks(frame)) return entry.m_nGraphicFrame + frame.m_nCell;
    t -= FrameTicks(frame);
  }
  return entry.m_nGraphicFrame;
}

template <class E>
bool PaletteAnimates(const model::cEntryList<E>& list, int scrollRow, int rows, const cGraphicSources& sources) {
  if constexpr (E::kKind != model::kKindChara) {
    return false;
  } else {
    const int count = static_cast<int>(list.size());
    for (int r = 0; r < std::min(rows, kPaletteMaxRows); ++r)
      for (int c = 0; c < kPaletteColumns; ++c) {
        const int index = PaletteEntryAt(c, r, scrollRow, count);
        // Indices only grow in reading order, so the first empty cell ends the search for the
        // whole view.
        if (index < 0) return false;
        if (StandingAnimation(list[static_cast<std::size_t>(index)], E::kKind, sources)) return true;
      }
    return false;
  }
}

template <class E>
void DrawPalettePicture(media::cSurface& surface, const model::cEntryList<E>& list, int scrollRow,
                        const cPaletteMarks& marks, const cGraphicSources& sources, int tick) {
  surface.FillColour(media::Rgb(0, 0, 0));
  const int count = static_cast<int>(list.size());
  // Rows stop at the surface height as well as at kPaletteMaxRows, so a short surface draws fewer
  // rows.
  for (int r = 0; r < kPaletteMaxRows && r * kPaletteCell < surface.Height(); ++r)
    for (int c = 0; c < kPaletteColumns; ++c) {
      const int index = PaletteEntryAt(c, r, scrollRow, count);
      // Every later cell is empty too; the outer loop's next rows break at once.
      if (index < 0) break;
      const E& entry = list[static_cast<std::size_t>(index)];
      const model::cEdChara* chara = nullptr;
      if constexpr (E::kKind == model::kKindChara) chara = &entry;
      DrawEntryGraphic(surface, c * kPaletteCell, r * kPaletteCell, E::kKind, entry.m_nGraphicKind,
                       entry.m_nGraphicNo, AnimatedCell(entry, E::kKind, tick, sources), chara,
                       entry.m_nMarkDisplay, entry.m_nMarkNo, 0, sources);
    }
  // Frames are drawn where the entry's cell would be, also when it is scrolled away.
  const auto frameOf = [&](int index, int inset, int side) {
    const int x = (index % kPaletteColumns) * kPaletteCell + inset;
    const int y = (index / kPaletteColumns - scrollRow) * kPaletteCell + inset;
    surface.DrawFrame(x, y, side, side);
  };
  // The frames are drawn as clipboard, cursor, then pick, so the pick frame ends on top where they
  // overlap.
  if (marks.m_nClipboard >= 0 && marks.m_nClipboard < count) {
    surface.SetPen(media::kPenDot, 1, kPaletteFrameColour);
    frameOf(marks.m_nClipboard, 0, kPaletteCell - 1);
    surface.RestorePen();
  }
  if (marks.m_nCursor >= 0 && marks.m_nCursor < count) {
    surface.SetPen(media::kPenSolid, 1, kPaletteCursorColour);
    frameOf(marks.m_nCursor, 3, kPaletteCell - 7);
    surface.RestorePen();
  }
  if (marks.m_nPicked >= 0 && marks.m_nPicked < count) {
    // A 2-dot pen covers the dot before its line too: inset by one to stay in the cell.
    surface.SetPen(media::kPenSolid, 2, kPaletteFrameColour);
    frameOf(marks.m_nPicked, 1, kPaletteCell - 2);
    surface.RestorePen();
  }
}

// Instantiates both templates for the block, character and item entry types only.
#define MN_PALETTE_PICTURE(E)                                                                                 \
  template bool PaletteAnimates<E>(const model::cEntryList<E>&, int, int, const cGraphicSources&);           \
  template void DrawPalettePicture<E>(media::cSurface&, const model::cEntryList<E>&, int, const cPaletteMarks&, \
                                      const cGraphicSources&, int);
MN_PALETTE_PICTURE(model::cEdBlock)
MN_PALETTE_PICTURE(model::cEdChara)
MN_PALETTE_PICTURE(model::cEdItem)
#undef MN_PALETTE_PICTURE

}  // namespace mn::stage
