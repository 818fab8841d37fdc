#pragma once
// One layer of a stage: pitch x height cells, the cell at column x and row y has the
// index (y << pitch shift) + x. A cell holds its entry as a shared immutable object or
// nothing when it is empty; setting a cell replaces the pointer, so one placed entry
// copied into a thousand cells is one object, and copying a layer (undo, resize)
// copies pointers only. Memory follows the distinct entries, not the cells.
#include <cstddef>
#include <memory>
#include <utility>

#include "record/checked_container.h"
#include "stage/flat_lookup.h"

namespace mn::stage {

// The smallest power of two >= width (1 for width 1) and its base-2 logarithm.
inline int PitchShiftOf(int width) {
  int shift = 0;
  while ((1 << shift) < width) ++shift;
  return shift;
}

template <class Entry>
class cStageLayer {
 public:
  using Ptr = std::shared_ptr<const Entry>;

  // pitch x height empty cells.
  void Reset(int pitchShift, int height) {
    m_nPitchShift = pitchShift;
    m_nHeight = height;
    m_cells.assign(static_cast<std::size_t>(height) << pitchShift, Ptr());
  }
  int PitchShift() const { return m_nPitchShift; }
  int Pitch() const { return 1 << m_nPitchShift; }
  int Height() const { return m_nHeight; }
  int CellCount() const { return static_cast<int>(m_cells.size()); }
  bool Contains(long long index) const { return index >= 0 && index < static_cast<long long>(m_cells.size()); }
  int IndexOf(int x, int y) const { return (y << m_nPitchShift) + x; }

  // The entry of a cell; an empty cell gives the kind's empty entry. An index outside
  // the layer is a bad index (logged, the editor closes) and gives cell 0.
  const Entry& At(long long index) const {
    const Ptr& cell = m_cells.At(index);
    return cell ? *cell : Empty();
  }
  // The shared object of a cell (null when empty); bounds-checked like At.
  const Ptr& Shared(long long index) const { return m_cells.At(index); }
  bool IsSet(long long index) const { return m_cells.At(index) != nullptr; }

  // Stores a shared entry (an empty entry clears the cell).
  void Set(long long index, Ptr entry) {
    if (entry && entry->IsEmpty()) entry.reset();
    m_cells.At(index) = std::move(entry);
  }
  // Stores a copy of entry.
  void SetCopy(long long index, const Entry& entry) {
    Set(index, entry.IsEmpty() ? Ptr() : std::make_shared<const Entry>(entry));
  }
  void Clear(long long index) { m_cells.At(index).reset(); }
  void ClearAll() { std::fill(m_cells.begin(), m_cells.end(), Ptr()); }

  // Calls f(index, const Entry&) for every non-empty cell in increasing cell index.
  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t i = 0; i < m_cells.size(); ++i)
      if (m_cells[i]) f(static_cast<int>(i), *m_cells[i]);
  }
  int CountSet() const {
    int n = 0;
    for (const Ptr& cell : m_cells) n += cell ? 1 : 0;
    return n;
  }
  bool AnySet() const {
    for (const Ptr& cell : m_cells)
      if (cell) return true;
    return false;
  }

  // Replaces every non-empty cell's entry by change(shared entry), computed once per
  // distinct object so that shared cells stay shared. change returns the new shared
  // object (or the one it was given, when nothing changes).
  template <class F>
  void ReplaceEach(F&& change) {
    // Old objects are held until the end so that no address is reused meanwhile.
    std::vector<std::pair<Ptr, Ptr>> done;
    cFlatMultiMap byOld;
    const Entry* lastOld = nullptr;
    Ptr lastNew;
    for (Ptr& cell : m_cells) {
      if (!cell) continue;
      if (cell.get() != lastOld) {
        lastOld = cell.get();
        const std::uint64_t key = HashPointer(lastOld);
        const Ptr* found = nullptr;
        byOld.Find(key, [&](std::uint32_t i) {
          if (done[i].first.get() != lastOld) return false;
          found = &done[i].second;
          return true;
        });
        if (found) {
          lastNew = *found;
        } else {
          lastNew = change(cell);
          if (lastNew && lastNew->IsEmpty()) lastNew.reset();
          byOld.Insert(key, static_cast<std::uint32_t>(done.size()));
          done.emplace_back(cell, lastNew);
        }
      }
      if (cell != lastNew) cell = lastNew;
    }
  }

  // The overlap copy of a resize: new cell (r + dy, c + dx) = old cell (r + sy, c + sx)
  // for r < rows, c < columns.
  void CopyRegion(const cStageLayer& old, int rows, int columns, int dx, int dy, int sx, int sy) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        m_cells[static_cast<std::size_t>(IndexOf(c + dx, r + dy))] =
            old.m_cells[static_cast<std::size_t>(old.IndexOf(c + sx, r + sy))];
  }

  bool SameCells(const cStageLayer& other) const {
    if (m_cells.size() != other.m_cells.size()) return false;
    for (std::size_t i = 0; i < m_cells.size(); ++i)
      if (m_cells[i] != other.m_cells[i]) return false;
    return true;
  }

  static const Entry& Empty() {
    static const Entry empty{};
    return empty;
  }

 private:
  int m_nPitchShift = 0;
  int m_nHeight = 0;
  record::cCheckedVector<Ptr> m_cells;
};

}  // namespace mn::stage
