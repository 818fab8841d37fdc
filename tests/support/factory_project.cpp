#include "support/factory_project.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace mn::test {

bool MakeFactoryProject(bool data, const std::string& openStage) {
  std::string command = std::string("\"") + MILNESTA_FACTORY + "\" .";
  // Stored paths hold backslashes: single quotes keep them as they are.
  if (!openStage.empty()) command += " --open-stage '" + openStage + "'";
  command += " > /dev/null";
  if (std::system(command.c_str()) != 0) return false;
  if (!data) return true;
  std::error_code ec;
  std::filesystem::copy("default", "data", std::filesystem::copy_options::recursive, ec);
  return !ec;
}

}  // namespace mn::test
