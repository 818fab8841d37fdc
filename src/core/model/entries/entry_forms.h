#pragma once
// The editing forms of the block, character and item entries as data (labels, ranges,
// option texts), read by the entry editors' form builder. Members are named as the
// entries register them; the inheritance group of a member comes from the entry's
// Groups() table.
#include <span>

#include "record/field_desc.h"

namespace mn::model {

using record::cFieldDesc;

inline constexpr int kEntryNameMaxBytes = 20;
// "データ数": entries a user may set in one palette list, not counting entry 0.
inline constexpr int kMaxPaletteEntries = 999;

std::span<const cFieldDesc> BlockForm();
std::span<const cFieldDesc> CharaForm();
std::span<const cFieldDesc> ItemForm();
// What every entry of kind (kKindBlock ...) has: the name and the graphic with its kind,
// number and cell ("ズレ" of a character). The entry dialog of the palette windows and
// of the stage's parameter tool edits these.
std::span<const cFieldDesc> EntryCommonForm(int kind);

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

}  // namespace mn::model
