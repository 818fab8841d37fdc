// The world map reader on any bytes; what it accepts must write back and read again.
#include <cstdlib>

#include "fuzz_input.h"
#include "worldmap/world_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mn::record::cOpenedFile file;
  if (!mn::fuzz::AsOpenedFile(data, size, file)) return 0;
  mn::worldmap::cWorldMap map;
  if (!mn::record::ReadRecordBytes(map, file, nullptr)) return 0;
  // A map that was read is whole: every cell and event lies inside it.
  for (const mn::worldmap::cWorldEvent& event : map.m_aEvents)
    if (!map.Inside(event.m_nX, event.m_nY)) std::abort();
  if (map.m_anCells.size() != static_cast<std::size_t>(map.m_nPitch) * static_cast<std::size_t>(map.m_nHeight))
    std::abort();
  std::string bytes;
  if (!mn::record::RecordFileBytes(map, bytes, nullptr)) return 0;  // a text too long to store
  mn::record::cOpenedFile again;
  if (!mn::fuzz::AsOpenedFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), again)) std::abort();
  mn::worldmap::cWorldMap back;
  if (!mn::record::ReadRecordBytes(back, again, nullptr)) std::abort();
  return 0;
}
