#pragma once
// The forms of the world map editor's dialogs as tables, and the rules between their
// controls: "ワールドマップの設定" over a copy of the map, and "イベント" over the event
// (its name) and the page chosen in its page list.
#include <span>
#include <string>

#include "flow/flow_context.h"
#include "record/field_desc.h"
#include "record/field_rules.h"

namespace mn::worldmap {

std::span<const record::cFieldDesc> WorldMapSettingsForm();
std::span<const record::cFieldDesc> WorldEventForm();
std::span<const record::cFieldDesc> WorldEventPageForm();
// The button beside the start stage that lists every use of that stage file.
inline constexpr const char* kStageUsesButton = "stageUses";

// The page list's line text: "ワールド番号 %d" (CP932, as list rows are).
std::string PageLineText(int worldNumber);

// The variable selector lists "変数条件なし" before the common variables and its value
// and comparison count only while a variable is chosen; the graphic selector lists the
// rows of the event picture; the initial position stays inside the size being set.
class cWorldMapFieldRules : public record::iFieldRules {
 public:
  // names: the variable names; eventGraphicRows: rows of "bmp\WorldEvent.bmp".
  cWorldMapFieldRules(const flow::cListTextContext& names, int eventGraphicRows)
      : m_names(names), m_nEventGraphicRows(eventGraphicRows) {}
  record::cFieldState State(const record::cFieldDesc& field, const record::cFormValues& values) const override;

 private:
  const flow::cListTextContext& m_names;
  int m_nEventGraphicRows;
};

}  // namespace mn::worldmap
