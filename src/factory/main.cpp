// milnesta-factory OUTDIR: writes the factory project data into OUTDIR.
#include <filesystem>
#include <iostream>

#include "factory_step.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: milnesta-factory OUTDIR\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  std::filesystem::current_path(argv[1], ec);
  if (ec) {
    std::cerr << argv[1] << ": " << ec.message() << "\n";
    return 1;
  }
  for (const mn::factory::cFactoryStep& step : mn::factory::FactorySteps()) {
    std::string error;
    if (!step.m_pRun(error)) {
      std::cerr << "factory step " << step.m_szName << " failed: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
