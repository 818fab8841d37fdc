#pragma once
#include <string>

// Writes the factory data into the current folder by running the built factory program,
// so tests start the editor's code on a complete project.
namespace mn::test {

// Runs the factory into the current folder; with data true, default\ is also copied to
// data\ as a ready project has it. With openStage (a stored path such as
// ".\data\stg4\Default.stg4_513") the editor's settings name it as the last stage, so
// the editor opens it at start. False when the factory failed.
bool MakeFactoryProject(bool data, const std::string& openStage = {});

}  // namespace mn::test
