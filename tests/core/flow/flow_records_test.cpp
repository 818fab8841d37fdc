// Flows, key conditions, conditions and commands: layouts, old-version upgrades,
// copying, and refusal of hostile files.
#include <gtest/gtest.h>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/flow.h"
#include "record/read_error.h"
#include "support/byte_layout.h"

namespace mn::flow {
namespace {

using test::cBytes;

// Reads one record of type R from the byte image as a file of the given version, then requires
// that the reader used every byte. A leftover count means the version's member list read fewer
// fields than the bytes hold. The record is still returned so the caller's own checks also run.
template <class R>
R ReadAs(const cBytes& bytes, int version) {
  // The file name given here is carried into read errors, as the refused-file test checks with
  // "bad.dat: byte offset".
  record::cByteReader in(bytes.Str(), "test.dat", version);
  R rec;
  rec.Read(in);
  EXPECT_TRUE(in.AtEnd()) << "bytes left: " << in.Remaining();
  return rec;
}

// The writer takes no version, so the output is always the current layout and can be read back at
// 513.
template <class R>
std::string Written(const R& rec) {
  record::cByteWriter out;
  rec.Write(out);
  return out.Bytes();
}

// A flow record of any version: 8 int8 members, no texts, then the three lists.
cBytes FlowBytes(std::int8_t trigger, std::int8_t group, const cBytes& commands = cBytes().I32(0)) {
  cBytes b;
  // The leading 8 is the member count and matches the 8 numeric fields cFlow has at 513. Group is
  // the second int8 and trigger the sixth. The seventh, 3, equals what a default cFlow writes. The
  // I32(0) after the members is the empty text count.
  b.I32(8).I8(0).I8(group).I8(0).I8(0).I8(0).I8(trigger).I8(3).I8(0).I32(0);
  // Three list counts follow. The refused-file test shows the first is read as the condition
  // count, and commands always come last, so a caller's command bytes must begin with their own
  // count.
  b.I32(0).I32(0).Append(commands);
  return b;
}

// A command of the flow set with the given parameters and no sub-records.
cBytes CommandBytes(int set, int type, std::initializer_list<std::int32_t> params) {
  // The command layout is a member count of 8 (the numeric count of cFlowCommand at 513), then set
  // and type, the other numeric members, and one text (the single string field). After that come
  // three zero counts: the first is the move marker, as the truncated-move case shows, and the
  // third is the flow count, as NestedFlow shows. The last part is the parameter count and the
  // values.
  cBytes b;
  b.I32(8).I8(static_cast<std::int8_t>(set)).I8(static_cast<std::int8_t>(type));
  b.I16(0).I16(0).I8(0).I16(0).I8(1).I16(0);
  b.I32(1).Text("");
  b.I32(0).I32(0).I32(0);
  b.I32(static_cast<std::int32_t>(params.size()));
  for (std::int32_t p : params) b.I32(p);
  return b;
}

TEST(FlowRecords, DefaultFlowLayoutAndRoundTrip) {
  cFlow flow;
  // A default flow writes the same bytes FlowBytes builds for trigger 0 and group 0.
  EXPECT_EQ(Written(flow), cBytes().I32(8).I8(0).I8(0).I8(0).I8(0).I8(0).I8(0).I8(3).I8(0).I32(0)
                               .I32(0).I32(0).I32(0).Str());

  flow.m_nID = 2;
  flow.m_listConditions.push_back(cCondition::New(kCondDistance));
  cKeyCondition key;
  key.m_anKeys[11] = cKeyCondition::kKeyPressed;
  flow.m_listKeyConditions.push_back(key);
  flow.m_listCommands.push_back(NewCommand(kFlowSet, kCmdLine));
  flow.m_listCommands.push_back(NewCommand(kFlowSet, kCmdShot));
  cFlowCommand change = NewCommand(kItemSet, kItemFlowChange);
  change.m_listFlows.push_back(flow);
  flow.m_listCommands.push_back(change);

  // The round trip nests a copy of the flow, taken before the item command was added, inside that
  // command. Equality therefore checks sub-records two levels down.
  const cBytes bytes = cBytes().Raw(Written(flow).data(), Written(flow).size());
  const cFlow back = ReadAs<cFlow>(bytes, 513);
  EXPECT_EQ(back, flow);
  // Nothing here sets m_nZ, so the 3 comes from the shot record NewCommand attached to the inner
  // shot command. This shows the nested shot survived the write and the read.
  EXPECT_EQ(back.m_listCommands[2].m_listFlows[0].m_listCommands[1].m_pShot->m_nZ, 3);
}

// These are the numeric member counts each version's member list reads. A condition has 17 members
// from 110 on, 7 at 109 and 6 at 42; a move has 28 at 157 and 32 now; a shot has 52 at 157, 55 at
// 212 and 58 now.
TEST(FlowRecords, StoredMemberCountsPerVersion) {
  auto numeric = [](const record::cFieldRecord& rec, int version) {
    return rec.Fields(version).Numeric().size();
  };
  EXPECT_EQ(numeric(cFlow(), 513), 8u);
  EXPECT_EQ(numeric(cKeyCondition(), 513), 5u);
  EXPECT_EQ(numeric(cCondition(), 513), 17u);
  EXPECT_EQ(numeric(cCondition(), 110), 17u);
  EXPECT_EQ(numeric(cCondition(), 109), 7u);
  EXPECT_EQ(numeric(cCondition(), 42), 6u);
  EXPECT_EQ(numeric(cFlowCommand(), 513), 8u);
  EXPECT_EQ(cFlowCommand().Fields(513).Strings().size(), 1u);
  EXPECT_EQ(numeric(cEdMove(), 513), 32u);
  EXPECT_EQ(numeric(cEdMove(), 157), 28u);
  EXPECT_EQ(numeric(cEdShot(), 513), 58u);
  EXPECT_EQ(numeric(cEdShot(), 157), 52u);
  EXPECT_EQ(numeric(cEdShot(), 212), 55u);
}

// Each version boundary applies its own remap. At 131, trigger 11 becomes 14 and 5 becomes 7,
// while 4 is kept. At 132, trigger 11 becomes 13. At 162, trigger 6 becomes 8 and its group 2 is
// cleared to 0, but group 2 beside trigger 0 is kept. At 163, trigger 6 still becomes 8 and the
// group is kept. From 164 on, nothing changes.
TEST(FlowRecords, TriggerAndGroupUpgrades) {
  struct Case {
    int version;
    std::int8_t trigger, group, wantTrigger, wantGroup;
  } cases[] = {
      {131, 11, 0, 14, 0}, {131, 4, 0, 4, 0}, {131, 5, 0, 7, 0}, {132, 11, 0, 13, 0},
      {162, 6, 2, 8, 0},   {162, 0, 2, 0, 2}, {163, 6, 2, 8, 2}, {164, 6, 2, 6, 2},
  };
  for (const Case& c : cases) {
    // The bytes differ only in trigger and group, so the version alone picks the rule.
    const cFlow flow = ReadAs<cFlow>(FlowBytes(c.trigger, c.group), c.version);
    EXPECT_EQ(flow.m_nTrigger, c.wantTrigger) << "version " << c.version;
    EXPECT_EQ(flow.m_nGroup, c.wantGroup) << "version " << c.version;
  }
}

TEST(FlowRecords, KeyConditionKeepsNineteenKeys) {
  cBytes b;
  // There are five members in 7 bytes (int8, int16, int16 holding PressMax 30, int8, int8), then
  // an empty text count, then a key count of 3 and three key values.
  b.I32(5).I8(1).I16(2).I16(30).I8(0).I8(1).I32(0).I32(3).I8(1).I8(2).I8(1);
  const cKeyCondition key = ReadAs<cKeyCondition>(b, 513);
  // Only three keys are stored, yet the record always holds 19; the keys that were not stored read
  // as 0.
  ASSERT_EQ(key.m_anKeys.size(), 19u);
  EXPECT_EQ(key.m_anKeys[1], 2);
  EXPECT_EQ(key.m_anKeys[18], 0);
  EXPECT_EQ(key.m_nPressMax, 30);
  // The writer emits all 19 keys: 4 for the member count, 7 for the members, 4 for the text count,
  // 4 for the key count and 19 for the keys, 38 bytes in all.
  EXPECT_EQ(Written(key).size(), 4u + 7 + 4 + 4 + 19);
}

TEST(FlowRecords, ConditionUpgrades) {
  // Full layout: kind, value, rand min, rand max, subject, status, left kind, left scope,
  // var, right kind, right subject, right status, right scope, right var, compare, %, dir.
  auto full = [](std::int8_t kind, std::int8_t subject, std::int8_t status, std::int8_t compare,
                 std::int8_t rightKind = 0, std::int8_t rightSubject = 0, std::int8_t rightStatus = 0) {
    // The member count is 17, the full count from 110 on. The int32 after the last member is the
    // empty text count.
    return cBytes().I32(17).I8(kind).I32(0).I32(0).I32(0).I8(subject).I8(status).I8(0).I8(0).I16(0)
        .I8(rightKind).I8(rightSubject).I8(rightStatus).I8(0).I16(0).I8(compare).I8(0).I8(0).I32(0);
  };
  struct Case {
    const char* what;
    int version;
    cBytes bytes;
    std::int8_t kind, status, compare, rightStatus;
  } cases[] = {
      {"old distance condition", 150, full(5, 0, 0, 0), 7, 0, 0, 0},
      {"state 2 inverted", 160, full(6, 0, 2, 0), 6, 2, 1, 0},
      {"state 2 kept", 161, full(6, 0, 2, 0), 6, 2, 0, 0},
      {"status renumbered twice", 167, full(4, 0, 10, 0, 2, 1, 5), 4, 12, 0, 6},
      {"system status kept", 167, full(4, 2, 10, 0, 2, 2, 10), 4, 10, 0, 10},
      {"setting row 5 kept", 209, full(5, 1, 5, 0), 5, 5, 0, 0},
      {"system setting kept", 209, full(5, 2, 6, 0), 5, 6, 0, 0},
      {"character setting 6 moves past the table", 209, full(5, 0, 6, 0), 5, 7, 0, 0},
  };
  for (const Case& c : cases) {
    const cCondition cond = ReadAs<cCondition>(c.bytes, c.version);
    EXPECT_EQ(cond.m_nKind, c.kind) << c.what;
    EXPECT_EQ(cond.m_nStatus, c.status) << c.what;
    EXPECT_EQ(cond.m_nCompare, c.compare) << c.what;
    EXPECT_EQ(cond.m_nRightStatus, c.rightStatus) << c.what;
  }
}

TEST(FlowRecords, ConditionOldLayoutDropsTwoValues) {
  // Before 110: kind, value, two int16 dropped, compare, percent (from 43), direction.
  const cCondition a = ReadAs<cCondition>(
      cBytes().I32(7).I8(1).I32(100).I16(77).I16(88).I8(2).I8(1).I8(6).I32(0), 100);
  EXPECT_EQ(a.m_nKind, 1);
  EXPECT_EQ(a.m_nValue, 100);
  EXPECT_EQ(a.m_nVar, 0);
  EXPECT_EQ(a.m_nRandMin, 0);
  EXPECT_EQ(a.m_nCompare, 2);
  EXPECT_EQ(a.m_bPercent, 1);
  EXPECT_EQ(a.m_nDirection, 6);
  // At 42 there are 6 members and no percent field, so m_bPercent stays 0 and direction is the
  // last member.
  const cCondition b = ReadAs<cCondition>(cBytes().I32(6).I8(5).I32(3).I16(0).I16(0).I8(1).I8(4).I32(0), 42);
  EXPECT_EQ(b.m_nKind, 7);  // also upgraded: version < 160
  EXPECT_EQ(b.m_nDirection, 4);
  EXPECT_EQ(b.m_bPercent, 0);
}

TEST(FlowRecords, MoveRecordOldVersionsTakeOldBehaviour) {
  // Version 157: no mirror-rotate, unit, keep-facing, no-move-anime.
  cBytes b;
  b.I32(28).I8(0).I8(3).I16(30).I16(0);
  b.I8(1).I8(1).I16(0).I16(0).I16(0).I16(0).I8(0).I8(1).I8(0).I8(0).I8(1).I8(0).I8(1).I8(0);
  b.I8(2).I16(10).I16(0).I16(5).I16(0);
  b.I16(0).I16(0).I8(0).I16(200).F64(1.5);
  // This is the empty text count after the members.
  b.I32(0);
  const cEdMove move = ReadAs<cEdMove>(b, 157);
  EXPECT_EQ(move.m_nDir, 3);
  EXPECT_EQ(move.m_bMirrorRotate, 0);
  EXPECT_EQ(move.m_nUnit, 0);
  EXPECT_EQ(move.m_bKeepFacing, 0);
  EXPECT_EQ(move.m_nDistance, 5);
  EXPECT_EQ(move.m_nMaxSpeed, 200);
  EXPECT_DOUBLE_EQ(move.m_dTurnFactor, 1.5);
}

TEST(FlowRecords, CommandParameterUpgrades) {
  using P = std::vector<std::int32_t>;
  struct Case {
    const char* what;
    int version, set, type;
    std::initializer_list<std::int32_t> stored;
    P want;  // before validation, which may resize again
  } cases[] = {
      {"stage clear grows", 144, kFlowSet, kCmdStageClear, {2}, {2, 0, 0, 0, 0}},
      {"bgm gains loop", 165, kFlowSet, kCmdBgm, {4}, {4, 1}},
      {"item bgm gains loop", 165, kItemSet, ItemTypeOf(kCmdBgm), {4}, {4, 1}},
      {"bgm of 166 kept", 166, kFlowSet, kCmdBgm, {4}, {4}},
      {"target gains P2", 188, kFlowSet, kCmdTarget, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 0, 3, 4, 5, 6, 7, 8, 9}},
      {"picture gains P6", 193, kFlowSet, kCmdPicture, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 1, 6, 7, 8, 9}},
      {"item picture gains P6", 193, kItemSet, ItemTypeOf(kCmdPicture), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 1, 6, 7, 8, 9}},
      {"chara effect gains P1", 194, kFlowSet, kCmdCharaEffect, {3, 1}, {3, 0, 1}},
      {"summon params cleared", 202, kFlowSet, kCmdSummonChara, {1, 2}, {}},
      {"flow op sized", 202, kFlowSet, kCmdFlowOp, {1}, {1, 0, 0}},
      {"status op renumbered twice", 167, kFlowSet, kCmdStatusOp,
       {0, 0, 0, 1, 10, 0, 2, 0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 1, 12, 0, 2, 0, 0, 0, 0, 0, 0, 6}},
      {"item status op renumbered twice", 167, kItemSet, ItemTypeOf(kCmdStatusOp),
       {0, 0, 0, 1, 10, 0, 2, 0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 1, 12, 0, 2, 0, 0, 0, 0, 0, 0, 6}},
      {"item status op of 200: the later rule only", 200, kItemSet, ItemTypeOf(kCmdStatusOp),
       {0, 0, 0, 1, 10, 0, 2, 0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 1, 11, 0, 2, 0, 0, 0, 0, 0, 0, 6}},
      {"system status kept", 167, kFlowSet, kCmdStatusOp, {0, 0, 0, 2, 10}, {0, 0, 0, 2, 10}},
      {"setting row shifted", 209, kFlowSet, kCmdStatusOp2, {1, 6, 0}, {1, 7, 0}},
      {"system setting kept", 209, kFlowSet, kCmdStatusOp2, {2, 6, 0}, {2, 6, 0}},
      {"shot graphic number shifted", 218, kFlowSet, kCmdGraphic, {3, 5, 0}, {3, 6, 0}},
      {"shot graphic number capped", 218, kFlowSet, kCmdGraphic, {3, 119, 0}, {3, 119, 0}},
      {"chara graphic kept", 218, kFlowSet, kCmdGraphic, {1, 5, 0}, {1, 5, 0}},
      {"short vector left alone", 150, kFlowSet, kCmdStatusOp, {0}, {0}},
  };
  for (const Case& c : cases) {
    // The same 8-member command bytes are read at every version here, so only the upgrade rules
    // differ between cases.
    const cFlowCommand cmd = ReadAs<cFlowCommand>(CommandBytes(c.set, c.type, c.stored), c.version);
    EXPECT_EQ(P(cmd.m_anParams.begin(), cmd.m_anParams.end()), c.want) << c.what;
  }
}

