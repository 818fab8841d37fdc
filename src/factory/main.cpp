// milnesta-factory OUTDIR [--open-stage STORED]: writes the factory project data into
// OUTDIR; with --open-stage, a first start of the editor there opens that stage.
#include <filesystem>
#include <iostream>
#include <string>

#include "factory_step.h"
#include "sample_edit_config.h"

int main(int argc, char** argv) {
  const bool openStage = argc == 4 && std::string(argv[2]) == "--open-stage";
  if (argc != 2 && !openStage) {
    std::cerr << "usage: milnesta-factory OUTDIR [--open-stage STORED_STAGE_PATH]\n";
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
  if (openStage) {
    std::string error;
    if (!mn::factory::WriteSampleEditConfig(argv[3], error)) {
      std::cerr << "sample settings failed: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
