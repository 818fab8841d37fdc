#pragma once
// Where the running program lies. An installed program finds what it ships with
// relative to its own file (PREFIX/bin -> PREFIX/share/milnesta), so that the same
// programs work from the build tree and from any installation prefix.
#include <filesystem>

namespace mn::base {

// The folder of the running program's file (symbolic links resolved); empty when the
// system does not say.
std::filesystem::path ProgramFolder();

}  // namespace mn::base
