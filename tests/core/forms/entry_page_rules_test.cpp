// The entry editors' rules driven as a page would drive them: inheritance boxes by role
// and source, a set box taking the parent's values and a cleared one the entry's own,
// the lines beside the boxes, the block action's X and the character's control and
// group rules.
#include <gtest/gtest.h>

#include <string>

#include "model/entries/entry_field_rules.h"
#include "model/entries/entry_forms.h"
#include "model/palette/palette.h"
#include "text/cp932.h"

namespace mn {
namespace {

using model::eEntryRole;
using record::cFieldDesc;
using record::cFieldState;
using record::cFormValues;

// An entry of kind E shown on one of its pages, with a common palette to inherit from.
template <class E>
struct cEntryPage {
  model::cCommonPalette m_common;
  // Declared before m_rules, so it is already built when the rules take it; the constructor sizes
  // its selector name lists.
  flow::cListTextContext m_names;
  E m_entry;
  // The entry's own values as the editor opened it. Inherit copies m_entry here, and clearing a
  // box restores the field from it.
  E m_own;
  model::cEntryFieldRules m_rules;
  // Holds the chosen page's fields only, so Field and State find just that page's keys.
  std::span<const cFieldDesc> m_fields;

  // Members are built in declaration order, so m_common and m_names exist before m_rules takes
  // them; reordering the fields would hand the rules unbuilt objects.
  explicit cEntryPage(eEntryRole role, int page = 0)
      : m_rules(E::kKind, role, m_names, 4, model::ParentsOf(m_common, nullptr)),
        m_fields(model::EntryPages(E::kKind)[static_cast<std::size_t>(page)].m_fields) {
    // Three common entries, so Parent accepts indices 0 to 2.
    m_common.List<E>().resize(3);
    // The selectors list the common palette's three entries of each kind.
    for (auto* names : {&m_names.m_commonBlockNames, &m_names.m_commonCharaNames, &m_names.m_commonItemNames})
      names->resize(3);
    // The rules keep this address, so later writes to m_own by Inherit and the tests reach them
    // without another call.
    m_rules.SetOwnValues(&m_own);
  }
  // Points the entry at common entry index with no group flagged, as the editor opened it.
  void Inherit(int index) {
    m_entry.m_nInheritPalette = model::kPaletteCommon;
    m_entry.m_nInheritData = static_cast<std::int16_t>(index);
    // Taken after the caller has set the entry's fields, so values written before Inherit count as
    // its own. A flag meant as set when the editor opened goes on both m_own and m_entry.
    m_own = m_entry;
  }
  // No bounds check here: index must be below the three entries the constructor made.
  E& Parent(int index) { return m_common.List<E>()[static_cast<std::size_t>(index)]; }
  // A fresh view on each call, so it always binds the current m_entry.
  cFormValues Values() { return cFormValues(m_fields, m_entry); }
  // A linear search by key that skips fields without one. A miss is a non-fatal failure and
  // returns the first field, so the test goes on.
  const cFieldDesc& Field(const std::string& key) {
    for (const cFieldDesc& f : m_fields)
      if (f.m_szKey && key == f.m_szKey) return f;
    ADD_FAILURE() << "no field " << key;
    return m_fields.front();
  }
  // The user sets key to value; the rules follow.
  void Set(const std::string& key, std::int64_t value) {
    const record::cFieldRef ref = Values().Ref(key.c_str());
    // An ASSERT in a void function returns only from Set, and the rules are not called.
    ASSERT_TRUE(ref.IsNumber()) << key;
    // Read before the write so Changed can compare old and new: setting the same action twice
    // keeps a typed X, while a new action brings its default.
    const std::int64_t previous = ref.Int();
    ref.SetInt(value);
    m_rules.Changed(Field(key), previous, Values());
  }
  cFieldState State(const std::string& key) { return m_rules.State(Field(key), Values()); }
  model::cGroupHint Hint(int group) { return m_rules.Hint(group, Values()); }
};

// For group 3 this gives "m_bbInherit[3]", the key of that group's inherit box.
std::string Flag(int group) { return "m_bbInherit[" + std::to_string(group) + "]"; }

TEST(EntryPageRules, NotInheritingClearsAndDisablesEveryBoxAndAPaletteNamesAnEntry) {
  cEntryPage<model::cEdChara> page(eEntryRole::StagePalette);
  page.Inherit(2);
  // Flags 3 and 34 are set so the switch to no palette has boxes to clear.
  page.m_entry.m_bbInherit[3] = 1;
  page.m_entry.m_bbInherit[34] = 1;
  EXPECT_TRUE(page.State(Flag(3)).m_bEnabled);
  page.Set("m_nInheritPalette", model::kPaletteNone);
  EXPECT_FALSE(page.m_entry.AnyInherited());
  EXPECT_EQ(page.m_entry.m_nInheritData, 0);
  // Each chara page is checked with its own fields, since m_fields holds only page 0.
  for (const model::cFormPage& each : model::CharaPages()) {
    for (const cFieldDesc& field : each.m_fields) {
      // A negative group means the field is not an inherit box.
      if (model::InheritFlagGroup(field.m_szKey) < 0) continue;
      EXPECT_FALSE(page.m_rules.State(field, cFormValues(each.m_fields, page.m_entry)).m_bEnabled) << field.m_szKey;
    }
  }
  // Choosing the common palette again names its first entry, so the selector shows it.
  page.Set("m_nInheritPalette", model::kPaletteCommon);
  // Choosing the palette again sets the index to 1, not the 2 chosen before.
  EXPECT_EQ(page.m_entry.m_nInheritData, 1);
  EXPECT_TRUE(page.State(Flag(3)).m_bEnabled);
}

TEST(EntryPageRules, BoxesFollowTheRoleAndTheControlGroupStaysWithThePlacedCharacter) {
  const struct {
    eEntryRole m_eRole;
    int m_nPalette;
    int m_nGroup;
    bool m_bEnabled;
  } cases[] = {
      {eEntryRole::StagePalette, model::kPaletteCommon, 1, true},
      {eEntryRole::StagePalette, model::kPaletteCommon, 23, true},
      {eEntryRole::Placed, model::kPaletteCommon, 23, true},
      {eEntryRole::Placed, model::kPaletteStage, 1, false},  // control and its box
      {eEntryRole::Placed, model::kPaletteNone, 23, false},
      {eEntryRole::CommonPalette, model::kPaletteNone, 23, false},
      {eEntryRole::Default, model::kPaletteNone, 0, false},
  };
  for (const auto& c : cases) {
    // Group 23's box is on page 2; the other groups used here are on page 0.
    const int page = c.m_nGroup == 23 ? 2 : 0;
    cEntryPage<model::cEdChara> form(c.m_eRole, page);
    form.m_entry.m_nInheritPalette = static_cast<std::int8_t>(c.m_nPalette);
    form.m_entry.m_nInheritData = 1;
    EXPECT_EQ(form.State(Flag(c.m_nGroup)).m_bEnabled, c.m_bEnabled)
        << static_cast<int>(c.m_eRole) << " group " << c.m_nGroup;
  }
  cEntryPage<model::cEdChara> placed(eEntryRole::Placed);
  EXPECT_FALSE(placed.State("m_nControl").m_bEnabled);
  cEntryPage<model::cEdChara> fallback(eEntryRole::Default);
  EXPECT_FALSE(fallback.State("m_nControl").m_bEnabled);
  // With the Default role, the palette selector offers the single "継承しない" option.
  EXPECT_EQ(fallback.State("m_nInheritPalette").m_options, std::vector<std::string>{"継承しない"});
}

TEST(EntryPageRules, ASetBoxShowsTheParentAndAClearedOneTheEntrysOwnValues) {
  cEntryPage<model::cEdChara> page(eEntryRole::StagePalette, 2);
  page.Parent(2).m_nHP = 500;
  page.Parent(2).m_nScore = 70;
  page.m_entry.m_nHP = 10;
  page.m_entry.m_nScore = 3;
  // Inherit copies HP 10 and score 3 into m_own before flag 34 is set there.
  page.Inherit(2);
  page.m_own.m_bbInherit[34] = 1;  // the score came from the parent when the editor opened
  page.m_entry.m_bbInherit[34] = 1;

  // With box 23 still clear, the line shows the parent's HP of 500, and its source is Own.
  EXPECT_EQ(page.Hint(23).m_strText, "親: 500");
  EXPECT_EQ(page.Hint(23).m_eSource, model::cGroupHint::eSource::Own);
  // Setting the box copies the parent's 500 and disables the field. The score, whose box 34 is
  // set, also takes 70.
  page.Set(Flag(23), 1);
  EXPECT_EQ(page.m_entry.m_nHP, 500);
  EXPECT_FALSE(page.State("m_nHP").m_bEnabled);
  EXPECT_EQ(page.Hint(23).m_strText, "継承中");
  EXPECT_EQ(page.m_entry.m_nScore, 70);  // every set box follows after any change

  page.Set(Flag(23), 0);
  EXPECT_EQ(page.m_entry.m_nHP, 10);  // back to its own
  EXPECT_TRUE(page.State("m_nHP").m_bEnabled);
  // m_own holds score 3 but also has flag 34 set, so the rules treat the entry as having no value
  // of its own and keep 70.
  page.Set(Flag(34), 0);
  EXPECT_EQ(page.m_entry.m_nScore, 70);  // it had none of its own: the parent's stays
  // Editing a field whose box is clear changes only that field; the score stays the parent's.
  page.Set("m_nHP", 20);
  EXPECT_EQ(page.m_entry.m_nHP, 20);
  EXPECT_EQ(page.Hint(34).m_strText, "親: 70");

  // A Placed character on page 3 that inherits from common entry 1, which has two flows.
  cEntryPage<model::cEdChara> flows(eEntryRole::Placed, 3);
  flows.Parent(1).m_listFlows.resize(2);
  flows.Inherit(1);
  flows.Set(Flag(36), 1);
  EXPECT_EQ(flows.m_entry.m_listFlows.size(), 2u);
  EXPECT_EQ(flows.Hint(36).m_strText, "継承中");
  flows.Set(Flag(36), 0);
  // m_own was copied with no flows, so clearing the box empties the list.
  EXPECT_TRUE(flows.m_entry.m_listFlows.empty());
}

TEST(EntryPageRules, LinesShowTheParentsValuesAsItsControlsWould) {
  cEntryPage<model::cEdBlock> page(eEntryRole::Placed);
  // Before Inherit the block names no parent, so the line is empty and its source is None.
  EXPECT_EQ(page.Hint(8).m_eSource, model::cGroupHint::eSource::None);  // no parent, no line
  EXPECT_EQ(page.Hint(8).m_strText, "");
  model::cEdBlock& parent = page.Parent(1);
  parent.m_strName = text::Cp932("岩");
  parent.m_nAction = 3;
  parent.m_nActionValue = 150;
  parent.m_nImmuneSide = -1;
  parent.m_bLatch = 1;
  parent.m_listConditions.resize(2);
  page.Inherit(1);
  const struct {
    int m_nGroup;
    const char* m_szText;
  } cases[] = {
      {0, "親: 岩"},
      {8, "親: 移動速度変更 X=％ / 150"},
      {7, "親: なし"},
      {1, "親: 全ての条件が真なら成立 / ON / 2件"},
      {3, "親: OFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(page.Hint(c.m_nGroup).m_strText, c.m_szText) << c.m_nGroup;
}

TEST(EntryPageRules, BlockActionGivesXItsRangeAndDefault) {
  const struct {
    int m_nAction;
    bool m_bEnabled;
    int m_nMin, m_nMax, m_nValue;
  } cases[] = {
      {1, true, 1, 20, 7}, {2, false, 0, 0, 0}, {3, true, 0, 500, 200},
      {4, true, 1, 200, 30}, {5, true, 1, 200, 30}, {0, false, 0, 0, 0},
  };
  // One page serves all rows, so each Set sees the previous row's action as the old value, and the
  // new action's default replaces X.
  cEntryPage<model::cEdBlock> page(eEntryRole::CommonPalette);
  for (const auto& c : cases) {
    page.Set("m_nAction", c.m_nAction);
    const cFieldState x = page.State("m_nActionValue");
    EXPECT_EQ(x.m_bEnabled, c.m_bEnabled) << c.m_nAction;
    // Actions 2 and 0 disable X and set it to 0; each other action gives its own default.
    EXPECT_EQ(page.m_entry.m_nActionValue, c.m_nValue) << c.m_nAction;
    if (c.m_bEnabled) {
      EXPECT_EQ(x.m_nMin, c.m_nMin);
      EXPECT_EQ(x.m_nMax, c.m_nMax);
    }
  }
  // The same action again keeps a value the user typed.
  page.Set("m_nAction", 1);
  // Written straight into the entry rather than through Set, so no rule runs.
  page.m_entry.m_nActionValue = 12;
  page.Set("m_nAction", 1);
  EXPECT_EQ(page.m_entry.m_nActionValue, 12);
}

TEST(EntryPageRules, TheObtainedItemsPaletteFillsItsSelectorOrClearsIt) {
  cEntryPage<model::cEdBlock> page(eEntryRole::CommonPalette);
  EXPECT_FALSE(page.State("m_nItemIndex").m_bEnabled);
  // Choosing the common palette names its entry 1; of its three entries, two are offered.
  page.Set("m_nItemPalette", model::kPaletteCommon);
  EXPECT_EQ(page.m_entry.m_nItemIndex, 1);
  const cFieldState items = page.State("m_nItemIndex");
  EXPECT_TRUE(items.m_bEnabled);
  EXPECT_EQ(items.m_options.size(), 2u);  // entries 1 and 2
  page.m_entry.m_nItemIndex = 2;
  // Index 2 is reset to 0 because this palette has no entry to name.
  page.Set("m_nItemPalette", model::kPaletteStage);  // an empty stage palette: nothing to name
  EXPECT_EQ(page.m_entry.m_nItemIndex, 0);
  page.Set("m_nItemPalette", model::kPaletteNone);
  EXPECT_EQ(page.m_entry.m_nItemIndex, 0);
  EXPECT_FALSE(page.State("m_nItemIndex").m_bEnabled);
}

TEST(EntryPageRules, CharacterControlAndGroupDecideWhatIsEditable) {
  const struct {
    int m_nControl;
    int m_nArea;
    int m_nHasGroup;
    int m_nSight;
    const char* m_szKey;
    bool m_bEnabled;
  } cases[] = {
      {1, 0, 0, 0, "m_nJudgeType", true},  {0, 0, 0, 0, "m_nJudgeType", false},
      {0, 0, 0, 0, "m_bLatch", false},     {0, 0, 0, 0, "m_nScore", false},
      {0, 0, 0, 0, "m_bCarryItems", false}, {0, 0, 0, 0, "m_nActionArea", false},
      {0, 0, 0, 0, "m_nSightShape", true}, {1, 0, 0, 0, "m_nSightShape", false},
      {0, 0, 0, 0, "m_nSightRange", false}, {0, 0, 0, 2, "m_nSightRange", true},
      {1, 0, 1, 0, "m_nGroupNo", true},    {1, 0, 0, 0, "m_nGroupNo", false},
      {1, 3, 0, 0, "m_bHasGroup", false},  {1, 2, 0, 0, "m_bHasGroup", true},
      {1, 0, 0, 0, "m_bActsAsBlock", true}, {0, 0, 0, 0, "m_bActsAsBlock", false},
  };
  for (const auto& c : cases) {
    // A fresh page per row, so no earlier case leaves values behind.
    cEntryPage<model::cEdChara> page(eEntryRole::StagePalette, 2);
    model::cEdChara& chara = page.m_entry;
    chara.m_nControl = static_cast<std::int8_t>(c.m_nControl);
    chara.m_nActionArea = static_cast<std::int8_t>(c.m_nArea);
    chara.m_bHasGroup = static_cast<std::int8_t>(c.m_nHasGroup);
    chara.m_nSightShape = static_cast<std::int8_t>(c.m_nSight);
    // Sight fields live on page 1, so a second form on that page gets a copy of the same
    // character.
    cEntryPage<model::cEdChara> move(eEntryRole::StagePalette, 1);
    move.m_entry = chara;
    // rfind at position 0 is a prefix test for keys starting with "m_nSight".
    const bool onMove = std::string(c.m_szKey).rfind("m_nSight", 0) == 0;
    EXPECT_EQ((onMove ? move.State(c.m_szKey) : page.State(c.m_szKey)).m_bEnabled, c.m_bEnabled)
        << c.m_szKey << " control " << c.m_nControl;
  }
  cEntryPage<model::cEdChara> page(eEntryRole::StagePalette, 2);
  page.m_entry.m_bHasGroup = 1;
  // Action area 3 clears the group flag through Changed.
  page.Set("m_nActionArea", 3);  // "全範囲" clears "グループあり"
  EXPECT_EQ(page.m_entry.m_bHasGroup, 0);
}

}  // namespace
}  // namespace mn
