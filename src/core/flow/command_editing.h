#pragma once
// Rules of the command editors that change values or ranges when a choice changes,
// as plain operations the dialogs (and tests) call.
#include <cstdint>

#include "flow/ed_shot.h"

namespace mn::flow {

struct cValueRange {
  std::int32_t m_nMin;
  std::int32_t m_nMax;
  bool m_bEnabled = true;
};

// A formation chosen after the dialog opened: its three parameters take the table's
// defaults, and "落雷"/"包囲" turn the aim option on, "爆発" turns it off.
void ChangeFormation(cEdShot& shot, int formation);
// The same for the shot move type and its three parameters.
void ChangeMoveType(cEdShot& shot, int moveType);
// Range and use of formation / move-type parameter i (0..2) for the chosen row.
cValueRange FormationParamRange(int formation, int i);
cValueRange MoveTypeParamRange(int moveType, int i);

// "グラフィックの変更": the number's range by graphic kind (exclusive bitmaps: 1 to
// the table's entry count - 1) and the range of its offset (disabled for most kinds).
cValueRange GraphicNumberRange(int kind, int exclusiveBitmaps);
cValueRange GraphicOffsetRange(int kind);
// Whether "一覧" offers a sheet to pick the number from: not for "専用bmp", whose
// bitmaps are the project's own and have no sheet of numbers.
bool GraphicHasList(int kind);

// "ステータスの操作": the range of a constant or random operand for the left status.
cValueRange StatusOperandRange(int subject, int row);

}  // namespace mn::flow