TEST(FlowRecords, ShotGraphicUpgradeOnShotCommandsOnly) {
  // Builds current-layout bytes of a command with a chosen shot graphic. A shot record is attached
  // only if NewCommand gave none, so the graphic can be set.
  auto shotCommand = [](int type, std::int16_t graphic) {
    cFlowCommand c = NewCommand(kFlowSet, type);
    if (!c.m_pShot) c.m_pShot = std::make_shared<cEdShot>();
    c.m_pShot->m_nGraphic = graphic;
    record::cByteWriter out;
    c.Write(out);
    return cBytes().Raw(out.Bytes().data(), out.Size());
  };
  // The shot's member list of 219 equals the current one, so current bytes serve.
  EXPECT_EQ(ReadAs<cFlowCommand>(shotCommand(kCmdShot, 5), 219).m_pShot->m_nGraphic, 6);
  EXPECT_EQ(ReadAs<cFlowCommand>(shotCommand(kCmdShot, 119), 219).m_pShot->m_nGraphic, 119);
  EXPECT_EQ(ReadAs<cFlowCommand>(shotCommand(kCmdShot, 5), 220).m_pShot->m_nGraphic, 5);
  EXPECT_EQ(ReadAs<cFlowCommand>(shotCommand(kCmdSword, 5), 219).m_pShot->m_nGraphic, 5);
}

