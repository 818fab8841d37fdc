#pragma once
// The editor settings of a ready sample project: the editor opens the given stage at
// its first start. Settings that already exist are the user's and are left alone.
#include <string>

namespace mn::factory {

// Writes e_data\EditConfig.dat naming storedStage as the last stage, unless the file
// exists. False with error on a failed write.
bool WriteSampleEditConfig(const std::string& storedStage, std::string& error);

}  // namespace mn::factory
