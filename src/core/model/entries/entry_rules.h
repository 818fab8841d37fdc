#pragma once
// The entry editors' rules between controls, as plain functions the editor (and tests)
// call: which inheritance sources a role offers, which members are editable for the
// values shown, what a changed choice does to other members, and how "←"/"→" step.
#include <span>
#include <string_view>

#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"

namespace mn::model {

// Who is being edited: an object placed on the stage map, a stage palette entry, a
// common palette entry, or a default entry of the project options.
enum class eEntryRole { Placed, StagePalette, CommonPalette, Default };

// The "継承パレット" values the role offers, in order.
std::span<const int> InheritPaletteChoices(eEntryRole role);

// Whether the control of member is editable for the entry's current values: a member of
// an inherited group never is; then the rules between controls of each kind.
bool FieldEnabled(const cEdBlock& block, std::string_view member, eEntryRole role, int charaExcBmpRows);
bool FieldEnabled(const cEdChara& chara, std::string_view member, eEntryRole role, int charaExcBmpRows);
bool FieldEnabled(const cEdItem& item, std::string_view member, eEntryRole role, int charaExcBmpRows);

// A different block action takes the new action's default value X.
void ChangeBlockAction(cEdBlock& block, int action);
// The action area "全範囲" clears (and disables) "グループあり".
void ChangeActionArea(cEdChara& chara, int area);
// "継承しない" clears every inheritance flag and the parent index.
void ChangeInheritPalette(cEntryBase& entry, int palette);

// "←"/"→": the next entry within 1..size-1, wrapping around.
int StepEntryIndex(int index, int delta, int size);

}  // namespace mn::model
