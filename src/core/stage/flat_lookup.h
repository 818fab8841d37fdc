#pragma once
// Small open-addressing tables for the per-cell lookups of stage layers: a cell visit
// costs one multiply and, nearly always, one probe in a table that stays in cache.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace mn::stage {

// A fast hash of bytes, word by word.
inline std::uint64_t HashBytes(std::string_view bytes) {
  std::uint64_t h = bytes.size() * 0x9E3779B97F4A7C15ull;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  if (i < bytes.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, bytes.size() - i);
    h = (h ^ word) * 0x94D049BB133111EBull;
    h ^= h >> 29;
  }
  return h;
}

// Maps 64-bit keys to values (several values may share a key); grows to keep probes
// short.
class cFlatMultiMap {
 public:
  explicit cFlatMultiMap(std::size_t capacity = 1024) { m_slots.resize(capacity); }
  void Clear() {
    std::fill(m_slots.begin(), m_slots.end(), cSlot());
    m_nUsed = 0;
  }
  void Insert(std::uint64_t key, std::uint32_t value) {
    if ((m_nUsed + 1) * 2 > m_slots.size()) Grow();
    Place(key, value);
  }
  // Calls f(value) for each value stored under key until f returns true.
  template <class F>
  bool Find(std::uint64_t key, F&& f) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = key & mask;; i = (i + 1) & mask) {
      const cSlot& slot = m_slots[i];
      if (slot.m_nValue == kEmpty) return false;
      if (slot.m_nKey == key && f(slot.m_nValue)) return true;
    }
  }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
  struct cSlot {
    std::uint64_t m_nKey = 0;
    std::uint32_t m_nValue = kEmpty;
  };
  void Place(std::uint64_t key, std::uint32_t value) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = key & mask;
    while (m_slots[i].m_nValue != kEmpty) i = (i + 1) & mask;
    m_slots[i] = {key, value};
    ++m_nUsed;
  }
  void Grow() {
    std::vector<cSlot> old(m_slots.size() * 2);
    old.swap(m_slots);
    m_nUsed = 0;
    for (const cSlot& slot : old)
      if (slot.m_nValue != kEmpty) Place(slot.m_nKey, slot.m_nValue);
  }
  std::vector<cSlot> m_slots;  // a power of two
  std::size_t m_nUsed = 0;
};

inline std::uint64_t HashPointer(const void* p) {
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(p) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 32);
}

}  // namespace mn::stage
