#pragma once
// Writes the factory data into the current folder by running the built factory program,
// so tests start the editor's code on a complete project.
namespace mn::test {

// Runs the factory into the current folder; with data true, default\ is also copied to
// data\ as a ready project has it. False when the factory failed.
bool MakeFactoryProject(bool data);

}  // namespace mn::test
