#include <filesystem>

#include "steps/steps.h"
#include "text/stored_path.h"

namespace mn::factory {

// The folders of the factory tree; default\ mirrors the layout of data\.
bool WriteFolders(std::string& error) {
  static const char* const kFolders[] = {
      "default", "default\\database", "default\\stg4", "default\\plt4",
      "bmp", "bmp\\plt", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture",
      "bmp\\sword", "e_bmp", "wave", "bgm",
  };
  for (const char* folder : kFolders) {
    std::error_code ec;
    std::filesystem::create_directories(text::NativePath(folder), ec);
    if (ec) {
      error = std::string(folder) + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace mn::factory
