// The sample project's game program: the player built with the factory, installed as
// Game.exe so that test play finds it by its marker, as it finds any game program.
#include <filesystem>
#include <system_error>

#include "stage/program_marker.h"
#include "steps/steps.h"

namespace mn::factory {

bool WriteGameProgram(std::string& error) {
  const std::filesystem::path player = MILNESTA_PLAYER;
  std::error_code ec;
  std::filesystem::copy_file(player, "Game.exe", std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    error = player.string() + ": " + ec.message();
    return false;
  }
  if (!stage::FileCarriesGameMarker("Game.exe")) {
    error = player.string() + " carries no game marker";
    return false;
  }
  return true;
}

}  // namespace mn::factory
