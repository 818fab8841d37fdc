#pragma once
// Project options whose three default entries name rows far past any database and
// entries far past any palette, as a damaged or hand-made PrjOption.dat can: the
// record writer stores members as they are, so the file holds exactly these values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/flow.h"
#include "model/options/project_option.h"
#include "record/record_file.h"

namespace mn::test {

inline constexpr std::int16_t kStrayRow = 900;          // past every table and palette
inline constexpr std::int16_t kStraySound = 500;        // the flow command's sound
inline constexpr std::int16_t kStrayAnime = 777;        // the flow command's animation
inline constexpr std::int16_t kStrayItemSound = 999;    // the default item's sound

inline model::cProjectOption OptionsWithStrayReferences() {
  model::cProjectOption options;
  model::cEdBlock& block = options.m_entryDefBlock;
  block.m_nInheritPalette = model::kPaletteCommon;
  block.m_nInheritData = kStrayRow;
  block.m_nItemPalette = model::kPaletteCommon;
  block.m_nItemIndex = kStrayRow;

  model::cEdChara& chara = options.m_entryDefChara;
  chara.m_nAnimeSet = kStrayRow;
  chara.m_nBodyHitEffect = kStrayRow;
  flow::cFlowCommand jump = flow::NewCommand(flow::kFlowSet, flow::kCmdJump);
  jump.m_nSound = kStraySound;
  jump.m_nAnime = kStrayAnime;
  jump.m_anParams = {3, 4};  // the type has five
  flow::cFlow flow;
  flow.m_listCommands.push_back(jump);
  chara.m_listFlows.push_back(flow);

  model::cEdItem& item = options.m_entryDefItem;
  item.m_nSound = kStrayItemSound;
  flow::cFlowCommand sound = flow::NewCommand(flow::kItemSet, flow::ItemTypeOf(flow::kCmdSound));
  sound.m_anParams = {kStrayItemSound};
  item.m_listCommands.push_back(sound);
  return options;
}

inline std::string StrayOptionsFileBytes() {
  std::string bytes;
  record::RecordFileBytes(OptionsWithStrayReferences(), bytes, nullptr);
  return bytes;
}

// What every default entry must look like after a read or before a write, whatever the
// file held: references past the database or the palettes repaired, commands sized.
inline void ExpectNormalisedDefaults(const model::cProjectOption& o, const std::string& how) {
  SCOPED_TRACE(how);
  EXPECT_EQ(o.m_entryDefBlock.m_nInheritPalette, model::kPaletteNone);
  EXPECT_EQ(o.m_entryDefBlock.m_nInheritData, 0);
  EXPECT_EQ(o.m_entryDefBlock.m_nItemPalette, model::kPaletteNone);
  EXPECT_EQ(o.m_entryDefBlock.m_nItemIndex, 0);
  const model::cEdChara& chara = o.m_entryDefChara;
  EXPECT_EQ(chara.m_nAnimeSet, 1);
  EXPECT_EQ(chara.m_nBodyHitEffect, 0);
  ASSERT_EQ(chara.m_listFlows.size(), 1u);
  ASSERT_EQ(chara.m_listFlows[0].m_listCommands.size(), 1u);
  const flow::cFlowCommand& jump = chara.m_listFlows[0].m_listCommands[0];
  EXPECT_EQ(jump.m_nSound, 0);
  EXPECT_EQ(jump.m_nAnime, 0);
  EXPECT_EQ(std::vector<std::int32_t>(jump.m_anParams.begin(), jump.m_anParams.end()),
            (std::vector<std::int32_t>{3, 4, 0, 0, 0}));
  EXPECT_EQ(o.m_entryDefItem.m_nSound, 0);
  ASSERT_EQ(o.m_entryDefItem.m_listCommands.size(), 1u);
  EXPECT_EQ(o.m_entryDefItem.m_listCommands[0].m_anParams.At(0), 1);  // "効果音の再生": row 1
}

}  // namespace mn::test
