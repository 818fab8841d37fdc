// The two command sets as data: names, parameter counts, sub-records and the values a
// new command starts with.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/command_tables.h"
#include "flow/condition_fields.h"
#include "flow/condition_tables.h"
#include "flow/editor_texts.h"
#include "flow/flow.h"
#include "flow/flow_editing.h"
#include "flow/flow_tables.h"
#include "text/cp932.h"

namespace mn::flow {
namespace {

TEST(CommandCatalogue, ParameterCountsOfBothSets) {
  // Indexed by type with entry 0 included. The item set's types 2 to 21 mirror flow types 17 to 36
  // in count and name; for example item type 2 matches flow type 17, which has 5 parameters.
  const int flowCounts[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 0, 0, 3, 5, 1,
                            10, 0, 10, 18, 3, 2, 3, 1, 1, 8, 3, 3, 11, 8, 2, 1, 2, 0};
  ASSERT_EQ(CommandCount(kFlowSet), 36);
  ASSERT_EQ(CommandCount(kItemSet), 21);
  for (int type = 0; type <= 36; ++type) EXPECT_EQ(ParamCount(kFlowSet, type), flowCounts[type]) << type;
  // Item type 1, the flow change, has its own count of 2 and is not mirrored.
  EXPECT_EQ(ParamCount(kItemSet, 1), 2);
  for (int type = 2; type <= 21; ++type) {
    EXPECT_EQ(ParamCount(kItemSet, type), flowCounts[type + 15]) << type;
    EXPECT_STREQ(CommandName(kItemSet, type), CommandName(kFlowSet, type + 15));
  }
  EXPECT_STREQ(CommandName(kFlowSet, 1), "ウエイト");
  EXPECT_STREQ(CommandName(kFlowSet, 36), "コードの実行");
  EXPECT_STREQ(CommandName(kItemSet, 1), "フローの変更");
  EXPECT_STREQ(CommandName(kItemSet, 2), "ステージクリア");
  // Types outside 1..36, zero and negatives included, give an empty string rather than null, since
  // STREQ would fail on null. Set 2, which is neither set, does the same.
  for (int bad : {-1, 0, 37, 127}) EXPECT_STREQ(CommandName(kFlowSet, bad), "") << bad;
  EXPECT_STREQ(CommandName(kItemSet, 22), "");
  EXPECT_STREQ(CommandName(2, 1), "");
}

TEST(CommandCatalogue, SubRecordsOfNewCommands) {
  // Only these types get a move sub-record, and only 11 to 15 get a shot sub-record. Every other
  // new command has neither.
  const std::set<int> moves = {2, 3, 4, 5, 6, 7, 20};
  const std::set<int> shots = {11, 12, 13, 14, 15};
  for (int type = 1; type <= 36; ++type) {
    const cFlowCommand c = NewCommand(kFlowSet, type);
    EXPECT_EQ(c.m_nSet, 0);
    EXPECT_EQ(c.m_nType, type);
    EXPECT_EQ(static_cast<bool>(c.m_pMove), moves.count(type) == 1) << type;
    EXPECT_EQ(static_cast<bool>(c.m_pShot), shots.count(type) == 1) << type;
    // The parameter vector of a new command is always sized to the catalogue's count.
    EXPECT_EQ(static_cast<int>(c.m_anParams.size()), ParamCount(kFlowSet, type)) << type;
  }
  const cFlowCommand change = NewCommand(kItemSet, kItemFlowChange);
  EXPECT_EQ(change.m_nSet, 1);
  // The item flow change is the one command checked for carrying flows, and it lives in set 1.
  EXPECT_TRUE(CommandDesc(kItemSet, kItemFlowChange).m_bFlows);
  EXPECT_EQ(change.m_anParams.size(), 2u);
}

TEST(CommandCatalogue, NewCommandValues) {
  using P = std::vector<std::int32_t>;
  struct Case {
    int type;
    std::int16_t time;
    std::int8_t parallel;
    P params;
  } cases[] = {
      {kCmdWait, 1, 0, {}},
      {kCmdFacing, 1, 0, {0}},
      {kCmdJump, 0, 1, {0, 100, 7, 0, 4}},
      {kCmdFlowOp, 0, 1, {0, 0, 0}},
      {kCmdStageClear, 0, 0, {0, 1, 0, 0, 0}},
      {kCmdGameWait, 0, 0, {20}},
      {kCmdMessage, 0, 0, {0, 0, 0, 0, 0, 1, 0, 30, 1, 0}},
      {kCmdWarp, 0, 0, {}},
      {kCmdTarget, 0, 1, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0}},
      {kCmdStatusOp, 0, 1, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
      {kCmdStatusOp2, 0, 1, {0, 0, 0}},
      {kCmdGetItem, 0, 1, {0, 1}},
      {kCmdGraphic, 0, 1, {1, 1, 0}},
      {kCmdAnimeSet, 0, 1, {0}},
      {kCmdAnime, 0, 1, {1}},
      {kCmdEffect, 0, 1, {1, 0, 0, 0, 0, 0, 100, 0}},
      {kCmdCharaEffect, 0, 1, {1, 0, 0}},
      {kCmdPicture, 0, 1, {1, 0, 0, 0, 0, 0, 1, 100, 0, 10, 0}},
      {kCmdScreenColor, 0, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {kCmdBackground, 0, 1, {1, 0}},
      {kCmdBgm, 0, 1, {1, 0}},
      {kCmdCode, 0, 1, {}},
  };
  for (const Case& c : cases) {
    const cFlowCommand cmd = NewCommand(kFlowSet, c.type);
    EXPECT_EQ(cmd.m_nTime, c.time) << c.type;
    EXPECT_EQ(cmd.m_bParallel, c.parallel) << c.type;
    // Copying into a vector compares lengths as well as values, so a missing or extra default
    // parameter also fails.
    EXPECT_EQ(P(cmd.m_anParams.begin(), cmd.m_anParams.end()), c.params) << c.type;
  }

  const cFlowCommand circle = NewCommand(kFlowSet, kCmdCircle);
  // Sub-record defaults that the parameter cases cannot show: the circle's move record, the line's
  // maximum speed, the warp's distance and mirror flag, and the shot commands' records.
  EXPECT_EQ(circle.m_pMove->m_nSetType, 1);
  EXPECT_EQ(circle.m_pMove->m_nSpeed, 20);
  EXPECT_EQ(circle.m_pMove->m_nDistance, 360);
  EXPECT_EQ(circle.m_pMove->m_nExtraA, 6);
  EXPECT_EQ(NewCommand(kFlowSet, kCmdLine).m_pMove->m_nMaxSpeed, 200);
  const cFlowCommand warp = NewCommand(kFlowSet, kCmdWarp);
  EXPECT_EQ(warp.m_pMove->m_nDistance, 2);
  EXPECT_EQ(warp.m_pMove->m_bMirrorX, 0);

  const cFlowCommand shot = NewCommand(kFlowSet, kCmdShot);
  EXPECT_EQ(shot.m_nTime, 1);
  EXPECT_EQ(shot.m_nAnime, 1);
  EXPECT_EQ(shot.m_nSound, 1);
  EXPECT_EQ(shot.m_pShot->m_nGraphic, 1);
  EXPECT_EQ(shot.m_pShot->m_nShotSpeed, 20);
  EXPECT_EQ(shot.m_pShot->m_nPower, 1);
  EXPECT_EQ(shot.m_pShot->m_nZ, 3);
  EXPECT_EQ(shot.m_pShot->m_nEffect, 1);
  const cFlowCommand sword = NewCommand(kFlowSet, kCmdSword);
  EXPECT_EQ(sword.m_pShot->m_bPassChars, 1);
  EXPECT_EQ(sword.m_pShot->m_nPower, 10);
  const cFlowCommand summon = NewCommand(kFlowSet, kCmdSummonChara);
  EXPECT_EQ(summon.m_pShot->m_nEntryNo, 1);
  EXPECT_EQ(summon.m_pShot->m_nRange, 100);
}

TEST(CommandCatalogue, EditorDescriptorsAreConsistent) {
  // Every option field has a table, every enable rule names a control of the same
  // command. (That every control binds to a member is the form-table test's.)
  auto check = [](int set, int type) {
    // Gathers the keys of the binding fields, then checks each binding field against them. An
    // options field needs one table entry per value in m_nMin..m_nMax; for example 0..2 needs 3
    // entries.
    const cCommandDesc& desc = CommandDesc(set, type);
    std::set<std::string> keys;
    for (const cFieldDesc& f : desc.m_fields)
      if (f.Binds()) keys.insert(f.m_szKey);
    for (const cFieldDesc& f : desc.m_fields) {
      if (!f.Binds()) continue;
      if (f.m_eKind == eFieldKind::Options) {
        EXPECT_EQ(f.m_nMax - f.m_nMin + 1, static_cast<int>(f.m_options.size())) << desc.m_szName << " " << f.m_szKey;
      }
      // Both enable rules are checked. A rule with a null controller is no rule.
      for (const cEnableRule& rule : {f.m_enable, f.m_enable2}) {
        if (rule.m_szController) {
          EXPECT_EQ(keys.count(rule.m_szController), 1u) << desc.m_szName << " " << f.m_szKey;
        }
      }
      if (f.m_szScopeKey) {
        EXPECT_EQ(keys.count(f.m_szScopeKey), 1u) << desc.m_szName << " " << f.m_szKey;
      }
    }
    // Force rules must name both their controller and their target among the same command's keys.
    for (const cForceRule& force : desc.m_forces) {
      EXPECT_EQ(keys.count(force.m_szController), 1u) << desc.m_szName;
      EXPECT_EQ(keys.count(force.m_szTarget), 1u) << desc.m_szName;
    }
  };
  for (int type = 1; type <= 36; ++type) check(kFlowSet, type);
  // In the item set, only the flow change is checked, since the other item types mirror flow types
  // checked above.
  check(kItemSet, kItemFlowChange);
}

TEST(CommandCatalogue, SpecialEnableRules) {
  // Parameter 3 selects the subject and parameter 4 the status row. The percent rule and the mode
  // rule come out opposite for rows 1 and 11. Row 5 and row 99 enable neither, and 99 lies outside
  // the table.
  cFlowCommand op = NewCommand(kFlowSet, kCmdStatusOp);
  op.m_anParams[3] = 1;  // the target's HP
  op.m_anParams[4] = 1;
  EXPECT_FALSE(EnabledBySpecial(eSpecialRule::StatusPercent, op));
  EXPECT_TRUE(EnabledBySpecial(eSpecialRule::StatusPercentMode, op));
  op.m_anParams[4] = 11;  // "防御力"
  EXPECT_TRUE(EnabledBySpecial(eSpecialRule::StatusPercent, op));
  EXPECT_FALSE(EnabledBySpecial(eSpecialRule::StatusPercentMode, op));
  op.m_anParams[4] = 5;  // "キャラID"
  EXPECT_FALSE(EnabledBySpecial(eSpecialRule::StatusPercent, op));
  op.m_anParams[4] = 99;  // outside the table: never read past it
  EXPECT_FALSE(EnabledBySpecial(eSpecialRule::StatusPercent, op));
  op.m_anParams[3] = 2;  // the system: no invincibility option
  EXPECT_FALSE(EnabledBySpecial(eSpecialRule::StatusInvincible, op));

  cFlowCommand shot = NewCommand(kFlowSet, kCmdShot);
  // With the default formation, aiming is enabled; formation 3 disables it.
  EXPECT_TRUE(EnabledBySpecial(eSpecialRule::FormationAim, shot));
  shot.m_pShot->m_nFormation = 3;
  EXPECT_FALSE(EnabledBySpecial(eSpecialRule::FormationAim, shot));
}

}  // namespace
}  // namespace mn::flow

namespace mn::flow {
namespace {

// Every text the editor may store or show as CP932 has a CP932 form (a literal without
// one would end the conversion with an error at run time).
TEST(CommandCatalogue, EveryTextHasACp932Form) {
  // Collects every text pointer that the descriptors and tables hold, then converts each one.
  std::vector<const char*> texts;
  auto addTable = [&](cOptionTable table) { texts.insert(texts.end(), table.begin(), table.end()); };
  auto addFields = [&](std::span<const cFieldDesc> fields) {
    for (const cFieldDesc& f : fields) {
      texts.push_back(f.m_szLabel);
      // The zero label is optional, and a null one is skipped rather than converted.
      if (f.m_szZeroLabel) texts.push_back(f.m_szZeroLabel);
      addTable(f.m_options);
    }
  };
  // The upper bound comes from CommandCount, so this loop covers 36 flow types and 21 item types.
  for (int set : {kFlowSet, kItemSet})
    for (int type = 1; type <= CommandCount(set); ++type) {
      const cCommandDesc& desc = CommandDesc(set, type);
      texts.push_back(desc.m_szName);
      if (desc.m_szNote) texts.push_back(desc.m_szNote);
      addFields(desc.m_fields);
    }
  // Kinds 1 to 7 are the condition kinds that have fields; kind 8 has none.
  for (int kind = 1; kind <= 7; ++kind) addFields(ConditionFields(kind));
  addFields(KeyConditionFields());
  for (cOptionTable table : {kFlowTriggers, kFlowJudgeTypes, kKeyJudgeMarks, kKeyStates, kKeyShortNames,
                             kKeyLabels, kConditionKinds, kSubjectsHero, kRotations, kTargetTypes, kFormationNames,
                             kMoveTypeNames})
    addTable(table);
  for (const auto* status : {&kCharaStatus, &kSystemStatus})
    for (const cStatusDesc& row : *status) texts.push_back(row.m_szText);
  for (const auto* settings : {&kCharaSettings, &kSystemSettings})
    for (const cSettingDesc& row : *settings) {
      texts.push_back(row.m_szName);
      addTable(row.m_options);
    }
  for (const cFormationDesc& row : kFormations)
    for (const cParamDesc& p : row.m_aParams) texts.push_back(p.m_szLabel);
  for (const cFormationDesc& row : kMoveTypes)
    for (const cParamDesc& p : row.m_aParams) texts.push_back(p.m_szLabel);
  for (int trigger : {3, 18}) texts.push_back(TriggerNote(trigger));
  for (const char* t : {kReleaseKeyNote, kRatioLineFormat, kRatioNote, kRatioRefused, kGetItemFlowNote,
                        kDistancePasteRefused, kCodeHelpObjectsText, kCodeHelpLanguageText, kCodeHelpExamplesText,
                        kMessageEmbedHelp})
    texts.push_back(t);

  // This floor keeps the loop from passing on a collection that has quietly come up short.
  EXPECT_GT(texts.size(), 500u);
  for (const char* t : texts) {
    std::string cp932;
    // The conversion returns false on any character with no CP932 form, and the failing text is
    // streamed into the message.
    EXPECT_TRUE(text::Utf8ToCp932(t, cp932)) << t;
  }
}

}  // namespace
}  // namespace mn::flow
