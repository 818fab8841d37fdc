// The sample project's game program: the player beside the factory program (both in
// the build's bin/ or in an installation's), copied in as Game.exe so that test play
// finds it by its marker, as it finds any game program.
#include <filesystem>
#include <system_error>

#include "app/new_project.h"
#include "base/program_location.h"
#include "stage/program_marker.h"
#include "steps/steps.h"

namespace mn::factory {

bool WriteGameProgram(std::string& error) {
  const std::filesystem::path player = base::ProgramFolder() / app::kGameProgramInstalled;
  std::error_code ec;
  std::filesystem::copy_file(player, app::kGameProgramInProject, std::filesystem::copy_options::overwrite_existing,
                             ec);
  if (ec) {
    error = player.string() + ": " + ec.message();
    return false;
  }
  if (!stage::FileCarriesGameMarker(app::kGameProgramInProject)) {
    error = player.string() + " carries no game marker";
    return false;
  }
  return true;
}

}  // namespace mn::factory
