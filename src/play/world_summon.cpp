// Summons of blocks, characters and items, and the palette entries they take.
#include <algorithm>

#include "play/world.h"

namespace mn::play {

// Returns entry number from the common palette (0) or the stage's own palette (1) with inheritance
// applied. It returns null for any other palette, for a number below 1 or past the list, and for
// an entry that is empty before or after inheritance. Every result, null included, is kept in
// cache under (palette, number), so a later call returns it as it was even if the palettes have
// changed since.
template <class E>
std::shared_ptr<const E> cWorld::PaletteEntry(int palette, int number,
                                              std::map<std::pair<int, int>, std::shared_ptr<const E>>& cache) {
  if (palette != 0 && palette != 1) return nullptr;
  const auto key = std::make_pair(palette, number);
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  const model::cEntryList<E>& common = m_pCommon->template List<E>();
  const model::cEntryList<E>& own = m_stage.m_palette.template List<E>();
  const model::cEntryList<E>& list = palette == 0 ? common : own;
  std::shared_ptr<const E> entry;
  // Number 0 is rejected in the same way as a number past the end of the list.
  if (number >= 1 && number < list.Count() && !list[static_cast<std::size_t>(number)].IsEmpty()) {
    E copy = list[static_cast<std::size_t>(number)];
    // Inheritance is given both lists, whichever palette the entry came from.
    copy.ApplyInheritance(&common, &own);
    if (!copy.IsEmpty()) entry = std::make_shared<const E>(std::move(copy));
  }
  cache[key] = entry;
  return entry;
}

// The three wrappers differ only in the entry type and in the cache each one fills.
std::shared_ptr<const model::cEdItem> cWorld::PaletteItem(int palette, int number) {
  return PaletteEntry(palette, number, m_paletteItems);
}
std::shared_ptr<const model::cEdChara> cWorld::PaletteChara(int palette, int number) {
  return PaletteEntry(palette, number, m_paletteCharas);
}
std::shared_ptr<const model::cEdBlock> cWorld::PaletteBlock(int palette, int number) {
  return PaletteEntry(palette, number, m_paletteBlocks);
}

// Works on the cell under each place in the shot's volley. Block mode 1 always clears the cell.
// Mode 2 clears an occupied cell and fills an empty one. Any other mode places the palette entry,
// unless a character there blocks it. Places outside the block grid are skipped.
void cWorld::SummonBlocks(int id, const flow::cFlowCommand& command) {
  if (!command.m_pShot) return;
  const flow::cEdShot& shot = *command.m_pShot;
  const std::shared_ptr<const model::cEdBlock> entry = PaletteBlock(shot.m_nPalette, shot.m_nEntryNo);
  const cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
  for (const cVolleyStart& place : Volley(user, shot, 0, false)) {
    // FloorDiv rounds downward, so a place just left of or above the stage falls in column or row
    // -1 and is skipped rather than folded into cell 0.
    const tSub col = FloorDiv(place.m_nX, kCellSub), row = FloorDiv(place.m_nY, kCellSub);
    if (!m_blocks.Inside(static_cast<int>(col), static_cast<int>(row))) continue;
    const cBox cell{col * kCellSub, row * kCellSub, (col + 1) * kCellSub, (row + 1) * kCellSub};
    const bool there = m_blocks.BlockAt(static_cast<int>(col), static_cast<int>(row)) != nullptr;
    const int mode = shot.m_nBlockMode;
    const bool clear = mode == 1 || (mode == 2 && there);
    if (!clear) {
      // A missing entry only stops placing; clearing still works without one.
      if (!entry) continue;
      // "召喚先に、ブロックに当たる主人公（敵）がいれば失敗".
      bool blocked = false;
      for (const cPlayChara& c : m_charas) {
        // Characters that are not present, and those whose Flying() is 1, are ignored; a character
        // counts only if its block box overlaps the cell.
        if (!c.Present() || c.Flying() == 1 || !CharaBox(c, kBoxBlock).Overlaps(cell)) continue;
        if ((c.m_bHero && shot.m_bFailIfHero != 0) || (!c.m_bHero && shot.m_bFailIfEnemy != 0)) blocked = true;
      }
      if (blocked) continue;
      m_blocks.Summon(static_cast<int>(col), static_cast<int>(row), entry.get());
    } else {
      m_blocks.Summon(static_cast<int>(col), static_cast<int>(row), nullptr);  // gone for the rest of the stage
    }
  }
}

// Adds one character of the palette entry for each volley place, with the character's box centred
// on the place. A missing entry summons nothing, and summoning stops once PresentCount reaches
// kMostObjects.
void cWorld::SummonCharas(int id, const flow::cFlowCommand& command) {
  if (!command.m_pShot) return;
  const flow::cEdShot& shot = *command.m_pShot;
  const std::shared_ptr<const model::cEdChara> entry = PaletteChara(shot.m_nPalette, shot.m_nEntryNo);
  if (!entry) return;
  // The giant size is held to 1..10 cells, so a size of 3 gives a half-width of 3 * kCellSub / 2.
  const tSub half = std::clamp<int>(entry->m_nGiant, 1, 10) * kCellSub / 2;
  const std::vector<cVolleyStart> places = Volley(m_charas[static_cast<std::size_t>(id)], shot, 0, false);
  for (const cVolleyStart& place : places) {
    if (PresentCount() >= kMostObjects) return;
    const cPlayChara& user = m_charas[static_cast<std::size_t>(id)];
    // One character on each place, facing as the user (or the other way): its placed facing.
    const bool right = user.m_bFacingRight != (shot.m_bReverseFacing != 0);
    // Force mode 1 takes the user's side, and mode 2 takes the shot's force held to 0..8. Any
    // other mode gives -1, which keeps the side that AddChara set.
    const int side = shot.m_nForceMode == 1 ? user.m_nSide : shot.m_nForceMode == 2 ? std::clamp<int>(shot.m_nForce, 0, 8) : -1;
    // A place outside the stage is clamped into it.
    const tSub x = Clamp(place.m_nX - half, 0, std::max<tSub>(0, m_stage.m_nWidth * kCellSub - 2 * half));
    const tSub y = std::min(place.m_nY - half, m_stage.m_nHeight * kCellSub - 2 * half);
    const int summoned = AddChara(entry, x, y, right, 0, -1);
    cPlayChara& c = m_charas[static_cast<std::size_t>(summoned)];
    if (side >= 0) c.m_nSide = side;
    if (shot.m_bZeroScore != 0) c.m_anStatus[kStatusScore] = 0;
    // The range is given in tenths and converted to frames, with a floor of one frame, so a range
    // of 0 still lives for one frame.
    if (shot.m_bRange != 0) c.m_nLifetime = std::max(1, shot.m_nRange * kFramesPerTenth);
    Appeared(summoned);
  }
}

// Works like SummonCharas but for items. It counts the present items once itself, then adds one
// item per place until kMostObjects is reached. An item is marked conditional when its entry has
// conditions.
void cWorld::SummonItems(int id, const flow::cFlowCommand& command) {
  if (!command.m_pShot) return;
  const flow::cEdShot& shot = *command.m_pShot;
  const std::shared_ptr<const model::cEdItem> entry = PaletteItem(shot.m_nPalette, shot.m_nEntryNo);
  if (!entry) return;
  const tSub half = std::clamp<int>(entry->m_nGiant, 1, 10) * kCellSub / 2;
  int present = 0;
  for (const cPlayItem& item : m_items) present += item.Present() ? 1 : 0;
  for (const cVolleyStart& place : Volley(m_charas[static_cast<std::size_t>(id)], shot, 0, false)) {
    // The post-increment counts the item about to be added, so once kMostObjects items are present
    // nothing more is added.
    if (present++ >= kMostObjects) return;
    const tSub x = Clamp(place.m_nX - half, 0, std::max<tSub>(0, m_stage.m_nWidth * kCellSub - 2 * half));
    const tSub y = std::min(place.m_nY - half, m_stage.m_nHeight * kCellSub - 2 * half);
    const int item = AddItem(entry, x, y, true);
    m_items[static_cast<std::size_t>(item)].m_bConditional = !entry->m_listConditions.empty();
    if (shot.m_bRange != 0) m_items[static_cast<std::size_t>(item)].m_nLifetime = std::max(1, shot.m_nRange * kFramesPerTenth);
  }
}

}  // namespace mn::play
