// The rules of the game on any stage: the input's bytes are a stage file followed by
// the keys, the last byte telling how many bytes of keys there are (two a frame, one bit
// per key, used again from the start when they run out). A stage that reads is played
// for 600 frames: no crash, no sanitizer finding, no frame that does not end, and the
// same keys play the same again.
#include <cstdlib>

#include "fuzz_input.h"
#include "play/world.h"
#include "stage/stage_file.h"

namespace {

using namespace mn;

constexpr int kFrames = 600;

// What a play left: the characters' places and HP, the shots, the variables.
std::vector<long long> Play(const stage::cStage& stage, const std::uint8_t* keys, std::size_t count) {
  play::cGameState game;
  play::cWorld world;
  std::string error;
  std::vector<long long> seen;
  if (!world.Begin(stage, {}, game, error)) return seen;
  for (int frame = 0; frame < kFrames && world.Result() == play::ePlayResult::None; ++frame) {
    play::cPlayInput input;
    if (count >= 2) {
      const std::size_t at = (2 * static_cast<std::size_t>(frame)) % (count & ~std::size_t{1});
      const unsigned bits = keys[at] | (static_cast<unsigned>(keys[at + 1]) << 8);
      for (int key = 0; key < play::kKeyEscape; ++key) input.Set(static_cast<play::ePlayKey>(key), ((bits >> key) & 1) != 0);
    }
    world.Step(input);
  }
  for (const play::cPlayChara& c : world.Charas()) seen.insert(seen.end(), {c.m_nX, c.m_nY, c.HP(), c.Present() ? 1 : 0});
  for (const play::cPlayShot& s : world.Shots()) seen.insert(seen.end(), {s.m_nX, s.m_nY});
  for (int n = 1; n < play::kVariableCount; ++n) seen.push_back(world.StageVar(n));
  seen.push_back(static_cast<long long>(world.Result()));
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const std::size_t keyBytes = std::min<std::size_t>(data[size - 1], size - 5);
  const std::size_t stageBytes = size - 1 - keyBytes;
  record::cOpenedFile file;
  if (!fuzz::AsOpenedFile(data, stageBytes, file)) return 0;
  stage::cStageContext context;
  context.m_entries.m_database.m_nBgms = 2;
  context.m_entries.m_database.m_nAnimeSets = 2;
  stage::cStage stage;
  std::string error;
  if (!stage::ReadStageBytes(stage, file, context, &error)) return 0;
  // Large stages take long to place; the rules are the same on a small one.
  if (static_cast<long long>(stage.m_nWidth) * stage.m_nHeight > 64 * 64) return 0;
  const std::vector<long long> first = Play(stage, data + stageBytes, keyBytes);
  if (Play(stage, data + stageBytes, keyBytes) != first) std::abort();
  return 0;
}
