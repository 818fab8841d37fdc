/*
 * Turns a stage's block layer into a grid of 16-bit slot numbers. Each slot holds one shared block
 * entry along with its derived contact kind and immune side. Slot 0 means no block, and m_slots,
 * m_meet and m_immune grow together so one index reads all three. Build resets everything and
 * fills the grid through SlotOf. During play, Summon rewrites cells, reusing or adding slots, and
 * Refresh recomputes a slot's derived values from its entry and presence flag.
 */
#include "play/block_map.h"

namespace mn::play {
namespace {
// A stage of 1024 x 1024 cells holds at most this many distinct blocks; beyond it a
// summon reuses the last slot's neighbour rule (never in real data).
constexpr std::size_t kMaxSlots = 65535;
}  // namespace

void cBlockMap::Build(const stage::cStage& stage) {
  m_nWidth = stage.m_nWidth;
  m_nHeight = stage.m_nHeight;
  m_cells.assign(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight), 0);
  m_slots.assign(1, cBlockSlot{});
  m_meet.assign(1, kMeetNone);
  m_immune.assign(1, -1);
  m_given.clear();
  const model::cEdBlock* last = nullptr;
  int lastSlot = 0;
  stage.m_layerBlocks.ForEach([&](int index, const model::cEdBlock& block) {
    // The layer index packs the row above the pitch bits: with a shift of 6, index 130 gives
    // column 2, row 2. Cells past the width or height are skipped.
    const int column = index & ((1 << stage.m_nPitchShift) - 1);
    const int row = index >> stage.m_nPitchShift;
    if (!Inside(column, row)) return;
    // Consecutive cells often share one entry, so the slot is looked up again only when the entry
    // pointer changes.
    if (&block != last) {
      last = &block;
      lastSlot = SlotOf(stage.m_layerBlocks.Shared(index));
    }
    m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nWidth) + static_cast<std::size_t>(column)] =
        static_cast<std::uint16_t>(lastSlot);
  });
}

int cBlockMap::SlotOf(const std::shared_ptr<const model::cEdBlock>& entry) {
  // The search runs newest first and stops before slot 0. Entries are matched by shared pointer
  // identity.
  for (std::size_t i = m_slots.size(); i-- > 1;)
    if (m_slots[i].m_pEntry == entry) return static_cast<int>(i);
  if (m_slots.size() >= kMaxSlots) return static_cast<int>(m_slots.size()) - 1;
  cBlockSlot slot;
  slot.m_pEntry = entry;
  slot.m_bConditional = !entry->m_listConditions.empty();
  m_slots.push_back(slot);
  m_meet.push_back(kMeetNone);
  m_immune.push_back(-1);
  Refresh(static_cast<int>(m_slots.size()) - 1);
  return static_cast<int>(m_slots.size()) - 1;
}

void cBlockMap::Refresh(int slot) {
  const cBlockSlot& s = m_slots[static_cast<std::size_t>(slot)];
  const model::cEdBlock* block = s.m_pEntry.get();
  std::int8_t meet = kMeetNone;
  // Block type 1 stops movement and type 2 is deadly. A missing, absent or empty block meets as
  // nothing.
  if (block && s.m_bPresent && !block->IsEmpty())
    meet = block->m_nBlockType == 1 ? kMeetStop : block->m_nBlockType == 2 ? kMeetDeadly : kMeetNone;
  m_meet[static_cast<std::size_t>(slot)] = meet;
  m_immune[static_cast<std::size_t>(slot)] = block ? block->m_nImmuneSide : std::int8_t{-1};
}

const model::cEdBlock* cBlockMap::BlockAt(int column, int row) const {
  const int slot = SlotAt(column, row);
  // Both slot 0 and a slot whose block is not present read as no block.
  if (slot == 0 || !m_slots[static_cast<std::size_t>(slot)].m_bPresent) return nullptr;
  return m_slots[static_cast<std::size_t>(slot)].m_pEntry.get();
}

bool cBlockMap::Summon(int column, int row, const model::cEdBlock* entry) {
  if (!Inside(column, row)) return false;
  std::uint16_t& cell =
      m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nWidth) + static_cast<std::size_t>(column)];
  // A cell whose current block forbids summoning keeps it, even when the request is a clear.
  if (cell != 0 && m_slots[cell].m_pEntry && m_slots[cell].m_pEntry->m_bNoBlockSummon != 0) return false;
  // A null or empty entry clears the cell. It reports false only when the cell was already empty.
  if (!entry || entry->IsEmpty()) {
    if (cell == 0) return false;
    cell = 0;
    return true;
  }
  // Summoned copies of one entry share a slot.
  for (std::size_t i = 1; i < m_slots.size(); ++i)
    if (m_slots[i].m_pEntry && (m_slots[i].m_pEntry.get() == entry || *m_slots[i].m_pEntry == *entry)) {
      cell = static_cast<std::uint16_t>(i);
      return true;
    }
  cell = static_cast<std::uint16_t>(SlotOf(std::make_shared<const model::cEdBlock>(*entry)));
  return true;
}

}  // namespace mn::play
