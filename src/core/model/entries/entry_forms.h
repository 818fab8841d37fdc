#pragma once
// The editing forms of the block, character and item entries as data (labels, ranges,
// option texts), laid out in the pages of the entry editors and read by the editors'
// form builder. Members are named as the entries register them; each inheritance group
// has its "継承→" box ("m_bbInherit[g]") beside the group's first control, followed by a
// line ("hint[g]") where the editor says whether the group is inherited. The group of a
// member comes from the entry's Groups() table.
#include <span>

#include "record/field_desc.h"

namespace mn::model {

using record::cFieldDesc;
using record::cFormPage;

inline constexpr int kEntryNameMaxBytes = 20;
// "データ数": entries a user may set in one palette list, not counting entry 0.
inline constexpr int kMaxPaletteEntries = 999;

// "ブロックデータ" (one page), "キャラデータ" (the first three pages; the flows are the
// fourth), "アイテムデータ" (the entry's page and the page of its effect commands).
std::span<const cFormPage> BlockPages();
std::span<const cFormPage> CharaPages();
std::span<const cFormPage> ItemPages();
// The pages of kind (kKindBlock ...).
std::span<const cFormPage> EntryPages(int kind);

// Texts of the inheritance sources, of the graphic kinds and of the mark display.
std::span<const char* const> InheritPaletteNames();
std::span<const char* const> GraphicKindNames();

// Range of the graphic number and of the cell ("コマ", or the character's offset
// "ズレ") for a graphic kind; cellEditable is false where the cell is not edited.
struct cGraphicRange {
  int m_nNoMin, m_nNoMax;
  int m_nCellMin, m_nCellMax;
  bool m_bCellEditable;
  bool m_bListButton;  // "一覧"
};
cGraphicRange GraphicRange(int graphicKind, bool chara, int charaExcBmpRows);

// The range and default of a block action's value X; false for actions without one.
bool BlockActionRange(int action, int& min, int& max, int& defaultValue);

// The group whose "継承→" box key is ("m_bbInherit[g]") or whose line it is ("hint[g]");
// -1 for any other key.
int InheritFlagGroup(const char* key);
int InheritHintGroup(const char* key);

}  // namespace mn::model
