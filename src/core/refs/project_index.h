#pragma once
// The project's reference index: one part per file (every stage file, the common
// palette, the database, the system data, the world map, the project options, the
// common variable names). A part is replaced whole when its file changes, so asking
// "where is X used" looks X up in each part's sorted list and never walks the data.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "refs/index_part.h"

namespace mn::refs {

// What to look for: target numbers first .. last, or the file a file target names. A
// stage palette entry or stage variable belongs to one stage: stage names that stage's
// file (its uses in that file and in the files every stage shares); empty: every stage.
struct cQuery {
  eTarget m_nTarget = kTargetAnimeSet;
  std::int32_t m_nFirst = 0;
  std::int32_t m_nLast = 0;
  std::string m_strFile;
  std::string m_strStage;

  static cQuery Number(eTarget target, std::int32_t number, std::string stage = {}) {
    return {target, number, number, {}, std::move(stage)};
  }
  static cQuery From(eTarget target, std::int32_t first, std::string stage = {}) {
    return {target, first, INT32_MAX, {}, std::move(stage)};
  }
  static cQuery File(eTarget target, std::string stored) { return {target, 0, 0, std::move(stored), {}}; }
};

// One use: a reference, and for a placed entry which of its cells.
struct cUse {
  const cIndexPart* m_pPart = nullptr;
  const cRef* m_pRef = nullptr;
  std::int32_t m_nCell = -1;  // the cell index; -1 when the holder is not a placed entry
};

// The answer to a query: references in file order, each standing for one use or, for a
// placed entry, one use per cell. The parts stay alive as long as the answer.
class cUses {
 public:
  std::size_t Count() const { return m_ends.empty() ? 0 : m_ends.back(); }
  std::size_t FileCount() const;
  std::size_t RefCount() const { return m_items.size(); }
  // Use i, 0 <= i < Count().
  cUse At(std::size_t i) const;

  void Add(const std::shared_ptr<const cIndexPart>& part, std::uint32_t ref);
  void Append(const cUses& other);

 private:
  struct cItem {
    std::uint32_t m_nPart;
    std::uint32_t m_nRef;
  };
  std::vector<std::shared_ptr<const cIndexPart>> m_parts;
  std::vector<cItem> m_items;
  std::vector<std::size_t> m_ends;  // uses up to and including item i
};

class cProjectIndex {
 public:
  // Replaces the part of the same file, or adds it.
  void Set(std::shared_ptr<const cIndexPart> part);
  void Remove(std::string_view storedPath);
  const cIndexPart* Part(std::string_view storedPath) const;
  // Shared files first (common palette, database, ...), then the stages by file.
  std::span<const std::shared_ptr<const cIndexPart>> Parts() const { return m_parts; }
  std::size_t StageCount() const;

  cUses Find(const cQuery& query) const;
  // The uses of several targets together (a change that touches two palettes).
  cUses Find(std::span<const cQuery> queries) const;

 private:
  std::vector<std::shared_ptr<const cIndexPart>> m_parts;
};

}  // namespace mn::refs
