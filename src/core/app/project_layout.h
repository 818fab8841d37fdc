#pragma once
// The project folder's layout: every path is relative to the project folder, which is
// the current folder. data\ holds the project; default\ holds the factory copy of each
// project file, read when the project copy cannot be.
#include <array>
#include <cstddef>

namespace mn::app {

inline constexpr const char* kDataFolder = "data";
inline constexpr const char* kDefaultFolder = "default";

// Created at every start, in this order (an existing folder is left alone).
inline constexpr std::array<const char*, 26> kProjectFolders = {
    "e_data", "e_bmp", "user_data", "user_data\\story", "user_data\\challenge",
    "user_data\\free", "user_data\\rpl4", "data", "data\\database", "data\\stg4",
    "data\\stg4\\old_ver", "data\\work", "data\\plt4", "bmp", "bmp\\back",
    "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert",
    "bmp\\plt", "bmp\\hbt", "wave", "bgm",
    // Not created by name at start, but swept for stray saves with the others.
    "default", "default\\database",
};
inline constexpr std::size_t kCreatedFolderCount = 24;

// Extension texts of the project's files, in their fixed order.
inline constexpr std::array<const char*, 4> kExtensions = {"cplt4", "stg4", "plt4", "rkg"};

inline constexpr const char* kDefaultStageData = "data\\stg4\\Default.stg4_***";
inline constexpr const char* kDefaultStageFactory = "default\\stg4\\Default.stg4_***";

inline constexpr const char* kPaletteImage = "bmp\\plt\\Palette.bmp";
inline constexpr const char* kConversionPaletteImage = "bmp\\plt\\Palette2.bmp";

}  // namespace mn::app
