// Writes the benchmarks' 512 x 512 stage, with a hero so that saving it asks nothing, as
// a stage file: the large stage of the save kill campaign (scripts/kill-saves).
//   big-stage-file OUT
#include <cstdio>
#include <string>

#include "big_stage.h"
#include "record/atomic_file.h"
#include "stage/stage_file.h"

int main(int argc, char** argv) {
  using namespace mn;
  if (argc != 2) {
    std::fputs("usage: big-stage-file OUT\n", stderr);
    return 2;
  }
  stage::cStage stage = bench::BigStage();
  model::cEdChara hero;
  hero.m_nGraphicNo = 1;
  hero.m_nControl = 0;  // "プレイヤー"
  stage.m_layerCharas.SetCopy(stage.CellIndex(1, 1), hero);
  std::string bytes;
  std::string error;
  if (!stage::StageFileBytes(stage, bench::BigStageContext(), bytes, &error) ||
      !record::WriteFileAtomic(argv[1], bytes, error)) {
    std::fprintf(stderr, "big-stage-file: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu bytes\n", bytes.size());
  return 0;
}
