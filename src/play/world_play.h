#pragma once
// The world map played: the hero starts at the map's initial position and walks from
// cell to cell with the arrow keys over passable chips; on a world's event Enter or Z
// enters that world's stage. An event shows its last page whose conditions hold (the
// world to be cleared first, the common variable, the total score); a world not yet
// cleared stops the hero on its cell unless it may be passed ("クリアしなくても通行可能"):
// from there it can only go back the way it came.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "media/surface.h"
#include "model/entries/ed_chara.h"
#include "play/play_input.h"
#include "stage/entry_graphic.h"
#include "worldmap/world_map.h"

namespace mn::play {

// Frames a step from one cell to the next takes.
inline constexpr int kWorldStepFrames = 8;

// What the map's conditions read of the game.
struct cMapProgress {
  std::set<int> m_cleared;                 // world numbers cleared
  const std::int32_t* m_pCommon = nullptr; // common variables 0..255
  std::int32_t m_nTotalScore = 0;
};

// The world the hero entered: its page and stage.
struct cEnteredWorld {
  std::string m_strStage;  // the stored stage path
  int m_nWorldNumber = 0;
  int m_nOnGameClear = 0;
};

class cWorldPlay {
 public:
  // hero: what the hero looks like on the map (may be null: a frame is drawn).
  void Begin(const worldmap::cWorldMap& map, const model::cEdChara* hero, const cMapProgress* progress);
  // One frame; the world entered in it, if any.
  std::optional<cEnteredWorld> Step(const cPlayInput& input);
  void Draw(media::cSurface& view, const stage::cGraphicSources& sources) const;
  // After a world was cleared: the hero stays on its cell, free to go on.
  void Cleared() { m_nFromColumn = m_nFromRow = -1; }
  // Moves the hero to a cell ("ワールドマップ上のワープ"); false outside the map.
  bool WarpTo(int column, int row);

  int Column() const { return m_nColumn; }
  int Row() const { return m_nRow; }
  // The page an event shows now, or null when none of its pages' conditions hold.
  const worldmap::cWorldEventPage* ActivePage(const worldmap::cWorldEvent& event) const;
  // The world numbers the map shows now (events whose shown page is a world), ascending.
  std::vector<int> OpenWorlds() const;
  // The world on the hero's cell that can be entered now; empty when there is none.
  std::optional<cEnteredWorld> WorldHere() const;

 private:
  bool Passable(int column, int row) const;
  bool Cleared(int number) const;

  const worldmap::cWorldMap* m_pMap = nullptr;
  const cMapProgress* m_pProgress = nullptr;
  std::optional<model::cEdChara> m_hero;
  int m_nColumn = 0;
  int m_nRow = 0;
  int m_nFromColumn = -1, m_nFromRow = -1;  // the cell it came from
  int m_nWait = 0;
  bool m_bEnterHeld = true;  // a key held from before the map showed does not enter at once
  long long m_nFrame = 0;
};

}  // namespace mn::play
