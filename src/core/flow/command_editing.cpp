/*
 * Implements the editors' choice-driven rules over the formation, move-type and status tables. A
 * row is looked up by index, and an index outside its table counts as no row. Formation and
 * move-type ranges then come back disabled and their parameters reset to 0.
 */
#include "flow/command_editing.h"

#include "flow/command_tables.h"
#include "flow/condition_tables.h"

namespace mn::flow {
namespace {

const cFormationDesc* RowOf(std::span<const cFormationDesc> table, int row) {
  return row >= 0 && static_cast<std::size_t>(row) < table.size() ? &table[static_cast<std::size_t>(row)] : nullptr;
}

cValueRange ParamRange(std::span<const cFormationDesc> table, int row, int i) {
  const cFormationDesc* desc = RowOf(table, row);
  if (!desc || i < 0 || i > 2) return {0, 0, false};
  const cParamDesc& p = desc->m_aParams[i];
  // A parameter is enabled only when its label has a first character. Otherwise its min and max
  // still come from the table.
  return {p.m_nMin, p.m_nMax, *p.m_szLabel != '\0'};
}

void SetDefaults(std::span<const cFormationDesc> table, int row, std::int16_t (&params)[3]) {
  const cFormationDesc* desc = RowOf(table, row);
  for (int i = 0; i < 3; ++i) params[i] = desc ? desc->m_aParams[i].m_nDefault : 0;
}

}  // namespace

void ChangeFormation(cEdShot& shot, int formation) {
  shot.m_nFormation = static_cast<std::int8_t>(formation);
  SetDefaults(kFormations, formation, shot.m_anFormParam);
  // Only formations 3, 4 and 5 touch the aim flag, the same values ShotForces forces; any other
  // formation keeps the user's choice.
  if (formation == 3 || formation == 5) shot.m_bAimTarget = 1;
  if (formation == 4) shot.m_bAimTarget = 0;
}

void ChangeMoveType(cEdShot& shot, int moveType) {
  shot.m_nShotKind = static_cast<std::int8_t>(moveType);
  SetDefaults(kMoveTypes, moveType, shot.m_anMoveParam);
}

cValueRange FormationParamRange(int formation, int i) { return ParamRange(kFormations, formation, i); }
cValueRange MoveTypeParamRange(int moveType, int i) { return ParamRange(kMoveTypes, moveType, i); }

cValueRange GraphicNumberRange(int kind, int exclusiveBitmaps) {
  // Kind 4 draws from the project's own bitmaps. With 5 entries the range is 1 to 4, and with 1
  // entry or none the field is disabled.
  if (kind == 4) return {1, exclusiveBitmaps - 1, exclusiveBitmaps > 1};
  return {1, 119, true};
}

cValueRange GraphicOffsetRange(int kind) {
  if (kind == 1) return {-19, 19, true};
  if (kind == 4) return {-239, 239, true};
  return {0, 0, false};
}

bool GraphicHasList(int kind) { return kind != 4; }

cValueRange StatusOperandRange(int subject, int row) {
  const auto table = StatusTable(subject);
  // A row outside the status table gets the full ±999999 range, still enabled.
  if (row < 0 || static_cast<std::size_t>(row) >= table.size()) return {-999999, 999999, true};
  const cStatusDesc& d = table[static_cast<std::size_t>(row)];
  return {d.m_nOperandMin, d.m_nOperandMax, true};
}

}  // namespace mn::flow
