// Repair of database and palette references, parameter counts, sword times and the
// removal of empty flows from a character's list.
#include <gtest/gtest.h>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/flow.h"

namespace mn::flow {
namespace {

// Valid rows run from 0 to size minus 1. Each entry of m_swordPositionTimes holds the position
// times of one sword type: 5 + 10 = 15, 5000 + 6000 = 11000 which is capped to 9999, and the empty
// third entry gives 0.
cDatabaseSizes Sizes() {
  cDatabaseSizes s;
  s.m_nAnimeSets = 3;
  s.m_nAnimes = 5;
  s.m_nEffects = 4;
  s.m_nCharaEffects = 4;
  s.m_nScrEffects = 4;
  s.m_nPictures = 4;
  s.m_nSounds = 6;
  s.m_nBgms = 4;
  s.m_swordPositionTimes = {{5, 10}, {5000, 6000}, {}};
  return s;
}

// Traced repairs: an anime or sound value at or past its table size is reset to 0. Parameters are
// resized to the count the type needs: facing 1, jump 5, picture 11, flow change 2. A row
// parameter past its table becomes 1, except the anime set, which becomes 0. A type outside the
// set loses all its parameters.
TEST(FlowValidation, DatabaseReferences) {
  struct Case {
    const char* what;
    int set, type;
    std::vector<std::int32_t> params;
    std::int16_t anime, sound;
    std::vector<std::int32_t> wantParams;
    std::int16_t wantAnime, wantSound;
  } cases[] = {
      {"anime and sound past the tables", kFlowSet, kCmdWait, {}, 5, 6, {}, 0, 0},
      {"last rows kept", kFlowSet, kCmdWait, {}, 4, 5, {}, 4, 5},
      {"parameters sized to the type", kFlowSet, kCmdFacing, {1, 2, 3}, 0, 0, {1}, 0, 0},
      {"missing parameters added", kFlowSet, kCmdJump, {2}, 0, 0, {2, 0, 0, 0, 0}, 0, 0},
      {"anime set past the table", kFlowSet, kCmdAnimeSet, {3}, 0, 0, {0}, 0, 0},
      {"anime row past the table", kFlowSet, kCmdAnime, {5}, 0, 0, {1}, 0, 0},
      {"effect row", kFlowSet, kCmdEffect, {4, 0, 0, 0, 0, 0, 100, 0}, 0, 0, {1, 0, 0, 0, 0, 0, 100, 0}, 0, 0},
      {"chara effect row", kFlowSet, kCmdCharaEffect, {9, 2, 1}, 0, 0, {1, 2, 1}, 0, 0},
      {"screen effect row kept", kFlowSet, kCmdScrEffect, {3, 2, 1}, 0, 0, {3, 2, 1}, 0, 0},
      {"picture row", kFlowSet, kCmdPicture, {4}, 0, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
      {"sound row", kFlowSet, kCmdSound, {6}, 0, 0, {1}, 0, 0},
      {"bgm row", kFlowSet, kCmdBgm, {4, 1}, 0, 0, {1, 1}, 0, 0},
      {"item bgm row", kItemSet, ItemTypeOf(kCmdBgm), {4, 1}, 0, 0, {1, 1}, 0, 0},
      {"item flow change", kItemSet, kItemFlowChange, {}, 0, 0, {0, 0}, 0, 0},
      {"type outside the set", kFlowSet, kFlowCommandCount + 4, {1, 2}, 0, 0, {}, 0, 0},
  };
  for (const Case& c : cases) {
    cFlowCommand cmd;
    // The fields are set directly rather than through NewCommand, so each case's parameter list
    // reaches Validate at the size the case gives.
    cmd.m_nSet = static_cast<std::int8_t>(c.set);
    cmd.m_nType = static_cast<std::int8_t>(c.type);
    cmd.m_anParams.assign(c.params.begin(), c.params.end());
    cmd.m_nAnime = c.anime;
    cmd.m_nSound = c.sound;
    cmd.Validate(Sizes());
    EXPECT_EQ(std::vector<std::int32_t>(cmd.m_anParams.begin(), cmd.m_anParams.end()), c.wantParams) << c.what;
    EXPECT_EQ(cmd.m_nAnime, c.wantAnime) << c.what;
    EXPECT_EQ(cmd.m_nSound, c.wantSound) << c.what;
  }
}

TEST(FlowValidation, SwordTimeIsTheSumOfItsPositionsCappedAt9999) {
  struct Case {
    std::int8_t swordType;
    std::int8_t wantType;
    std::int16_t wantTime;
  } cases[] = {{0, 0, 15}, {1, 1, 9999}, {2, 2, 0}, {3, 0, 15}, {-1, 0, 15}};
  for (const Case& c : cases) {
    cFlowCommand sword = NewCommand(kFlowSet, kCmdSword);
    sword.m_pShot->m_nShotKind = c.swordType;
    sword.Validate(Sizes());
    EXPECT_EQ(sword.m_pShot->m_nShotKind, c.wantType) << int(c.swordType);
    EXPECT_EQ(sword.m_nTime, c.wantTime) << int(c.swordType);
  }
  // A sword without its shot record (hand-made data) and an empty table are harmless.
  cFlowCommand bare;
  bare.m_nType = kCmdSword;
  bare.Validate(Sizes());
  cFlowCommand sword = NewCommand(kFlowSet, kCmdSword);
  sword.m_pShot->m_nShotKind = 4;
  sword.Validate(cDatabaseSizes());
  EXPECT_EQ(sword.m_pShot->m_nShotKind, 0);
  EXPECT_EQ(sword.m_nTime, 0);
}

TEST(FlowValidation, PaletteReferences) {
  cPaletteSizes sizes;
  sizes.m_nCommonBlocks = 3;
  sizes.m_nStageBlocks = 4;
  sizes.m_nCommonCharas = 5;
  sizes.m_nStageCharas = 6;
  sizes.m_nCommonItems = 7;
  sizes.m_nStageItems = 8;

  struct Case {
    const char* what;
    int type;
    std::int8_t palette;
    std::int16_t entry;
    std::int16_t wantEntry;
  } summons[] = {
      {"block past the common palette", kCmdSummonBlock, 0, 3, 1},
      {"block inside the stage palette", kCmdSummonBlock, 1, 3, 3},
      {"chara past the stage palette", kCmdSummonChara, 1, 6, 1},
      {"chara inside the common palette", kCmdSummonChara, 0, 4, 4},
      {"item past the common palette", kCmdSummonItem, 0, 7, 1},
      {"unknown palette left alone", kCmdSummonItem, 2, 99, 99},
  };
  for (const Case& c : summons) {
    cFlowCommand cmd = NewCommand(kFlowSet, c.type);
    cmd.m_pShot->m_nPalette = c.palette;
    cmd.m_pShot->m_nEntryNo = c.entry;
    cmd.ValidatePaletteRefs(sizes);
    EXPECT_EQ(cmd.m_pShot->m_nEntryNo, c.wantEntry) << c.what;
  }

  // The shot's item palette 2 is unknown, so palette and item both become 0. The sword's item 6
  // lies within the 8 stage items and stays. The get-item commands keep their palette in parameter
  // 0 and item in parameter 1: 8 of 8 stage items and 7 of 7 common items both become 1.
  cFlowCommand shot = NewCommand(kFlowSet, kCmdShot);
  shot.m_pShot->m_nItemPalette = 2;
  shot.m_pShot->m_nItemNo = 8;
  cFlowCommand sword = NewCommand(kFlowSet, kCmdSword);
  sword.m_pShot->m_nItemPalette = 1;
  sword.m_pShot->m_nItemNo = 6;
  cFlowCommand get = NewCommand(kFlowSet, kCmdGetItem);
  get.m_anParams = {1, 8};
  // The item-set type of get-item is found by subtracting kItemToFlowOffset from the flow-set
  // type.
  cFlowCommand itemGet = NewCommand(kItemSet, kCmdGetItem - kItemToFlowOffset);
  itemGet.m_anParams = {0, 7};

  // Commands nested in the flows of "フローの変更" are reached too.
  cFlow nested;
  nested.m_listCommands = {shot, sword, get};
  cFlowCommand change = NewCommand(kItemSet, kItemFlowChange);
  change.m_listFlows.push_back(nested);
  // Validating the flow-change command reaches the commands inside its flows. itemGet is validated
  // on its own.
  change.ValidatePaletteRefs(sizes);
  itemGet.ValidatePaletteRefs(sizes);
  const auto& done = change.m_listFlows[0].m_listCommands;
  EXPECT_EQ(done[0].m_pShot->m_nItemPalette, 0);
  EXPECT_EQ(done[0].m_pShot->m_nItemNo, 0);
  EXPECT_EQ(done[1].m_pShot->m_nItemPalette, 1);
  EXPECT_EQ(done[1].m_pShot->m_nItemNo, 6);
  EXPECT_EQ(done[2].m_anParams[1], 1);
  EXPECT_EQ(itemGet.m_anParams[1], 1);
}

TEST(FlowValidation, EmptyFlowsLeaveTheCharacterList) {
  // Flows 0 and 2 have neither commands nor key conditions and are removed. Flow 1 keeps its anime
  // command, whose row 77 lies past 5 animes and becomes 1. Flow 3 survives on its key condition
  // alone. Order is kept, so the holder ends up third.
  cFlowList flows(4);
  flows[1].m_listCommands.push_back(NewCommand(kFlowSet, kCmdAnime));
  flows[1].m_listCommands[0].m_anParams[0] = 77;
  flows[3].m_listKeyConditions.emplace_back();
  cFlow nestedHolder;
  cFlowCommand change = NewCommand(kItemSet, kItemFlowChange);
  // The holder survives because it has a command; the two empty flows inside it stay.
  change.m_listFlows.resize(2);  // nested empty flows are validated, never removed
  flows.push_back(nestedHolder);
  flows.back().m_listCommands.push_back(change);
  ValidateCharaFlows(flows, Sizes());
  ASSERT_EQ(flows.size(), 3u);
  EXPECT_EQ(flows[0].m_listCommands[0].m_anParams[0], 1);
  EXPECT_EQ(flows[1].m_listKeyConditions.size(), 1u);
  EXPECT_EQ(flows[2].m_listCommands[0].m_listFlows.size(), 2u);

  // A list where every flow is empty ends with no flows.
  cFlowList allEmpty(3);
  ValidateCharaFlows(allEmpty, Sizes());
  EXPECT_TRUE(allEmpty.empty());
}

}  // namespace
}  // namespace mn::flow
