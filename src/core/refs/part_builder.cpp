/*
 * Accumulates one cIndexPart while collectors walk a record, then freezes it. Begin opens a holder
 * and resets the step path. Push and Pop keep the current path, which Ref copies into the part's
 * flat step list, so each reference records its own slice. FileRef stores each distinct stored
 * path once. Cells are kept per holder until Finish packs them into one array, counts uses and
 * sorts the postings. After Finish the builder owns no part, so no further call may follow.
 */
#include "refs/part_builder.h"

#include <algorithm>

namespace mn::refs {

cPartBuilder::cPartBuilder(eFileKind kind, std::string file)
    : m_part(std::make_unique<cIndexPart>(kind, std::move(file))) {}

std::uint32_t cPartBuilder::Begin(cHolder holder) {
  // Each holder starts at the top; steps left from the previous holder would otherwise prefix its
  // references.
  m_path.clear();
  m_part->m_holders.push_back(std::move(holder));
  // m_cells stays parallel to m_holders, so a holder's index also indexes its cell list.
  m_cells.emplace_back();
  // References added from here on belong to this holder; LastHasRefs compares the count against
  // this mark.
  m_nLastHolderRefs = static_cast<std::uint32_t>(m_part->m_refs.size());
  return static_cast<std::uint32_t>(m_part->m_holders.size() - 1);
}

bool cPartBuilder::LastHasRefs() const { return m_part->m_refs.size() > m_nLastHolderRefs; }

void cPartBuilder::DropLastIfUnused() {
  // Only a holder that got no reference since Begin is removed, and since no reference points at
  // it, no index held elsewhere goes stale.
  if (LastHasRefs() || m_part->m_holders.empty()) return;
  m_part->m_holders.pop_back();
  m_cells.pop_back();
}

void cPartBuilder::Push(eStep step, int index, int type) {
  // Indexes are clamped to the 16-bit field (70000 is stored as 65535, -1 as 0); type keeps only
  // its low 8 bits.
  m_path.push_back({step, static_cast<std::uint8_t>(type), static_cast<std::uint16_t>(std::clamp(index, 0, 0xFFFF))});
}

void cPartBuilder::Ref(eRefKind kind, std::int32_t number) {
  cIndexPart& part = *m_part;
  cRef ref;
  ref.m_nTarget = number;
  // A reference belongs to the holder begun last, so Begin must come first.
  ref.m_nHolder = static_cast<std::uint32_t>(part.m_holders.size() - 1);
  ref.m_nKind = kind;
  ref.m_nStepsAt = static_cast<std::uint32_t>(part.m_steps.size());
  ref.m_nStepCount = static_cast<std::uint16_t>(m_path.size());
  // The path is copied, so later Push or Pop calls leave references already added unchanged.
  part.m_steps.insert(part.m_steps.end(), m_path.begin(), m_path.end());
  part.m_refs.push_back(ref);
}

void cPartBuilder::FileRef(eRefKind kind, std::string_view storedPath) {
  if (storedPath.empty()) return;
  // Paths are matched as stored: a repeated path reuses its slot, while two spellings with one key
  // get two slots, both of which FindFile finds by key.
  auto [it, fresh] = m_pathIndex.try_emplace(std::string(storedPath), static_cast<std::uint32_t>(m_part->m_paths.size()));
  if (fresh) {
    m_part->m_paths.emplace_back(storedPath);
    m_part->m_pathKeys.push_back(PathKey(storedPath));
  }
  Ref(kind, static_cast<std::int32_t>(it->second));
}

std::shared_ptr<const cIndexPart> cPartBuilder::Finish() {
  cIndexPart& part = *m_part;
  std::size_t cellCount = 0;
  for (const auto& cells : m_cells) cellCount += cells.size();
  part.m_cells.reserve(cellCount);
  // Each holder's cells become one contiguous run: holders with 2 and 3 cells get m_nCellsAt 0 and
  // 2.
  for (std::size_t h = 0; h < part.m_holders.size(); ++h) {
    cHolder& holder = part.m_holders[h];
    holder.m_nCellsAt = static_cast<std::uint32_t>(part.m_cells.size());
    holder.m_nCellCount = static_cast<std::uint32_t>(m_cells[h].size());
    part.m_cells.insert(part.m_cells.end(), m_cells[h].begin(), m_cells[h].end());
  }
  m_cells.clear();

  part.m_postings.reserve(part.m_refs.size());
  part.m_nUses = 0;
  for (std::uint32_t r = 0; r < part.m_refs.size(); ++r) {
    const cRef& ref = part.m_refs[r];
    // One posting per reference, keyed by the target its ref kind maps to and by its number or
    // path index.
    part.m_postings.push_back({static_cast<std::uint8_t>(part.TargetOf(ref)), ref.m_nTarget, r});
    part.m_nUses += part.UsesOf(ref);
  }
  // Numbers sort as numbers, files by their key; references keep their order within.
  std::sort(part.m_postings.begin(), part.m_postings.end(),
            [&part](const cIndexPart::cPosting& a, const cIndexPart::cPosting& b) {
              if (a.m_nTarget != b.m_nTarget) return a.m_nTarget < b.m_nTarget;
              if (IsFileTarget(static_cast<eTarget>(a.m_nTarget))) {
                const std::string& ka = part.m_pathKeys[static_cast<std::size_t>(a.m_nNumber)];
                const std::string& kb = part.m_pathKeys[static_cast<std::size_t>(b.m_nNumber)];
                if (ka != kb) return ka < kb;
              } else if (a.m_nNumber != b.m_nNumber) {
                return a.m_nNumber < b.m_nNumber;
              }
              return a.m_nRef < b.m_nRef;
            });
  // The part becomes shared and read-only; m_part is left empty.
  return std::shared_ptr<const cIndexPart>(std::move(m_part));
}

}  // namespace mn::refs
