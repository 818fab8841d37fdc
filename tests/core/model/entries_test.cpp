/*
 * Tests the block, character and item entries: how many numeric members each version registers,
 * how older versions are upgraded on reading, byte-identical round trips, equality, refusal of
 * corrupt bytes, inheritance from a parent entry, normalisation against context sizes, form pages
 * and the enabling rules. Byte streams are built by hand: Fields writes a member count and then
 * each numeric member at its width, and Flags writes a count and then one byte per flag. ReadEntry
 * reads such a stream and fails the test if any byte is left over. The width strings list the
 * stored members per version, so a test can place a value by its position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "flow/command_types.h"
#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"
#include "model/entries/entry_forms.h"
#include "model/entries/entry_rules.h"
#include "record/read_error.h"
#include "support/byte_layout.h"
#include "text/cp932.h"

namespace mn::model {
namespace {

using test::cBytes;

// Numeric members written from a string of widths ('1', '2', '4'), each 0 unless
// values names its position (0-based).
cBytes Fields(const std::string& widths, const std::map<int, int>& values) {
  // The leading count is the number of members, not of bytes. For example, Fields("12", {{1, 5}})
  // writes I32 2, I8 0 and I16 5. Any width other than '1' or '2' is written as four bytes.
  cBytes b;
  b.I32(static_cast<std::int32_t>(widths.size()));
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const auto it = values.find(static_cast<int>(i));
    const int v = it == values.end() ? 0 : it->second;
    if (widths[i] == '1') b.I8(static_cast<std::int8_t>(v));
    else if (widths[i] == '2') b.I16(static_cast<std::int16_t>(v));
    else b.I32(v);
  }
  return b;
}

// Layout is an I32 count followed by one I8 per flag. Values outside the int8 range are narrowed.
cBytes Flags(const std::vector<int>& flags) {
  cBytes b;
  b.I32(static_cast<std::int32_t>(flags.size()));
  for (int f : flags) b.I8(static_cast<std::int8_t>(f));
  return b;
}

// The entry is taken by value so a test can pass a pre-filled start entry. This shows which
// members a read overwrites or clears rather than leaves alone. "entry" is the source name handed
// to the reader.
template <class E>
E ReadEntry(const cBytes& bytes, int version, E entry = E()) {
  record::cByteReader in(bytes.Str(), "entry", version);
  entry.Read(in);
  // Leftover bytes mean the entry read fewer members than the stream holds.
  EXPECT_TRUE(in.AtEnd());
  return entry;
}

// Serialises through Write alone, with no version prefix, so the result can be fed straight back
// into ReadEntry.
template <class E>
std::string Bytes(const E& entry) {
  record::cByteWriter out;
  entry.Write(out);
  return out.TakeBytes();
}

// Stored character members of version 150 (before the run types, defence, body-hit
// range, auto-scroll sync and invincible effect) and of version 203.
const std::string kChara150 = "1211" "11" "2222" "11" "212" "2" "11" "2" "1" "2" "1" "2" "1111111" "11" "11" "44" "2" "4" "1" "2" "1" "4" "11" "2" "11";
const std::string kChara203 = "1211" "11" "2222" "11" "212" "2" "11" "2" "1" "1" "2" "1" "1" "2" "1111111" "11" "11" "44" "2" "1" "4" "1" "2" "4" "1" "4" "11" "2" "11";
const std::string kBlockWidths = "1211" "212" "11" "1" "2" "111" "4" "12" "1";

// Each registrar must list exactly as many numeric members as the width strings used to build
// streams. At version 513, a character registers 53 and an item 17.
TEST(EntryLayout, MemberCountsAreWhatEachVersionRegisters) {
  cEdChara chara;
  EXPECT_EQ(chara.Fields(150).Numeric().size(), kChara150.size());
  EXPECT_EQ(chara.Fields(203).Numeric().size(), kChara203.size());
  EXPECT_EQ(chara.Fields(513).Numeric().size(), 53u);
  EXPECT_EQ(cEdBlock().Fields(513).Numeric().size(), kBlockWidths.size());
  EXPECT_EQ(cEdItem().Fields(513).Numeric().size(), 17u);
}

// A version-150 character stores 34 inheritance flags and is read as 37. Old flags shift by the
// inserted ones: 21 becomes 22, 24 becomes 26, 27 becomes 30 and 33 becomes 36, while 20 stays 20.
TEST(EntryUpgrade, Chara150GainsThreeFlagsAndClearsNewMembers) {
  std::vector<int> flags(34, 0);
  for (int i : {20, 21, 23, 24, 26, 27, 33}) flags[static_cast<std::size_t>(i)] = 1;
  // Position 34 lands in m_nHP. After the members come an I32, an I16 that ends up in m_nPosX (3),
  // another I16 and an I32 that ends up in m_nExtra (-1). The flags follow, then two I32 zeros.
  cBytes b = Fields(kChara150, {{1, 0}, {34, 1234}});
  b.I32(0).I16(3).I16(4).I32(-1).Append(Flags(flags)).I32(0).I32(0);
  // These start values are all non-zero, so the zeros expected below prove that reading version
  // 150 resets members the file cannot hold.
  cEdChara start;
  start.m_nDefence = 77;
  start.m_nBodyHitRange = 2;
  start.m_bScrollSync = 1;
  start.m_nStartEffectRun = 2;
  const cEdChara e = ReadEntry(b, 150, start);
  ASSERT_EQ(e.m_bbInherit.size(), 37u);
  std::vector<int> expected(37, 0);
  for (int i : {20, 22, 24, 26, 28, 30, 36}) expected[static_cast<std::size_t>(i)] = 1;
  EXPECT_EQ(std::vector<int>(e.m_bbInherit.begin(), e.m_bbInherit.end()), expected);
  EXPECT_EQ(e.m_nHP, 1234);
  EXPECT_EQ(e.m_nDefence, 0);
  EXPECT_EQ(e.m_nBodyHitRange, 0);
  EXPECT_EQ(e.m_bScrollSync, 0);
  EXPECT_EQ(e.m_nStartEffectRun, 0);
  // No byte in the stream sets this, so a version-150 entry gets 1 for the invincible effect.
  EXPECT_EQ(e.m_nInvincibleEffect, 1);
  EXPECT_EQ(e.m_nPosX, 3);
  EXPECT_EQ(e.m_nExtra, -1);
}

TEST(EntryUpgrade, BodyHitRangeAndShotGraphicByVersion) {
  struct Case {
    int version, range, expected;
  } cases[] = {{203, 2, 3}, {203, 1, 1}, {205, 3, 4}, {206, 2, 2}};
  // Stored ranges of 2 or 3 come out one higher at versions 203 and 205, and 1 stays 1. At 206 a
  // stored 2 is kept as is.
  for (const Case& c : cases) {
    const std::string& widths = kChara203;  // 203..209 store the same members
    cBytes b = Fields(widths, {{39, c.range}});
    // The 36 stored flags are read as 37 for these versions, too.
    b.I32(0).I16(0).I16(0).I32(0).Append(Flags(std::vector<int>(36, 0))).I32(0).I32(0);
    const cEdChara e = ReadEntry<cEdChara>(b, c.version);
    EXPECT_EQ(e.m_nBodyHitRange, c.expected) << c.version << " " << c.range;
    EXPECT_EQ(e.m_bbInherit.size(), 37u);
  }
  // Field 42 (body-hit range) is position 39 of version 203's list.
  ASSERT_STREQ(cEdChara().Fields(203).Numeric()[39].m_szName, "m_nBodyHitRange");

  struct Shot {
    int version, kind, number, expected;
  } shots[] = {{200, 3, 119, 119}, {200, 3, 5, 6}, {219, 3, 5, 5}, {200, 1, 5, 5}};
  // Position 4 is the block's graphic number and position 5 its kind. Only kind 3 at version 200
  // changes it, with 5 becoming 6 and 119 left as 119. At version 219, and for kind 1, the number
  // is kept.
  for (const Shot& s : shots) {
    cBytes b = Fields(kBlockWidths, {{4, s.number}, {5, s.kind}});
    b.I32(0).I16(0).I16(0).Append(Flags(std::vector<int>(11, 0))).I32(0);
    EXPECT_EQ(ReadEntry<cEdBlock>(b, s.version).m_nGraphicNo, s.expected) << s.version << " " << s.number;
  }
}

// Fills a CP932 name, several numeric members, inheritance flag 36, a condition, and a flow with
// its own condition and a wait command. A round trip therefore covers text and nested lists.
cEdChara RichChara() {
  cEdChara c;
  c.m_strName = text::Cp932("勇者");
  c.m_nGraphicNo = 4;
  c.m_nHP = 30;
  c.m_nExtra = 7;
  c.m_nPosX = 2;
  c.m_bbInherit[36] = 1;
  c.m_listConditions.push_back(flow::cCondition::New(flow::kCondCommonVar));
  flow::cFlow flow;
  flow.m_nTrigger = 1;
  flow.m_listConditions.push_back(flow::cCondition::New(flow::kCondStageVar));
  flow::cFlowCommand command;
  command.m_nType = flow::kCmdWait;
  flow.m_listCommands.push_back(command);
  c.m_listFlows.push_back(flow);
  return c;
}

// Write, read back at version 513, write again: both byte strings must match and the entries must
// compare equal. m_nExtra must also survive, even though equality ignores it.
TEST(EntryLayout, RoundTripsAreByteIdentical) {
  const cEdChara chara = RichChara();
  const std::string first = Bytes(chara);
  cBytes stored;
  stored.Raw(first.data(), first.size());
  const cEdChara back = ReadEntry<cEdChara>(stored, 513);
  EXPECT_EQ(Bytes(back), first);
  EXPECT_TRUE(back == chara);
  EXPECT_EQ(back.m_nExtra, 7);

  // An item with one command whose set and type come from the item command mapping. This checks
  // that command lists round-trip as well.
  cEdItem item;
  item.m_nGraphicNo = 3;
  item.m_listCommands.emplace_back();
  item.m_listCommands.back().m_nSet = flow::kItemSet;
  item.m_listCommands.back().m_nType = static_cast<std::int8_t>(flow::ItemTypeOf(flow::kCmdStageClear));
  const std::string itemBytes = Bytes(item);
  cBytes storedItem;
  storedItem.Raw(itemBytes.data(), itemBytes.size());
  EXPECT_EQ(Bytes(ReadEntry<cEdItem>(storedItem, 513)), itemBytes);
}

// Changing the position and m_nExtra leaves entries equal. Changing a nested flow trigger or one
// inheritance flag makes them differ.
TEST(EntryEquality, ComparesValuesListsAndFlagsButNotThePosition) {
  cEdChara a = RichChara();
  cEdChara b = a;
  b.m_nPosX = 9;
  b.m_nPosY = 9;
  b.m_nExtra = -1;
  EXPECT_TRUE(a == b);
  b.m_listFlows[0].m_nTrigger = 2;
  EXPECT_FALSE(a == b);
  cEdBlock x, y;
  y.m_bbInherit[3] = 1;
  EXPECT_FALSE(x == y);
}

// Three corrupt streams. The first has one member more than version 513 registers. The second ends
// just after the first I32 and an I16 following the members. The third declares 1 << 30 flags.
// Each must throw cReadError, and its message must contain the source name and a byte offset.
TEST(EntryRead, CorruptBytesAreRefusedWithTheReadersMessage) {
  cBytes tooMany = Fields(kBlockWidths + "1", {});
  cBytes truncated = Fields(kBlockWidths, {});
  truncated.I32(0).I16(0);
  cBytes hugeFlags = Fields(kBlockWidths, {});
  hugeFlags.I32(0).I16(0).I16(0).I32(1 << 30);
  for (const cBytes* bytes : {&tooMany, &truncated, &hugeFlags}) {
    record::cByteReader in(bytes->Str(), "a.plt4", 513);
    cEdBlock block;
    try {
      block.Read(in);
      ADD_FAILURE() << "read accepted corrupt bytes";
    } catch (const record::cReadError& e) {
      EXPECT_NE(std::string(e.what()).find("a.plt4: byte offset"), std::string::npos) << e.what();
    }
  }
}

template <class E>
cEntryList<E> ListOf(std::initializer_list<E> entries) {
  cEntryList<E> list;
  for (const E& e : entries) list.push_back(e);
  return list;
}

// The child takes name and block type from common entry 1 because groups 0 and 6 are flagged. Its
// unflagged graphic stays 8. The parent's conditions are not copied, since their group is not
// flagged. A true result means the parent was found.
TEST(EntryInheritance, FlaggedGroupsComeFromTheParent) {
  cEdBlock parent;
  parent.m_strName = "P";
  parent.m_nGraphicNo = 5;
  parent.m_nBlockType = 2;
  parent.m_listConditions.push_back(flow::cCondition::New(1));
  const cEntryList<cEdBlock> common = ListOf({cEdBlock(), parent});

  cEdBlock child;
  child.m_nGraphicNo = 8;
  child.m_nInheritPalette = kPaletteCommon;
  child.m_nInheritData = 1;
  child.m_bbInherit[0] = 1;  // name
  child.m_bbInherit[6] = 1;  // block type
  EXPECT_TRUE(child.ApplyInheritance(&common, nullptr));
  EXPECT_EQ(child.m_strName, "P");
  EXPECT_EQ(child.m_nBlockType, 2);
  EXPECT_EQ(child.m_nGraphicNo, 8);
  EXPECT_TRUE(child.m_listConditions.empty());

  // From a stage list, only the flagged HP and flow groups are copied. The unflagged facing member
  // keeps its own value, 0.
  cEdChara hero;
  hero.m_nHP = 99;
  hero.m_bFacingRight = 1;
  hero.m_listFlows.emplace_back();
  const cEntryList<cEdChara> charas = ListOf({cEdChara(), hero});
  cEdChara placed;
  placed.m_nInheritPalette = kPaletteStage;
  placed.m_nInheritData = 1;
  placed.m_bbInherit[23] = 1;  // HP
  placed.m_bbInherit[36] = 1;  // flows
  EXPECT_TRUE(placed.ApplyInheritance(nullptr, &charas));
  EXPECT_EQ(placed.m_nHP, 99);
  EXPECT_EQ(placed.m_bFacingRight, 0);
  EXPECT_EQ(placed.m_listFlows.size(), 1u);

  // A parent index beyond the list turns the palette off and copies nothing.
  placed.m_nInheritData = 2;
  // HP is set to 1 first so the test can show that nothing is copied on the failing call.
  placed.m_nHP = 1;
  EXPECT_FALSE(placed.ApplyInheritance(nullptr, &charas));
  EXPECT_EQ(placed.m_nInheritPalette, kPaletteNone);
  EXPECT_EQ(placed.m_nHP, 1);
}

// The context gives the sizes against which references are checked. A block's type 1 and its
// summon flag are both reset to 0.
TEST(EntryNormalise, RepairsReferencesByTheSizesGiven) {
  cEntryContext context;
  context.m_database.m_nAnimeSets = 3;
  context.m_database.m_nCharaEffects = 2;
  context.m_database.m_nEffects = 2;
  context.m_database.m_nSounds = 4;
  context.m_nCharaExcBmps = 2;
  context.m_palettes.m_nStageItems = 10;
  context.m_palettes.m_nCommonItems = 3;

  cEdBlock block;
  block.m_nBlockType = 1;
  block.m_bNoBlockSummon = 1;
  block.Normalise(context);
  EXPECT_EQ(block.m_nBlockType, 0);
  EXPECT_EQ(block.m_bNoBlockSummon, 0);

  cEdChara chara;
  // The expected results show how each reference is repaired. With kGraphicExc and two exc
  // bitmaps, graphic 5 becomes 1. Anime set 7 of 3 becomes 1 and giant 0 becomes 1. Death effect 2
  // of 2 becomes 0, body-hit effect 1 is kept, and the empty flow is dropped.
  chara.m_nGraphicNo = 5;
  chara.m_nGraphicKind = kGraphicExc;
  chara.m_nAnimeSet = 7;
  chara.m_nGiant = 0;
  chara.m_nDeathEffect = 2;
  chara.m_nBodyHitEffect = 1;
  chara.m_listFlows.emplace_back();  // empty: removed
  chara.Normalise(context);
  EXPECT_EQ(chara.m_nGraphicNo, 1);
  EXPECT_EQ(chara.m_nAnimeSet, 1);
  EXPECT_EQ(chara.m_nGiant, 1);
  EXPECT_EQ(chara.m_nDeathEffect, 0);
  EXPECT_EQ(chara.m_nBodyHitEffect, 1);
  EXPECT_TRUE(chara.m_listFlows.empty());

  // There are ten stage items, so parent index 12 is cleared along with the palette. Sound 4 of 4
  // sounds becomes 0. Index 9 is in range and is kept.
  cEdItem item;
  item.m_nInheritPalette = kPaletteStage;
  item.m_nInheritData = 12;
  item.m_nSound = 4;
  item.Normalise(context);
  EXPECT_EQ(item.m_nInheritPalette, 0);
  EXPECT_EQ(item.m_nInheritData, 0);
  EXPECT_EQ(item.m_nSound, 0);
  item.m_nInheritPalette = kPaletteStage;
  item.m_nInheritData = 9;
  item.Normalise(context);
  EXPECT_EQ(item.m_nInheritData, 9);

  // With three common items, index 3 is out of range and both the palette and the index reset.
  // Stage index 9 of ten is kept.
  cEdBlock giver;
  giver.m_nItemPalette = kPaletteCommon;
  giver.m_nItemIndex = 3;
  giver.ValidateItemRef(context.m_palettes);
  EXPECT_EQ(giver.m_nItemPalette, 0);
  EXPECT_EQ(giver.m_nItemIndex, 0);
  giver.m_nItemPalette = kPaletteStage;
  giver.m_nItemIndex = 9;
  giver.ValidateItemRef(context.m_palettes);
  EXPECT_EQ(giver.m_nItemIndex, 9);
}

// Each kind's m_bbInherit has one flag per group: 11 for blocks, 37 for characters and 13 for
// items.
TEST(EntryDefaults, NewEntriesCarryTheirGroupCountsAndDefaults) {
  const cEdBlock block;
  const cEdChara chara;
  const cEdItem item;
  EXPECT_EQ(block.m_bbInherit.size(), 11u);
  EXPECT_EQ(chara.m_bbInherit.size(), 37u);
  EXPECT_EQ(item.m_bbInherit.size(), 13u);
  EXPECT_EQ(block.m_nImmuneSide, -1);
  EXPECT_EQ(chara.m_nGraphicKind, kGraphicChara);
  EXPECT_EQ(item.m_nGraphicKind, kGraphicItem);
  // Every registered member belongs to a group except the inheritance source itself.
  const record::cFieldRegistrar fields = chara.Fields(513);
  for (const auto& f : fields.Numeric()) {
    const std::string name = f.m_szName;
    if (name != "m_nInheritPalette" && name != "m_nInheritData") {
      EXPECT_GE(GroupOf(cEdChara::Groups(), name), 0) << name;
    }
  }
}

// The pages name members by text: a misspelt name would leave a control unbound. Every
// registered member is on a page once (the player number, which has one value, never
// shows), every group has one "継承→" box and one line, on the page of its controls,
// and the control a selector or a range follows is on the selector's page.
TEST(EntryForms, PagesShowEveryMemberOnceAndEveryGroupBesideItsControls) {
  // Sorts every form field on every page into one of three maps by page: an inheritance flag box,
  // an inheritance hint line, or a bound control. A second flag box or a second control for the
  // same key fails at once. Scope keys are collected to be checked after all pages are seen.
  auto check = [](const record::cFieldRecord& entry, std::span<const record::cFormPage> pages,
                  std::span<const cGroupMember> groups, int groupCount, std::vector<std::string> hidden) {
    std::map<std::string, std::size_t> pageOf;
    std::map<int, std::size_t> flagPage, hintPage;
    std::vector<std::pair<std::size_t, std::string>> scopes;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (const cFieldDesc& d : pages[p].m_fields) {
        if (const int g = InheritFlagGroup(d.m_szKey); g >= 0) {
          EXPECT_EQ(flagPage.count(g), 0u) << d.m_szKey;
          flagPage[g] = p;
        } else if (const int h = InheritHintGroup(d.m_szKey); h >= 0) {
          hintPage[h] = p;
        } else if (d.Binds()) {
          EXPECT_EQ(pageOf.count(d.m_szKey), 0u) << d.m_szKey;
          pageOf[d.m_szKey] = p;
          if (d.m_szScopeKey) scopes.emplace_back(p, d.m_szScopeKey);
        }
      }
    }
    // Checked against the version-513 registrar, numeric and string members alike. Hidden names
    // must be absent and all others must be present exactly once.
    const record::cFieldRegistrar fields = entry.Fields(513);
    std::size_t shown = 0;
    auto member = [&](const std::string& name) {
      const bool hide = std::find(hidden.begin(), hidden.end(), name) != hidden.end();
      EXPECT_EQ(pageOf.count(name), hide ? 0u : 1u) << name;
      shown += hide ? 0 : 1;
    };
    for (const auto& f : fields.Numeric()) member(f.m_szName);
    for (const auto& t : fields.Strings()) member(t.m_szName);
    EXPECT_EQ(pageOf.size(), shown);  // no key names anything else
    // Every group needs its flag box, and its hint must be on the same page.
    for (int g = 0; g < groupCount; ++g) {
      ASSERT_EQ(flagPage.count(g), 1u) << "group " << g;
      EXPECT_EQ(hintPage[g], flagPage[g]) << "group " << g;
    }
    EXPECT_EQ(flagPage.size(), static_cast<std::size_t>(groupCount));
    // Members of a group that are shown must sit on that group's flag page.
    for (const cGroupMember& m : groups) {
      if (pageOf.count(m.m_szMember)) {
        EXPECT_EQ(pageOf[m.m_szMember], flagPage[m.m_nGroup]) << m.m_szMember;
      }
    }
    for (const auto& [page, scope] : scopes) EXPECT_EQ(pageOf[scope], page) << scope;
  };
  // Only the character hides a member.
  check(cEdBlock(), BlockPages(), cEdBlock::Groups(), cEdBlock::kGroupCount, {});
  check(cEdChara(), CharaPages(), cEdChara::Groups(), cEdChara::kGroupCount, {"m_nPlayerNo"});
  check(cEdItem(), ItemPages(), cEdItem::Groups(), cEdItem::kGroupCount, {});
  EXPECT_EQ(CharaPages().size(), 4u);
  EXPECT_EQ(ItemPages().size(), 2u);
}

// The player's control value 0 and the enemy's action area 3 and group flag decide the cases. Each
// case names the member, the role of the entry and whether the control should be enabled.
TEST(EntryRules, ControlsFollowTheValuesShown) {
  cEdChara player;
  player.m_nControl = 0;
  cEdChara enemy;
  enemy.m_nActionArea = 3;
  enemy.m_bHasGroup = 1;
  struct Case {
    const cEdChara* chara;
    const char* member;
    eEntryRole role;
    bool enabled;
  } cases[] = {
      {&player, "m_nSightShape", eEntryRole::CommonPalette, true},
      {&player, "m_nSightRange", eEntryRole::CommonPalette, false},  // shape 0
      {&player, "m_nClones", eEntryRole::CommonPalette, false},
      {&enemy, "m_nSightShape", eEntryRole::CommonPalette, false},
      {&enemy, "m_listConditions", eEntryRole::CommonPalette, true},
      {&enemy, "m_bHasGroup", eEntryRole::CommonPalette, false},    // "全範囲"
      {&enemy, "m_nControl", eEntryRole::Placed, false},
      {&enemy, "m_nControl", eEntryRole::StagePalette, true},
      {&enemy, "m_nInheritData", eEntryRole::StagePalette, false},  // "継承しない"
      {&enemy, "m_nGraphicFrame", eEntryRole::StagePalette, true},  // kind "キャラ"
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldEnabled(*c.chara, c.member, c.role, 2), c.enabled) << c.member;
  // Once the HP group is inherited, its value comes from the parent, so the HP control is
  // disabled.
  enemy.m_bbInherit[23] = 1;
  EXPECT_FALSE(FieldEnabled(enemy, "m_nHP", eEntryRole::StagePalette, 2));

  // Choosing action 3 sets the action value to 200 and enables its control. Action 2 disables it.
  cEdBlock block;
  ChangeBlockAction(block, 3);
  EXPECT_EQ(block.m_nActionValue, 200);
  EXPECT_TRUE(FieldEnabled(block, "m_nActionValue", eEntryRole::CommonPalette, 2));
  ChangeBlockAction(block, 2);
  EXPECT_FALSE(FieldEnabled(block, "m_nActionValue", eEntryRole::CommonPalette, 2));
  EXPECT_FALSE(FieldEnabled(block, "m_nGraphicFrame", eEntryRole::CommonPalette, 2));  // kind "ブロック"

  // Switching the palette to none clears the inheritance flags. A stage-palette entry is offered
  // two palette choices and a default entry only one.
  enemy.m_nInheritPalette = kPaletteCommon;
  ChangeInheritPalette(enemy, kPaletteNone, 0);
  EXPECT_FALSE(enemy.Inherits(23));
  EXPECT_EQ(InheritPaletteChoices(eEntryRole::StagePalette).size(), 2u);
  EXPECT_EQ(InheritPaletteChoices(eEntryRole::Default).size(), 1u);

  // Stepping wraps within 1 to count − 1 and never lands on index 0. With 6 entries, back from 1
  // gives 5 and forward from 5 gives 1.
  EXPECT_EQ(StepEntryIndex(1, -1, 6), 5);
  EXPECT_EQ(StepEntryIndex(5, 1, 6), 1);
  EXPECT_EQ(StepEntryIndex(2, 1, 6), 3);
}

}  // namespace
}  // namespace mn::model
