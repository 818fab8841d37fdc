#pragma once
// The application icon files for the desktop's icon theme: a PNG in every size the
// menus ask for and a scalable SVG, under FOLDER/<size>x<size>/apps/ and
// FOLDER/scalable/apps/ as the hicolor theme lays them out.
#include <filesystem>
#include <string>

namespace mn::factory {

// The PNG sizes written: 16 and 32 are drawn apart, the larger ones are the 64-pixel
// icon scaled by whole pixels.
inline constexpr int kAppIconSizes[] = {16, 32, 64, 128, 256};

bool WriteAppIcons(const std::filesystem::path& folder, const std::string& name, std::string& error);

}  // namespace mn::factory