TEST(FlowRecords, CopiedCommandOwnsItsSubRecords) {
  // NewCommand gives kCmdLine a move with speed 10. The shot is added by hand so the copy of both
  // sub-records is tested.
  cFlowCommand a = NewCommand(kFlowSet, kCmdLine);
  a.m_pShot = std::make_shared<cEdShot>();
  cFlowCommand b = a;
  b.m_pMove->m_nSpeed = 99;
  b.m_pShot->m_nPower = 5;
  // Changing the copy leaves the source alone, so copy construction gives the copy move and shot
  // objects of its own.
  EXPECT_EQ(a.m_pMove->m_nSpeed, 10);
  EXPECT_EQ(a.m_pShot->m_nPower, 0);
  cFlowCommand c;
  c = a;
  // Assignment also allocates separate sub-records while staying equal in value.
  EXPECT_NE(c.m_pMove.get(), a.m_pMove.get());
  EXPECT_EQ(c, a);
  cFlowCommand none = NewCommand(kFlowSet, kCmdWait);
  // Assigning a command that has no sub-records clears the ones the target held.
  c = none;
  EXPECT_FALSE(c.m_pMove);
  EXPECT_FALSE(c.m_pShot);
}

template <class R>
void ReadOne(record::cByteReader& in) {
  R rec;
  rec.Read(in);
}

