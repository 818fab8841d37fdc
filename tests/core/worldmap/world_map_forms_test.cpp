// The rules between the controls of the world map editor's dialogs, driven without a
// window as a form would ask them.
#include <gtest/gtest.h>

#include <string>

#include "text/cp932.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_forms.h"

namespace mn::worldmap {
namespace {

using record::cFieldDesc;

const cFieldDesc& Field(std::span<const cFieldDesc> fields, const char* key) {
  for (const cFieldDesc& f : fields)
    if (f.m_szKey && std::string(f.m_szKey) == key) return f;
  ADD_FAILURE() << "no field " << key;
  return fields.front();
}

TEST(WorldMapRules, PageSelectorsAndTheVariableCondition) {
  flow::cListTextContext names;
  names.m_commonVarNames = {"", text::Cp932("所持金"), "flag"};
  const cWorldMapFieldRules rules(names, 10);
  cWorldEventPage page;
  const auto fields = WorldEventPageForm();
  const record::cFormValues values(fields, page);

  const record::cFieldState variable = rules.State(Field(fields, "m_nVariable"), values);
  EXPECT_EQ(variable.m_nMin, 0);
  EXPECT_EQ(variable.m_nVarScope, 0);
  ASSERT_EQ(variable.m_options.size(), 3u);
  EXPECT_EQ(variable.m_options[0], "変数条件なし");
  EXPECT_EQ(variable.m_options[1], "001 所持金");
  // Value and comparison count only with a variable chosen.
  for (const char* key : {"m_nVariableValue", "m_nCompare"}) {
    EXPECT_FALSE(rules.State(Field(fields, key), values).m_bEnabled) << key;
    page.m_nVariable = 2;
    EXPECT_TRUE(rules.State(Field(fields, key), values).m_bEnabled) << key;
    page.m_nVariable = 0;
  }

  // One graphic per row of the event picture; a stored row past it stays choosable.
  record::cFieldState graphic = rules.State(Field(fields, "m_nGraphic"), values);
  EXPECT_EQ(graphic.m_options.size(), 10u);
  EXPECT_EQ(graphic.m_options[9], "9");
  page.m_nGraphic = 14;
  graphic = rules.State(Field(fields, "m_nGraphic"), values);
  EXPECT_EQ(graphic.m_options.size(), 15u);
  EXPECT_EQ(graphic.m_nMax, 14);
  EXPECT_EQ(rules.State(Field(fields, "m_nType"), values).m_options[1], "道");
  EXPECT_EQ(text::Cp932ToUtf8(PageLineText(12)), "ワールド番号 12");
}

TEST(WorldMapRules, TheInitialPositionStaysInsideTheSizeBeingSet) {
  const flow::cListTextContext names;
  const cWorldMapFieldRules rules(names, 0);
  cWorldMap map;
  const auto fields = WorldMapSettingsForm();
  const record::cFormValues values(fields, map);
  map.m_nWidth = 30;
  map.m_nStartX = 40;
  const record::cFieldState x = rules.State(Field(fields, "m_nStartX"), values);
  EXPECT_EQ(x.m_nMax, 29);
  EXPECT_TRUE(record::ClampToState(Field(fields, "m_nStartX"), x, values.Ref("m_nStartX")));
  EXPECT_EQ(map.m_nStartX, 29);
  map.m_nHeight = 150;
  EXPECT_EQ(rules.State(Field(fields, "m_nStartY"), values).m_nMax, 149);
  // The picture path counts only while the picture is used.
  map.m_nUseBackImage = 0;
  EXPECT_FALSE(rules.State(Field(fields, "m_strBackImage"), values).m_bEnabled);
  map.m_nUseBackImage = 1;
  EXPECT_TRUE(rules.State(Field(fields, "m_strBackImage"), values).m_bEnabled);
}

}  // namespace
}  // namespace mn::worldmap
