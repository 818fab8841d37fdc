#pragma once
// The blocks of a stage in play: each cell names one slot, each slot one distinct
// block entry with what the rules read of it. Placed blocks that share an entry share
// a slot, so their appearance conditions are judged once per frame. Block summons put
// new slots into cells or clear them.
//
// Beside the stage the left and right edges are walls; above the stage is open, and
// below it nothing holds a character up.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "model/entries/ed_block.h"
#include "stage/stage.h"

namespace mn::play {

struct cBlockSlot {
  std::shared_ptr<const model::cEdBlock> m_pEntry;
  bool m_bPresent = true;     // its appearance conditions hold
  bool m_bLatched = false;
  bool m_bConditional = false;
};

// What a cell does to a character that meets it.
enum eBlockMeet : int { kMeetNone = 0, kMeetStop = 1, kMeetDeadly = 2 };

class cBlockMap {
 public:
  // The stage's block layer; slot 0 is "no block".
  void Build(const stage::cStage& stage);
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < m_nWidth && row < m_nHeight; }

  // The slot of a cell; 0 outside the stage or where no block is.
  int SlotAt(int column, int row) const {
    return Inside(column, row) ? m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nWidth) +
                                         static_cast<std::size_t>(column)]
                               : 0;
  }
  const cBlockSlot& Slot(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
  cBlockSlot& Slot(int slot) { return m_slots[static_cast<std::size_t>(slot)]; }
  int SlotCount() const { return static_cast<int>(m_slots.size()); }
  // The block of a cell that is there now (present), or null.
  const model::cEdBlock* BlockAt(int column, int row) const;

  // Whether a cell stops a character (or shot) of side: a present block of type
  // "当たる" or "主人公が当たると即死" whose immune side is another; the walls beside
  // the stage stop everyone. kMeetDeadly for a type-2 block.
  int Meet(int column, int row, int side) const {
    if (column < 0 || column >= m_nWidth) return row < m_nHeight ? int{kMeetStop} : int{kMeetNone};
    const int slot = SlotAt(column, row);
    if (slot == 0) return kMeetNone;
    const int meet = m_meet[static_cast<std::size_t>(slot)];
    return meet == kMeetNone || m_immune[static_cast<std::size_t>(slot)] == side ? int{kMeetNone} : meet;
  }

  // Puts a copy of entry into a cell (an empty entry clears it); a cell whose block
  // refuses summons ("ブロック召喚を無効化") keeps it. False when nothing changed.
  bool Summon(int column, int row, const model::cEdBlock* entry);
  // Re-reads what the rules cache of a slot after its presence changed.
  void Refresh(int slot);

  // Whether the block of a cell has given its obtained item; marks it given.
  bool TakeItemOnce(int column, int row) { return m_given.insert(row * m_nWidth + column).second; }

 private:
  int SlotOf(const std::shared_ptr<const model::cEdBlock>& entry);

  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<std::uint16_t> m_cells;
  std::vector<cBlockSlot> m_slots;
  // Per slot, what Meet reads: eBlockMeet while present, and the immune side.
  std::vector<std::int8_t> m_meet;
  std::vector<std::int8_t> m_immune;
  std::set<int> m_given;
};

}  // namespace mn::play
