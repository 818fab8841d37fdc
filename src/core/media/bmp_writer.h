#pragma once
// Writes Windows BMP files: 8 bits with a 256-entry colour table, or 24 bits, rows
// bottom-up and padded to 4 bytes as every reader of the format expects.
#include <cstdint>
#include <string>
#include <vector>

#include "media/colour.h"

namespace mn::media {

// pixels: top-down rows without padding (width bytes per row for 8 bits, width x 3
// bytes blue-green-red for 24 bits).
std::string EncodeBmp8(int width, int height, const std::vector<std::uint8_t>& pixels,
                       const cPaletteTable& table);
std::string EncodeBmp24(int width, int height, const std::vector<std::uint8_t>& pixels);

// Saves through an atomic replace of the native file of a stored path.
bool SaveBmpFile(const std::string& storedPath, const std::string& bytes, std::string& error);

}  // namespace mn::media
