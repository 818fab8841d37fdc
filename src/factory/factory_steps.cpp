/*
 * Holds the single list of named factory steps, built on the first call and returned by reference
 * afterwards; the order of the entries is the order in which the steps run.
 */
#include "factory_step.h"
#include "steps/steps.h"

namespace mn::factory {

const std::vector<cFactoryStep>& FactorySteps() {
  static const std::vector<cFactoryStep> steps = {
      {"folders", WriteFolders},
      {"world map", WriteWorldMap},
      {"images", WriteImages},
      {"sounds", WriteSounds},
      {"database", WriteDatabase},
      {"palette", WritePalette},
      {"stages", WriteStages},
      {"game program", WriteGameProgram},
  };
  return steps;
}

}  // namespace mn::factory
