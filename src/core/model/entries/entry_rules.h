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
// The same for an entry of kind (kKindBlock ...); member may name a list
// ("m_listConditions"), whose buttons follow the same rule.
bool EntryFieldEnabled(int kind, const cEntryBase& entry, std::string_view member, eEntryRole role,
                       int charaExcBmpRows);
// Whether the "継承→" box of group is editable: only while a parent palette is chosen,
// and never the character's control group for a placed or a default character.
bool InheritFlagEnabled(int kind, const cEntryBase& entry, int group, eEntryRole role);

// The inheritance groups of kind: which members (lists included) each takes.
std::span<const cGroupMember> EntryGroups(int kind);
// The character's group of the control and the player number.
inline constexpr int kCharaControlGroup = 1;

// A different block action takes the new action's default value X.
void ChangeBlockAction(cEdBlock& block, int action);
// The action area "全範囲" clears (and disables) "グループあり".
void ChangeActionArea(cEdChara& chara, int area);
// "継承しない" clears every inheritance flag and the parent index. Another palette keeps
// an index its list (listSize entries, entry 0 included) holds, else names entry 1, so
// that the parent selector shows what is stored.
void ChangeInheritPalette(cEntryBase& entry, int palette, int listSize);
// The obtained item's palette, by the same rule: "なし" clears the index, a palette
// keeps an index its item list holds, else names item 1.
void ChangeItemPalette(cEdBlock& block, int palette, int listSize);
// Group of the entry of kind takes back the values it had in own (the entry as it was
// opened) when it set the group itself there: a box cleared again keeps the entry's own
// values. False when own inherited the group too.
bool RestoreOwnGroup(int kind, cEntryBase& entry, const cEntryBase& own, int group);

// "←"/"→": the next entry within 1..size-1, wrapping around.
int StepEntryIndex(int index, int delta, int size);

}  // namespace mn::model
