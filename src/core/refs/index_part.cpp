/*
 * Implements the lookups of a finished index part. The constructor derives the file's key and, for
 * a stage, its label, and marks every bound -1 until a builder sets it. Find and FindFile
 * binary-search the postings that cPartBuilder::Finish sorted by target, then number or path key,
 * and walk forward while the target and range still match. UsesOf weighs a reference by its
 * holder's cell count.
 */
#include "refs/index_part.h"

#include <algorithm>

#include "text/stored_path.h"

namespace mn::refs {
namespace {

// "Stage2" for a stage file of the current version, the whole file name otherwise (two
// versions of one stage may sit side by side).
std::string StageLabelOf(std::string_view file) {
  const std::string name = text::FileNameOf(file);
  // Only a name ending in stg4_513 loses its extension: Stage2.stg4_513 gives Stage2, while any
  // other extension keeps the whole name, so two versions of one stage get distinct labels.
  if (text::ExtensionOf(name) == "stg4_513") return text::WithoutExtension(name);
  return name;
}

}  // namespace

cIndexPart::cIndexPart(eFileKind kind, std::string file)
    : m_nKind(kind), m_strFile(std::move(file)), m_strFileKey(PathKey(m_strFile)) {
  // -1 marks a target this file defines nothing for; SetBound overwrites the ones a collector
  // knows.
  m_anBounds.fill(-1);
  if (kind == kFileStage) m_strStageLabel = StageLabelOf(m_strFile);
}

std::size_t cIndexPart::UsesOf(const cRef& ref) const {
  const cHolder& holder = m_holders[ref.m_nHolder];
  // A reference in an entry placed on 3 cells counts 3 uses; a placed holder with 0 cells counts
  // 0, which cUses::Add then skips.
  return holder.m_nType == kHolderCells ? holder.m_nCellCount : 1;
}

std::size_t cIndexPart::UseCount() const { return m_nUses; }

void cIndexPart::Find(eTarget target, std::int32_t first, std::int32_t last, std::vector<std::uint32_t>& out) const {
  // Postings are sorted by target, then number, so this lands on the first posting of the target
  // whose number is at least first.
  auto lower = std::lower_bound(m_postings.begin(), m_postings.end(), std::pair{target, first},
                                [](const cPosting& p, const std::pair<eTarget, std::int32_t>& key) {
                                  return p.m_nTarget != key.first ? p.m_nTarget < key.first : p.m_nNumber < key.second;
                                });
  // The walk stops at the first number past last or at another target: first 3 and last 5 over
  // numbers 2, 3, 5, 7 yield the references of 3 and 5.
  for (auto it = lower; it != m_postings.end() && it->m_nTarget == target && it->m_nNumber <= last; ++it)
    out.push_back(it->m_nRef);
}

void cIndexPart::FindFile(eTarget target, std::string_view fileKey, std::vector<std::uint32_t>& out) const {
  auto lower = std::lower_bound(m_postings.begin(), m_postings.end(), std::pair{target, fileKey},
                                [this](const cPosting& p, const std::pair<eTarget, std::string_view>& key) {
                                  if (p.m_nTarget != key.first) return p.m_nTarget < key.first;
                                  // A file posting holds an index into m_pathKeys, so the
                                  // comparison reads the key through it, matching the order Finish
                                  // sorted by.
                                  return std::string_view(m_pathKeys[static_cast<std::size_t>(p.m_nNumber)]) <
                                         key.second;
                                });
  // Only postings whose path key equals fileKey exactly are collected.
  for (auto it = lower;
       it != m_postings.end() && it->m_nTarget == target && m_pathKeys[static_cast<std::size_t>(it->m_nNumber)] == fileKey;
       ++it)
    out.push_back(it->m_nRef);
}

}  // namespace mn::refs
