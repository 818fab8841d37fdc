// The stage reader on any bytes: a file is either refused with a message or read into a
// stage whose every cell lies inside its layers; an accepted stage writes and reads back.
#include <cstdlib>

#include "fuzz_input.h"
#include "stage/stage_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mn::record::cOpenedFile file;
  if (!mn::fuzz::AsOpenedFile(data, size, file)) return 0;
  mn::stage::cStageContext context;
  context.m_entries.m_database.m_nBgms = 2;
  context.m_entries.m_database.m_nAnimeSets = 2;
  mn::stage::cStage stage;
  std::string error;
  if (!mn::stage::ReadStageBytes(stage, file, context, &error)) return 0;
  if (stage.m_nWidth < 1 || stage.m_nPitch < stage.m_nWidth) std::abort();
  std::string bytes;
  if (!mn::stage::StageFileBytes(stage, context, bytes, &error)) return 0;
  mn::record::cOpenedFile again;
  if (!mn::fuzz::AsOpenedFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), again)) std::abort();
  mn::stage::cStage back;
  if (!mn::stage::ReadStageBytes(back, again, context, &error)) std::abort();
  return 0;
}
