/*
 * Keeps the project's index parts in order, shared files before stages, and answers queries by
 * gathering matching references from every part into a cUses. A cUses holds the parts it names by
 * shared pointer, one item per reference and a running total of uses. At maps a use number back to
 * its reference and, for a placed entry, to one cell by binary search over those totals. Set
 * replaces a part by its file key, so rebuilding a file and calling Set again swaps its references
 * in.
 */
#include "refs/project_index.h"

#include <algorithm>

namespace mn::refs {
namespace {

// Stages sort after every shared file.
int Order(const cIndexPart& part) { return part.Kind() == kFileStage ? 100 : part.Kind(); }

}  // namespace

std::size_t cUses::FileCount() const {
  std::vector<const cIndexPart*> files;
  // Distinct parts are counted by sorting the item pointers and dropping duplicates.
  for (const cItem& item : m_items) files.push_back(m_parts[item.m_nPart].get());
  std::sort(files.begin(), files.end());
  return static_cast<std::size_t>(std::unique(files.begin(), files.end()) - files.begin());
}

cUse cUses::At(std::size_t i) const {
  // m_ends holds running totals, so the first end above i names the item holding use i: with ends
  // 1, 4, 5, use 2 falls in item 1 and is its cell 2 - 1 = 1.
  const auto it = std::upper_bound(m_ends.begin(), m_ends.end(), i);
  // An i at or past Count() yields an empty use.
  if (it == m_ends.end()) return {};
  const std::size_t n = static_cast<std::size_t>(it - m_ends.begin());
  const cItem& item = m_items[n];
  const cIndexPart& part = *m_parts[item.m_nPart];
  const cRef& ref = part.Refs()[item.m_nRef];
  cUse use{&part, &ref, -1};
  const cHolder& holder = part.Holders()[ref.m_nHolder];
  if (holder.m_nType == kHolderCells) {
    const std::size_t first = n == 0 ? 0 : m_ends[n - 1];
    use.m_nCell = part.CellsOf(holder)[i - first];
  }
  return use;
}

void cUses::Add(const std::shared_ptr<const cIndexPart>& part, std::uint32_t ref) {
  // A part gets one slot per consecutive run of its references; the same part added again after
  // another gets a new slot.
  if (m_parts.empty() || m_parts.back() != part) m_parts.push_back(part);
  const std::size_t uses = part->UsesOf(part->Refs()[ref]);
  // A placed entry with no cells stands for no use and is not kept.
  if (uses == 0) return;
  m_items.push_back({static_cast<std::uint32_t>(m_parts.size() - 1), ref});
  // Count() is still the previous total here, so the new end adds this reference's uses on top.
  m_ends.push_back(Count() + uses);
}

void cUses::Append(const cUses& other) {
  // Items are re-added one by one so part slots and running totals are renumbered for this answer.
  for (const cItem& item : other.m_items) Add(other.m_parts[item.m_nPart], item.m_nRef);
}

void cProjectIndex::Set(std::shared_ptr<const cIndexPart> part) {
  // Removing first keeps exactly one part per file key.
  Remove(part->File());
  // Inserting at the lower bound keeps the order Parts() promises without sorting again.
  auto at = std::lower_bound(m_parts.begin(), m_parts.end(), part, [](const auto& a, const auto& b) {
    const int oa = Order(*a);
    const int ob = Order(*b);
    return oa != ob ? oa < ob : a->FileKey() < b->FileKey();
  });
  m_parts.insert(at, std::move(part));
}

void cProjectIndex::Remove(std::string_view storedPath) {
  const std::string key = PathKey(storedPath);
  std::erase_if(m_parts, [&](const auto& part) { return part->FileKey() == key; });
}

const cIndexPart* cProjectIndex::Part(std::string_view storedPath) const {
  // A linear scan by file key; a path is found whatever spelling maps to that key.
  const std::string key = PathKey(storedPath);
  for (const auto& part : m_parts)
    if (part->FileKey() == key) return part.get();
  return nullptr;
}

std::size_t cProjectIndex::StageCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_parts.begin(), m_parts.end(), [](const auto& part) { return part->Kind() == kFileStage; }));
}

cUses cProjectIndex::Find(std::span<const cQuery> queries) const {
  cUses uses;
  for (const cQuery& query : queries) uses.Append(Find(query));
  return uses;
}

cUses cProjectIndex::Find(const cQuery& query) const {
  cUses uses;
  // Only the key the target needs is computed; an empty stage key applies no stage filter.
  const std::string fileKey = IsFileTarget(query.m_nTarget) ? PathKey(query.m_strFile) : std::string();
  const std::string stageKey = IsStageScoped(query.m_nTarget) ? PathKey(query.m_strStage) : std::string();
  std::vector<std::uint32_t> found;
  for (const auto& part : m_parts) {
    // Another stage's palette and variables are not this stage's.
    if (!stageKey.empty() && part->Kind() == kFileStage && part->FileKey() != stageKey) continue;
    found.clear();
    if (IsFileTarget(query.m_nTarget)) part->FindFile(query.m_nTarget, fileKey, found);
    else part->Find(query.m_nTarget, query.m_nFirst, query.m_nLast, found);
    // Holder order reads best: a file's uses from the top down.
    std::sort(found.begin(), found.end());
    // Each found reference is weighed by its uses as it is added.
    for (const std::uint32_t ref : found) uses.Add(part, ref);
  }
  return uses;
}

}  // namespace mn::refs
