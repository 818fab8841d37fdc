#pragma once
// Reading and writing one layer of a stage file: int32 count of non-empty cells, then
// for each (in increasing cell index) the int32 cell index and the entry's record.
//
// A placed entry is written whole into every cell, and its stored bytes differ from
// cell to cell only in the placement members that follow its field part: the position
// (two int16) and, for characters, the int32 extra value. So the reader compares the
// bytes of each cell, minus those members, with entries it has already read and reuses
// the shared object when they are equal. Equal bytes parse to equal entries and end at
// the same offset, because the parse never looks at the placement members; the
// placement members themselves are derived on write and kept 0 in memory.
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "record/byte_reader.h"
#include "record/byte_writer.h"
#include "record/field_record.h"
#include "record/version.h"
#include "stage/flat_lookup.h"
#include "stage/load_cancel.h"
#include "stage/stage_layer.h"

namespace mn::stage {

// The stored length of a record's field part (N, numeric members, M, texts) at the
// start of bytes, without parsing the record; false when the bytes are not a valid
// field part (the full parse then reports the fault).
class cFieldPartScanner {
 public:
  cFieldPartScanner(const record::cFieldRecord& sample, int version);
  bool Scan(std::string_view bytes, std::size_t& length) const;

 private:
  std::vector<std::size_t> m_numericEnd;  // bytes of the first k numeric members
  std::size_t m_nTexts = 0;
};

template <class Entry>
constexpr std::size_t PlacementBytes() {
  return requires(Entry e) { e.m_nExtra; } ? 8 : 4;
}

// Placed entries keep no position in memory: the cell gives it.
template <class Entry>
void ClearPlacement(Entry& entry) {
  entry.m_nPosX = 0;
  entry.m_nPosY = 0;
  if constexpr (requires { entry.m_nExtra; }) entry.m_nExtra = 0;
}

// Reads a layer into layer (already sized). width: cells at columns >= width, like
// cells past the end, are outside the layer and refuse the file.
template <class Entry>
void ReadLayer(cStageLayer<Entry>& layer, int width, record::cByteReader& in, const char* what) {
  using Ptr = typename cStageLayer<Entry>::Ptr;
  struct cCandidate {
    std::string_view m_bytes;   // the whole stored entry
    std::size_t m_nFieldPart;   // where its placement members start
    Ptr m_entry;
  };
  constexpr std::size_t kPlacement = PlacementBytes<Entry>();
  // A bounded memory of distinct entries: enough for any palette, and a stage of
  // all-different entries only costs the comparisons.
  constexpr std::size_t kMaxCandidates = 8192;

  const cFieldPartScanner scanner(Entry{}, in.Version());
  std::vector<cCandidate> candidates;
  cFlatMultiMap byPrefix;

  // Every cell takes its index and the two counts of a record at least.
  const std::int32_t count = in.Count(what, 12);
  for (std::int32_t i = 0; i < count; ++i) {
    CheckLoadCancelled(in);
    const std::size_t indexAt = in.Offset();
    const std::int32_t index = in.Int32("a cell index");
    if (!layer.Contains(index) || (index & (layer.Pitch() - 1)) >= width)
      in.FailAt(indexAt, std::string("cell index ") + std::to_string(index) + " is outside the " + what);

    const std::string_view rest = in.Rest();
    std::size_t fieldPart = 0;
    const bool scanned = scanner.Scan(rest, fieldPart);
    std::uint64_t key = 0;
    if (scanned) {
      key = HashBytes(rest.substr(0, fieldPart));
      const cCandidate* match = nullptr;
      byPrefix.Find(key, [&](std::uint32_t c) {
        const cCandidate& cand = candidates[c];
        const std::size_t size = cand.m_bytes.size();
        const std::size_t tail = cand.m_nFieldPart + kPlacement;
        if (cand.m_nFieldPart != fieldPart || size > rest.size() ||
            std::memcmp(cand.m_bytes.data(), rest.data(), fieldPart) != 0 ||
            std::memcmp(cand.m_bytes.data() + tail, rest.data() + tail, size - tail) != 0)
          return false;
        match = &cand;
        return true;
      });
      if (match) {
        in.Skip(match->m_bytes.size(), what);
        layer.Set(index, match->m_entry);
        continue;
      }
    }

    const std::size_t start = in.Offset();
    auto entry = std::make_shared<Entry>();
    entry->Read(in);
    ClearPlacement(*entry);
    Ptr shared = std::move(entry);
    const std::size_t size = in.Offset() - start;
    if (scanned && size >= fieldPart + kPlacement) {
      if (candidates.size() >= kMaxCandidates) {
        candidates.clear();
        byPrefix.Clear();
      }
      byPrefix.Insert(key, static_cast<std::uint32_t>(candidates.size()));
      candidates.push_back({rest.substr(0, size), fieldPart, shared});
    }
    layer.Set(index, std::move(shared));
  }
}

// The extra value of a character cell when the caller has none to give.
struct cNoExtra {
  template <class Entry>
  std::int32_t operator()(int, const Entry&) const {
    return -1;
  }
};

// Writes a layer: the count, then each non-empty cell with its position set and, for
// characters, extra(index, entry) as its extra value. Each distinct entry is written
// once; every cell then copies those bytes with its own index and placement members
// into one stretch of the writer, so a layer of a million cells costs a few copies per
// cell and no record walk.
template <class Entry, class Extra = cNoExtra>
void WriteLayer(const cStageLayer<Entry>& layer, record::cByteWriter& out, Extra&& extra = {}) {
  struct cWritten {
    std::string m_bytes;
    std::size_t m_nFieldPart = 0;
    bool m_bRecord = false;  // false: the bytes are no record the layer can hold
  };
  constexpr std::size_t kPlacement = PlacementBytes<Entry>();
  const cFieldPartScanner scanner(Entry{}, record::g_nCurrentVersion);
  std::vector<const Entry*> seen;
  std::vector<cWritten> written;
  cFlatMultiMap byEntry;
  const Entry* last = nullptr;
  const cWritten* lastBytes = nullptr;
  auto bytesOf = [&](const Entry& entry) -> const cWritten& {
    const std::uint64_t key = HashPointer(&entry);
    std::uint32_t found = 0;
    const bool known = byEntry.Find(key, [&](std::uint32_t i) {
      if (seen[i] != &entry) return false;
      found = i;
      return true;
    });
    if (!known) {
      record::cByteWriter one;
      entry.Write(one);
      if (one.Failed()) out.Fail(one.Error());
      cWritten bytes;
      bytes.m_bytes = one.TakeBytes();
      bytes.m_bRecord = scanner.Scan(bytes.m_bytes, bytes.m_nFieldPart) &&
                        bytes.m_bytes.size() >= bytes.m_nFieldPart + kPlacement;
      if (!bytes.m_bRecord) out.Fail("an entry wrote bytes that are not a record");
      found = static_cast<std::uint32_t>(written.size());
      byEntry.Insert(key, found);
      seen.push_back(&entry);
      written.push_back(std::move(bytes));
    }
    return written[found];
  };

  out.Int32(layer.CountSet());
  const int mask = layer.Pitch() - 1;
  const int shift = layer.PitchShift();
  layer.ForEach([&](int index, const Entry& entry) {
    if (&entry != last) {
      last = &entry;
      lastBytes = &bytesOf(entry);
    }
    if (!lastBytes->m_bRecord) return;
    const std::string& bytes = lastBytes->m_bytes;
    const std::size_t at = lastBytes->m_nFieldPart;
    const std::size_t tail = at + kPlacement;
    char* p = out.Extend(4 + bytes.size());
    const std::int32_t cell = index;
    const std::int16_t x = static_cast<std::int16_t>(index & mask);
    const std::int16_t y = static_cast<std::int16_t>(index >> shift);
    std::memcpy(p, &cell, 4);
    std::memcpy(p + 4, bytes.data(), at);
    std::memcpy(p + 4 + at, &x, 2);
    std::memcpy(p + 4 + at + 2, &y, 2);
    if constexpr (kPlacement == 8) {
      const std::int32_t value = extra(index, entry);
      std::memcpy(p + 4 + at + 4, &value, 4);
    }
    std::memcpy(p + 4 + tail, bytes.data() + tail, bytes.size() - tail);
  });
}

}  // namespace mn::stage
