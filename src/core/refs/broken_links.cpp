/*
 * Walks every part of a project index and turns each reference whose target cannot be found into a
 * broken-link entry with a reason. File targets go through the supplied existence test, remembered
 * by path key so each distinct file is asked about once. Numbered targets are checked against the
 * count that the defining part reports. A reference held by cells yields one entry per cell, and
 * the two text functions format an entry for display.
 */
#include "refs/broken_links.h"

#include <filesystem>
#include <unordered_map>

#include "refs/use_place.h"
#include "text/stored_path.h"

namespace mn::refs {
namespace {

constexpr const char* kMissingFile = "ファイルがありません";
constexpr const char* kMissingStage = "ステージファイルがありません";

// The number of targets the project defines for a kind, as the part that defines them
// says; -1 when no part says (the reference is then not checked).
std::int32_t BoundFor(const cProjectIndex& index, const cIndexPart& from, eTarget target) {
  // Stage-scoped targets are bounded only by the stage part that names them, so a shared part
  // naming them gets -1 and is not checked. Any other target takes its bound from the first
  // non-stage part that reports one (>= 0).
  if (IsStageScoped(target)) return from.Kind() == kFileStage ? from.Bound(target) : -1;
  for (const auto& part : index.Parts())
    if (part->Kind() != kFileStage && part->Bound(target) >= 0) return part->Bound(target);
  return -1;
}

}  // namespace

bool StoredFileExists(const std::string& stored) {
  std::error_code ec;
  return std::filesystem::is_regular_file(text::NativePath(stored), ec);
}

std::vector<cBrokenLink> FindBrokenLinks(const cProjectIndex& index, const cFileExists& exists) {
  std::vector<cBrokenLink> broken;
  std::unordered_map<std::string, bool> known;  // by path key
  for (const auto& partPtr : index.Parts()) {
    const cIndexPart& part = *partPtr;
    for (const cRef& ref : part.Refs()) {
      const eTarget target = part.TargetOf(ref);
      std::string reason;
      if (IsFileTarget(target)) {
        const std::string& path = part.PathOf(ref);
        // try_emplace inserts only for a new key, so fresh is true just once per key and later
        // references reuse the first answer; stored paths with the same key share it.
        auto [it, fresh] = known.try_emplace(PathKey(path), false);
        if (fresh) it->second = exists(path);
        if (!it->second) reason = target == kTargetStageFile ? kMissingStage : kMissingFile;
      } else {
        const std::int32_t bound = BoundFor(index, part, target);
        // With bound 5, numbers 0 to 4 pass; 5 or -1 is out of range, and the message gives 4 as
        // the largest.
        if (bound >= 0 && (ref.m_nTarget < 0 || ref.m_nTarget >= bound))
          reason = "範囲外です（最大 " + std::to_string(bound - 1) + "）";
      }
      if (reason.empty()) continue;
      const cHolder& holder = part.Holders()[ref.m_nHolder];
      // A cells holder is reported once for each of its cells; any other holder gives one entry
      // with cell -1.
      if (holder.m_nType == kHolderCells) {
        for (const std::int32_t cell : part.CellsOf(holder)) broken.push_back({{&part, &ref, cell}, reason});
      } else {
        broken.push_back({{&part, &ref, -1}, reason});
      }
    }
  }
  return broken;
}

std::string UseTargetText(const cUse& use) {
  // A use missing its part or its reference describes no target and gives empty text.
  if (!use.m_pPart || !use.m_pRef) return {};
  const eTarget target = use.m_pPart->TargetOf(*use.m_pRef);
  // A file target is described by its path, a numbered one by its number.
  if (IsFileTarget(target)) return TargetText(target, 0, use.m_pPart->PathOf(*use.m_pRef));
  return TargetText(target, use.m_pRef->m_nTarget);
}

std::string BrokenLinkText(const cBrokenLink& link) {
  return PlaceText(link.m_use) + ": " + UseTargetText(link.m_use) + " — " + link.m_strReason;
}

}  // namespace mn::refs
