#pragma once
// One layer of a stage: pitch x height cells, the cell at column x and row y has the
// index (y << pitch shift) + x. A cell holds its entry as a shared immutable object or
// nothing when it is empty; setting a cell replaces the pointer, so one placed entry
// copied into a thousand cells is one object. The cells live in chunks of 1024 shared
// between copies of the layer: copying a layer (an undo step, a resize) copies chunk
// pointers, and writing a cell copies only its own chunk when another copy still holds
// it. Untouched areas share one all-empty chunk.
#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>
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
  static constexpr int kChunkShift = 10;
  static constexpr int kChunkCells = 1 << kChunkShift;

  // pitch x height empty cells.
  void Reset(int pitchShift, int height) {
    m_nPitchShift = pitchShift;
    m_nHeight = height;
    m_nCells = height << pitchShift;
    m_chunks.assign(static_cast<std::size_t>((m_nCells + kChunkCells - 1) >> kChunkShift), EmptyChunk());
  }
  int PitchShift() const { return m_nPitchShift; }
  int Pitch() const { return 1 << m_nPitchShift; }
  int Height() const { return m_nHeight; }
  int CellCount() const { return m_nCells; }
  bool Contains(long long index) const { return index >= 0 && index < m_nCells; }
  int IndexOf(int x, int y) const { return (y << m_nPitchShift) + x; }

  // The entry of a cell; an empty cell gives the kind's empty entry. An index outside
  // the layer is a bad index (logged, the editor closes) and gives cell 0.
  const Entry& At(long long index) const {
    const Ptr& cell = Shared(index);
    return cell ? *cell : Empty();
  }
  // The shared object of a cell (null when empty); bounds-checked like At.
  const Ptr& Shared(long long index) const { return Cell(Checked(index)); }
  bool IsSet(long long index) const { return Shared(index) != nullptr; }

  // Stores a shared entry (an empty entry clears the cell).
  void Set(long long index, Ptr entry) {
    if (entry && entry->IsEmpty()) entry.reset();
    const int at = Checked(index);
    if (Cell(at) == entry) return;  // keeps a shared chunk shared
    Writable(at) = std::move(entry);
  }
  // Stores a copy of entry.
  void SetCopy(long long index, const Entry& entry) {
    Set(index, entry.IsEmpty() ? Ptr() : std::make_shared<const Entry>(entry));
  }
  void Clear(long long index) { Set(index, Ptr()); }
  void ClearAll() { std::fill(m_chunks.begin(), m_chunks.end(), EmptyChunk()); }

  // Calls f(index, const Entry&) for every non-empty cell in increasing cell index.
  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t c = 0; c < m_chunks.size(); ++c) {
      if (m_chunks[c] == EmptyChunk()) continue;
      const int base = static_cast<int>(c) << kChunkShift;
      const int count = std::min(kChunkCells, m_nCells - base);
      const cChunk& chunk = *m_chunks[c];
      for (int i = 0; i < count; ++i)
        if (chunk.m_cells[static_cast<std::size_t>(i)]) f(base + i, *chunk.m_cells[static_cast<std::size_t>(i)]);
    }
  }
  int CountSet() const {
    int n = 0;
    ForEach([&](int, const Entry&) { ++n; });
    return n;
  }
  bool AnySet() const {
    for (const ChunkPtr& chunk : m_chunks) {
      if (chunk == EmptyChunk()) continue;
      for (const Ptr& cell : chunk->m_cells)
        if (cell) return true;
    }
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
    for (int index = 0; index < m_nCells; ++index) {
      const Ptr& cell = Cell(index);
      if (!cell) {
        if ((index & (kChunkCells - 1)) == 0 && m_chunks[static_cast<std::size_t>(index >> kChunkShift)] == EmptyChunk())
          index += kChunkCells - 1;  // nothing in this chunk
        continue;
      }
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
      if (cell != lastNew) Writable(index) = lastNew;
    }
  }

  // The overlap copy of a resize: new cell (r + dy, c + dx) = old cell (r + sy, c + sx)
  // for r < rows, c < columns.
  void CopyRegion(const cStageLayer& old, int rows, int columns, int dx, int dy, int sx, int sy) {
    CopyRows(old, 0, rows, columns, dx, dy, sx, sy);
  }
  // The rows first .. end - 1 of that copy, so that a long resize can tell its progress.
  void CopyRows(const cStageLayer& old, int first, int end, int columns, int dx, int dy, int sx, int sy) {
    for (int r = first; r < end; ++r)
      for (int c = 0; c < columns; ++c) {
        const Ptr& from = old.Cell(old.IndexOf(c + sx, r + sy));
        if (from) Writable(IndexOf(c + dx, r + dy)) = from;
      }
  }

  bool SameCells(const cStageLayer& other) const {
    if (m_nCells != other.m_nCells) return false;
    for (std::size_t c = 0; c < m_chunks.size(); ++c)
      if (m_chunks[c] != other.m_chunks[c] && m_chunks[c]->m_cells != other.m_chunks[c]->m_cells) return false;
    return true;
  }
  // Whether both layers hold chunk c as one shared object (no cell of it copied).
  bool SharesChunkWith(const cStageLayer& other, int index) const {
    const std::size_t c = static_cast<std::size_t>(index >> kChunkShift);
    return c < m_chunks.size() && c < other.m_chunks.size() && m_chunks[c] == other.m_chunks[c];
  }
  // The bytes of cell storage this layer holds alone (chunks no other copy shares and
  // that are not the common empty chunk); entries are not counted.
  std::size_t OwnChunkBytes() const {
    std::size_t n = 0;
    for (const ChunkPtr& chunk : m_chunks)
      if (chunk != EmptyChunk() && chunk.use_count() == 1) n += sizeof(cChunk);
    return n;
  }

  static const Entry& Empty() {
    static const Entry empty{};
    return empty;
  }

 private:
  struct cChunk {
    std::array<Ptr, kChunkCells> m_cells;
  };
  using ChunkPtr = std::shared_ptr<cChunk>;

  static const ChunkPtr& EmptyChunk() {
    static const ChunkPtr empty = std::make_shared<cChunk>();
    return empty;
  }

  // A bad index is reported and replaced by cell 0.
  int Checked(long long index) const {
    if (Contains(index)) return static_cast<int>(index);
    record::ReportBadIndex('V', index, static_cast<std::size_t>(m_nCells), sizeof(Ptr), base::eFatalClose::DestroyNow);
    if (m_nCells == 0) throw std::out_of_range("invalid vector<T> subscript");
    return 0;
  }
  const Ptr& Cell(int index) const {
    return m_chunks[static_cast<std::size_t>(index >> kChunkShift)]->m_cells[static_cast<std::size_t>(index & (kChunkCells - 1))];
  }
  // The cell for writing: its chunk is copied first when another layer holds it too.
  Ptr& Writable(int index) {
    ChunkPtr& chunk = m_chunks[static_cast<std::size_t>(index >> kChunkShift)];
    if (chunk.use_count() != 1) chunk = std::make_shared<cChunk>(*chunk);
    return chunk->m_cells[static_cast<std::size_t>(index & (kChunkCells - 1))];
  }

  int m_nPitchShift = 0;
  int m_nHeight = 0;
  int m_nCells = 0;
  std::vector<ChunkPtr> m_chunks;
};

}  // namespace mn::stage
