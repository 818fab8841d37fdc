#pragma once
// One function per factory step; factory_steps.cpp lists them in order.
#include <string>

namespace mn::factory {

bool WriteFolders(std::string& error);
bool WriteWorldMap(std::string& error);
bool WriteImages(std::string& error);
bool WriteSounds(std::string& error);
bool WriteDatabase(std::string& error);
bool WritePalette(std::string& error);
bool WriteStages(std::string& error);
bool WriteGameProgram(std::string& error);

}  // namespace mn::factory