TEST(FlowRecords, HostileFilesAreRefused) {
  struct Case {
    const char* what;
    void (*read)(record::cByteReader&);
    cBytes bytes;
    const char* message;
  } cases[] = {
      {"condition count past the end", ReadOne<cFlow>,
       cBytes().I32(8).I8(0).I8(0).I8(0).I8(0).I8(0).I8(0).I8(3).I8(0).I32(0).I32(1000000).I32(0),
       "the condition count"},
      {"negative key count", ReadOne<cKeyCondition>,
       cBytes().I32(5).I8(0).I16(1).I16(1).I8(0).I8(0).I32(0).I32(-1), "negative the key count"},
      {"parameter count past the end", ReadOne<cFlowCommand>,
       cBytes().I32(0).I32(0).I32(0).I32(0).I32(0).I32(0x10000000), "the parameter count"},
      {"truncated move", ReadOne<cFlowCommand>, cBytes().I32(0).I32(0).I32(1).I32(32).I8(0), "the file ends"},
  };
  for (const Case& c : cases) {
    record::cByteReader in(c.bytes.Str(), "bad.dat", 513);
    try {
      c.read(in);
      ADD_FAILURE() << c.what << " was read";
    } catch (const record::cReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.dat: byte offset"), std::string::npos);
    }
  }
}

