#pragma once
// One step of building the factory data. Steps run with the output folder as the
// current folder, so they write stored paths ("default\System.dat", "bmp\Block.bmp")
// exactly as the editor reads them.
#include <string>
#include <vector>

namespace mn::factory {

struct cFactoryStep {
  const char* m_szName;
  bool (*m_pRun)(std::string& error);
};

// The steps in the order they run (later steps may read what earlier ones wrote).
const std::vector<cFactoryStep>& FactorySteps();

}  // namespace mn::factory
