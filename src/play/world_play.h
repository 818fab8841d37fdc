#pragma once
// The world map played: the hero starts at the map's initial position and walks from
// cell to cell with the arrow keys over passable chips; on a world's event the enter
// or jump key enters that world's stage.
#include <optional>
#include <string>

#include "media/surface.h"
#include "model/entries/ed_chara.h"
#include "play/play_input.h"
#include "stage/entry_graphic.h"
#include "worldmap/world_map.h"

namespace mn::play {

// Frames a step from one cell to the next takes.
inline constexpr int kWorldStepFrames = 8;

class cWorldPlay {
 public:
  // hero: what the hero looks like on the map (may be null: a frame is drawn).
  void Begin(const worldmap::cWorldMap& map, const model::cEdChara* hero);
  // One frame; the stored stage path of the world entered in it, if any.
  std::optional<std::string> Step(const cPlayInput& input);
  void Draw(media::cSurface& view, const stage::cGraphicSources& sources) const;

  int Column() const { return m_nColumn; }
  int Row() const { return m_nRow; }
  // The stage of the world on the hero's cell; empty when there is none.
  std::string WorldStage() const;

 private:
  bool Passable(int column, int row) const;

  const worldmap::cWorldMap* m_pMap = nullptr;
  std::optional<model::cEdChara> m_hero;
  int m_nColumn = 0;
  int m_nRow = 0;
  int m_nWait = 0;
  bool m_bEnterHeld = true;  // a key held from before the map showed does not enter at once
  long long m_nFrame = 0;
};

}  // namespace mn::play