// A flow `levels` deep: its only command, an item's "フローの変更", holds one flow whose
// only command holds one flow, and so on; the innermost flow is empty.
cBytes NestedFlow(int levels) {
  // The nest is built inside out. It starts from an empty flow, and each pass wraps the current
  // flow in an item flow-change command inside a new flow. For example, levels 3 gives two wraps,
  // and levels 1 gives the bare flow.
  cBytes flow = FlowBytes(0, 0);
  for (int level = 1; level < levels; ++level) {
    cBytes command;
    // The command bytes are: member count 8, set, type, the other members, and a text count of 0.
    command.I32(8).I8(kItemSet).I8(kItemFlowChange).I16(0).I16(0).I8(0).I16(0).I8(1).I16(0).I32(0);
    // Next come a move marker of 0, a second marker of 0, a flow count of 1 with the wrapped flow,
    // and two parameters of 0.
    command.I32(0).I32(0).I32(1).Append(flow).I32(2).I32(0).I32(0);
    flow = FlowBytes(0, 0, cBytes().I32(1).Append(command));
  }
  return flow;
}

// Counts the flows on the longest chain, so a flow with no commands is 1 deep and NestedFlow(n)
// measures n.
int Depth(const cFlow& flow) {
  int deepest = 0;
  for (const cFlowCommand& command : flow.m_listCommands)
    for (const cFlow& inner : command.m_listFlows) deepest = std::max(deepest, Depth(inner));
  return 1 + deepest;
}

TEST(FlowRecords, EightLevelsOfFlowsAreReadAndANinthIsRefused) {
  // Exactly kMaxFlowNesting levels are accepted. One more must fail with a message naming the
  // limit of 8.
  const cFlow deepest = ReadAs<cFlow>(NestedFlow(kMaxFlowNesting), 513);
  EXPECT_EQ(Depth(deepest), kMaxFlowNesting);

  const cBytes tooDeep = NestedFlow(kMaxFlowNesting + 1);
  record::cByteReader in(tooDeep.Str(), "deep.dat", 513);
  cFlow flow;
  try {
    flow.Read(in);
    ADD_FAILURE() << "nesting accepted";
  } catch (const record::cReadError& e) {
    EXPECT_NE(std::string(e.what()).find("nested deeper than 8"), std::string::npos) << e.what();
  }
  // The failed read released its levels: the eight are read again.
  EXPECT_EQ(Depth(ReadAs<cFlow>(NestedFlow(kMaxFlowNesting), 513)), kMaxFlowNesting);
}

}  // namespace
}  // namespace mn::flow
