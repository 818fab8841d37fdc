#pragma once
// A fresh project written from the installed factory data: what the editor makes on
// "--new-project DIR" and when it starts outside any project. The factory data
// (default\, bmp\, e_bmp\, wave\, bgm\ and the editor settings that open the first
// stage) lie in PREFIX/share/milnesta beside the programs in PREFIX/bin; the game
// program a project carries as Game.exe is the installed milnesta-play.
#include <filesystem>
#include <optional>
#include <string>

namespace mn::app {

enum class eFolderKind {
  Missing,  // nothing there yet: a new project may be written
  Empty,    // an empty folder: the same
  Project,  // holds data\ or default\: start-up opens it
  Other,    // a file, or a folder with other things in it: neither
};
eFolderKind FolderKindOf(const std::filesystem::path& folder);

struct cInstalledFactory {
  std::filesystem::path m_data;         // the factory data folder
  std::filesystem::path m_gameProgram;  // the game program every new project carries
};

// The factory data and the game program installed with the program whose folder is
// programFolder (PREFIX/bin -> PREFIX/share/milnesta, PREFIX/bin/milnesta-play); none
// when either is not there.
std::optional<cInstalledFactory> FactoryBeside(const std::filesystem::path& programFolder);
// The same beside the running program.
std::optional<cInstalledFactory> FindInstalledFactory();

inline constexpr const char* kFactoryDataFolder = "share/milnesta";
inline constexpr const char* kGameProgramInstalled = "milnesta-play";
inline constexpr const char* kGameProgramInProject = "Game.exe";

// Writes a new project into folder, which must be missing or empty: the factory data,
// the game program as Game.exe, and data\ as a copy of default\, so that start-up
// opens it without asking for the default data. False with the reason when the folder
// is not free, the factory data are incomplete or a copy fails; nothing written is
// left behind then.
bool WriteNewProject(const cInstalledFactory& factory, const std::filesystem::path& folder, std::string& error);

}  // namespace mn::app
