#pragma once
// Wraps fuzzer bytes as an opened file, so every reader is fuzzed through the same path
// the editor uses after opening a file.
#include <cstdint>
#include <cstring>
#include <string>

#include "record/record_file.h"

namespace mn::fuzz {

inline bool AsOpenedFile(const std::uint8_t* data, std::size_t size, record::cOpenedFile& file) {
  if (size < 4) return false;
  file.m_strName = "fuzz";
  file.m_bytes.assign(reinterpret_cast<const char*>(data), size);
  std::memcpy(&file.m_nVersion, data, 4);
  return true;
}

}  // namespace mn::fuzz
