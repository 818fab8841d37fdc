#pragma once
// Builds one cIndexPart: the collectors begin a holder, step down into its flows,
// commands and conditions, and add each reference they meet; Finish sorts the lookup
// and hands the part over, read-only from then on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "refs/index_part.h"

namespace mn::refs {

class cPartBuilder {
 public:
  cPartBuilder(eFileKind kind, std::string file);

  void SetPitchShift(int shift) { m_part->m_nPitchShift = shift; }
  void SetBound(eTarget target, std::int32_t bound) { m_part->m_anBounds[target] = bound; }

  // Starts a holder: the references added next belong to it. Returns its index.
  std::uint32_t Begin(cHolder holder);
  // Whether the holder begun last has a reference; Drop removes it when it has none
  // (a placed entry that names nothing needs no cells kept).
  bool LastHasRefs() const;
  void DropLastIfUnused();
  // Adds a cell to a placed entry's holder.
  void AddCell(std::uint32_t holder, std::int32_t cell) { m_cells[holder].push_back(cell); }

  // Steps down into a flow, a command, a condition, ... and back up.
  void Push(eStep step, int index, int type = 0);
  void Pop() { m_path.pop_back(); }

  void Ref(eRefKind kind, std::int32_t number);
  // A file reference; an empty path names no file and is not added.
  void FileRef(eRefKind kind, std::string_view storedPath);

  std::shared_ptr<const cIndexPart> Finish();

 private:
  std::unique_ptr<cIndexPart> m_part;
  std::vector<cStep> m_path;
  std::vector<std::vector<std::int32_t>> m_cells;  // per holder
  std::unordered_map<std::string, std::uint32_t> m_pathIndex;
  std::uint32_t m_nLastHolderRefs = 0;  // references when the last holder began
};

// Runs f between Push and Pop.
template <class F>
void InStep(cPartBuilder& b, eStep step, int index, int type, F&& f) {
  b.Push(step, index, type);
  f();
  b.Pop();
}

}  // namespace mn::refs
