// List lines of commands: a time part, " ◆ <name> ◆" and the type's details.
#include <cstdint>

#include "flow/command_catalogue.h"
#include "flow/command_tables.h"
#include "flow/command_types.h"
#include "flow/condition_tables.h"
#include "flow/flow_tables.h"
#include "flow/list_text.h"
#include "flow/list_text_pieces.h"

namespace mn::flow {

using namespace pieces;

namespace {

// Formats one list line. The constructor copies the move and shot data, and Line() dispatches on
// FlowType() to pick the time and detail parts.
class cCommandText {
 public:
  cCommandText(const cFlowCommand& c, const cListTextContext& context)
      : m_c(c), m_ctx(context), m_move(c.m_pMove ? *c.m_pMove : cEdMove()), m_shot(c.m_pShot ? *c.m_pShot : cEdShot()) {}

  std::string Line();

 private:
  // The time shown as a 16-bit value, "P-" in front when the command runs in parallel.
  std::string T(std::int64_t v) const {
    // Keeps only the low 16 bits as signed: 65535 shows as -1 and 40000 as -25536.
    const auto shown = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return m_c.m_bParallel == 1 ? Fmt("P-%d", shown) : Fmt("%d", shown);
  }
  // Adds the same parallel prefix to a time that is already formatted, such as an estimate.
  std::string Tf(const std::string& s) const { return m_c.m_bParallel == 1 ? "P-" + s : s; }
  // One decimal and a trailing "?" mark a computed estimate: 13.0 gives "13.0?".
  static std::string Approx(double v) { return Fmt("%0.1lf?", v); }
  std::int32_t P(int i) const { return m_c.Param(i); }

  std::string MoveTime() const;
  std::string SpeedDistance() const;
  std::string Direction() const;
  std::string PaletteEntry(long long palette, long long entry, const std::vector<std::string>& common,
                           const std::vector<std::string>& stage) const {
    return Fmt(" 「%s %s」", Digits3(entry).c_str(), Name(palette == 1 ? stage : common, entry).c_str());
  }
  std::string ShowTime() const;  // message and picture display time (P6/P7 or P8/P9)
  std::string StatusOp() const;
  std::string StatusOp2() const;
  std::string EffectTime(const std::vector<std::int32_t>& times) const {
    // A P0 outside the times table shows as time 0 instead of indexing out of range.
    const std::int64_t t = P(0) >= 0 && static_cast<std::size_t>(P(0)) < times.size() ? times[static_cast<std::size_t>(P(0))] : 0;
    return T(P(1) == 2 ? t * 2 : t);
  }
  std::string EffectDetail(const std::vector<std::string>& names) const;

  const cFlowCommand& m_c;
  const cListTextContext& m_ctx;
  const cEdMove m_move;
  const cEdShot m_shot;
};

std::string cCommandText::MoveTime() const {
  // Only set type 2 ("速度と距離を指定") has no stored time, so only that type estimates one.
  if (m_move.m_nSetType != 2) return T(m_c.m_nTime);
  // Unit 1 is already in dots, and any other unit is scaled by 16.
  const double dots = m_move.m_nUnit == 1 ? m_move.m_nDistance : m_move.m_nDistance * 16.0;
  // Example: distance 10 in unit 0 is 160 dots, and at speed 20 the time is 160 / 2.0 / 6.0 ≈
  // 13.3, shown as "13.3?". Speed 0 shows 0.0 instead of dividing by zero.
  return Tf(Approx(m_move.m_nSpeed == 0 ? 0.0 : dots / (m_move.m_nSpeed / 10.0) / 6.0));
}

std::string cCommandText::SpeedDistance() const {
  const char* dot = m_move.m_nUnit == 1 ? "dot" : "";
  // The cases follow kSetTypes3. Any other set type adds no speed or distance text.
  switch (m_move.m_nSetType) {
    case 0: return Fmt(" 時%d 速%d", m_c.m_nTime, m_move.m_nSpeed);
    case 1: return Fmt(" 時%d 距%d%s", m_c.m_nTime, m_move.m_nDistance, dot);
    case 2: return Fmt(" 速%d 距%d%s", m_move.m_nSpeed, m_move.m_nDistance, dot);
    default: return {};
  }
}

std::string cCommandText::Direction() const {
  std::string s = " " + Row(kDirections, m_move.m_nDir);
  // The angle is appended with no space: direction 3 with angle 15 gives " 右15", and -15 gives "
  // 右-15".
  if (m_move.m_nAngle != 0) s += Fmt("%d", m_move.m_nAngle);
  return s;
}

std::string cCommandText::ShowTime() const {
  // Pictures keep their display mode in P8/P9 and messages in P6/P7, matching the two editor
  // layouts.
  const bool picture = m_c.FlowType() == kCmdPicture;
  const std::int32_t mode = P(picture ? 8 : 6);
  // Mode 0 waits for a key, so the length is unknown. Modes 0 and 1 ignore the parallel flag.
  if (mode == 0) return "?";
  if (mode == 1) return Sj("P-∞");
  return T(P(picture ? 9 : 7));
}

std::string cCommandText::StatusOp() const {
  const std::string subject = Row(kSubjectsChara, P(3));
  std::string s;
  // P0 = 1 is a variable. Otherwise subject 2 shows its status without a subject name, status row
  // 0 shows the character variable P2, and any other row names subject and status. For example, P0
  // = 0, P3 = 0, P4 = 5 gives " <subject> の <status> を".
  if (P(0) == 1)
    s = " " + QuotedVar(P(1), P(2), m_ctx) + Sj("を");
  else if (P(3) == 2)
    s = Fmt(" %s を", StatusName(2, P(4)).c_str());
  else if (P(4) == 0)
    s = Fmt(" %s の 「%s」を", subject.c_str(), CharaVarName(P(2)).c_str());
  else
    s = Fmt(" %s の %s を", subject.c_str(), StatusName(P(3), P(4)).c_str());
  s += " " + Row(kStatusOperations, P(5));
  // The cases match the right-side editor: 1 is a range, 2 a status, 3 a variable, and anything
  // else the constant P7.
  switch (P(6)) {
    case 1: s += Fmt(" %d～%d", P(8), P(9)); break;
    case 2: s += StatusOperand(Row(kSubjectsChara, P(12)), P(12), P(13), P(11)); break;
    case 3: s += " " + QuotedVar(P(10), P(11), m_ctx); break;
    default: s += Fmt(" %d", P(7)); break;
  }
  if (P(14)) s += "%";
  return s;
}

std::string cCommandText::StatusOp2() const {
  // Subject 2 has its own settings table, and every other subject uses table 0.
  const int subject = P(0) == 2 ? 2 : 0;
  const auto table = SettingTable(subject);
  // A setting index outside the table is shown bracketed instead of named.
  const bool inTable = P(1) >= 0 && static_cast<std::size_t>(P(1)) < table.size();
  const std::string name = inTable ? Sj(table[static_cast<std::size_t>(P(1))].m_szName) : Bracketed(P(1));
  const bool giant = subject == 0 && P(1) == kGiantSettingRow;
  // For the giant setting row the stored value is one above the option row, so P2 = 3 shows row 2.
  const std::string option =
      inTable ? Row(table[static_cast<std::size_t>(P(1))].m_options, giant ? P(2) - 1 : P(2)) : Bracketed(P(2));
  // Subject 2 omits the "<subject> の" part.
  if (subject == 2) return Fmt(" %s を %s にする", name.c_str(), option.c_str());
  return Fmt(" %s の %s を", Row(kSubjectsChara, P(0)).c_str(), name.c_str()) + Fmt(" %s にする", option.c_str());
}

std::string cCommandText::EffectDetail(const std::vector<std::string>& names) const {
  if (P(0) == 0) return Sj(" なし");
  std::string s = " " + Name(names, P(0));
  // Execution type 0 ("通常実行") is left out of the line.
  if (P(1) != 0) s += " " + Row(kExecutionTypes, P(1));
  if (P(2)) s += Sj(" ループ実行");
  return s;
}

std::string cCommandText::Line() {
  const int type = m_c.FlowType();
  const char* name = CommandName(m_c.m_nSet, m_c.m_nType);
  // An empty name with a nonzero type shows the type number in brackets. Type 0 always uses the
  // name, even an empty one.
  const std::string namePart =
      Sj(" ◆") + " " + (*name || m_c.m_nType == 0 ? Sj(name) : Bracketed(m_c.m_nType)) + Sj(" ◆");
  // A flow change returns before the switch, with only time 0 and its name.
  if (m_c.m_nSet == kItemSet && m_c.m_nType == kItemFlowChange) return T(0) + namePart;

  std::string time;
  std::string detail;
  switch (type) {
    case kCmdWait:
    case kCmdStopMove:
      time = T(m_c.m_nTime);
      break;
    case kCmdLine:
      time = MoveTime();
      if (m_move.m_nDirMode == 1) {
        // An axis without a target shows "-": only X = 5 gives " 目標(5,-)".
        const std::string x = m_move.m_bTargetX ? std::to_string(m_move.m_nTargetX) : "-";
        const std::string y = m_move.m_bTargetY ? std::to_string(m_move.m_nTargetY) : "-";
        detail = Fmt(" 目標(%s,%s)", x.c_str(), y.c_str());
      } else {
        detail = Direction();
      }
      detail += SpeedDistance();
      break;
    case kCmdGroundTurn:
    case kCmdCharge:
    case kCmdHoming:
      time = MoveTime();
      detail = SpeedDistance();
      break;
    case kCmdAvoidOffscreen:
      time = MoveTime();
      // Unlike Line, both target coordinates are printed whether or not they are set.
      detail = m_move.m_nDirMode == 1 ? Fmt(" 目標(%d,%d)", m_move.m_nTargetX, m_move.m_nTargetY) : Direction();
      detail += SpeedDistance();
      break;
    case kCmdCircle:
      // This estimates the time from the angle span over the speed: 0～180 at speed 30 gives 180 /
      // 30 × 10 / 6 = 10.0, shown as "10.0?".
      if (m_move.m_nSetType == 1)
        time = Tf(Approx(m_move.m_nSpeed == 0 ? 0.0
                                              : (m_move.m_nDistance - m_move.m_nAngle) / static_cast<double>(m_move.m_nSpeed) *
                                                    10.0 / 6.0));
      else
        time = T(m_c.m_nTime);
      if (m_move.m_nSetType == 0) detail = Fmt(" 時%d", m_c.m_nTime);
      if (m_move.m_nSetType == 1) detail = Fmt(" 速%d", m_move.m_nSpeed);
      detail += Fmt(" 角%d～%d", m_move.m_nAngle, m_move.m_nDistance);
      break;
    case kCmdFacing:
      time = T(m_c.m_nTime);
      detail = " " + Row(kFacingChanges, P(0));
      break;
    case kCmdJump:
      // A jump's length is not known here, so only "?" is shown.
      time = Tf("?");
      if (P(0) == 0 || P(0) == 1) detail = Fmt(" 高さ%d", P(2));
      // Type 2 shows a range from P4 to P2, and types 0 and 1 show P2 alone.
      if (P(0) == 2) detail = Fmt(" 高さ%d～%d", P(4), P(2));
      break;
    case kCmdShot:
      time = T(m_c.m_nTime);
      detail = Fmt(" %s 数%d(%d)", Row(kFormationNames, m_shot.m_nFormation).c_str(), m_shot.m_nCount, m_shot.m_nCloneCount);
      detail += " " + Row(kDirections, m_shot.m_nShotDir);
      if (m_shot.m_nAngleOfs != 0) detail += Fmt("%d", m_shot.m_nAngleOfs);
      detail += Fmt(" 速%d 威%d %s", m_shot.m_nShotSpeed, m_shot.m_nPower, Row(kMoveTypeNames, m_shot.m_nShotKind).c_str());
      break;
    case kCmdSword:
      time = T(m_c.m_nTime);
      detail = Fmt(" %s 威%d", Name(m_ctx.m_swordTypeNames, m_shot.m_nShotKind).c_str(), m_shot.m_nPower);
      break;
    case kCmdSummonBlock:
      time = T(m_c.m_nTime);
      // Mode 1 deletes a block, so there is no palette entry to show.
      detail = m_shot.m_nBlockMode == 1
                   ? Sj(" ブロックを消す")
                   : PaletteEntry(m_shot.m_nPalette, m_shot.m_nEntryNo, m_ctx.m_commonBlockNames, m_ctx.m_stageBlockNames);
      break;
    case kCmdSummonChara:
      time = T(m_c.m_nTime);
      detail = PaletteEntry(m_shot.m_nPalette, m_shot.m_nEntryNo, m_ctx.m_commonCharaNames, m_ctx.m_stageCharaNames);
      break;
    case kCmdSummonItem:
      time = T(m_c.m_nTime);
      detail = PaletteEntry(m_shot.m_nPalette, m_shot.m_nEntryNo, m_ctx.m_commonItemNames, m_ctx.m_stageItemNames);
      break;
    case kCmdFlowOp:
      time = T(0);
      detail = Fmt(" %s %s", Row(kFlowOperations, P(0)).c_str(), Row(kFlowOpTargets, P(1)).c_str());
      // The ID letter is added only when the target is 2 ("IDで指定").
      if (P(1) == 2) detail += "(" + Row(kIdLetters, P(2)) + ")";
      break;
    case kCmdGameWait:
      time = T(P(0));
      break;
    case kCmdMessage:
      time = ShowTime();
      detail = " " + m_c.m_strText;
      break;
    case kCmdWarp:
      time = T(0);
      detail = " " + Row(kWarpSetTypes, m_move.m_nDirMode);
      if (m_move.m_nDirMode == 0 || m_move.m_nDirMode == 1)
        detail += Fmt(" %s 距%d", Row(kDirections, m_move.m_nDir).c_str(), m_move.m_nDistance);
      if (m_move.m_nDirMode == 2)
        detail += Fmt(" %s (%d,%d)", Row(kWarpTargetTypes, m_move.m_nTargetType).c_str(), m_move.m_nTargetX,
                      m_move.m_nTargetY);
      break;
    case kCmdTarget:
      time = T(0);
      detail = " " + Row(kTargetKinds, P(0));
      break;
    case kCmdStatusOp:
      time = T(0);
      detail = StatusOp();
      break;
    case kCmdStatusOp2:
      time = T(0);
      detail = StatusOp2();
      break;
    case kCmdGetItem:
      time = T(m_c.m_nTime);
      detail = PaletteEntry(P(0), P(1), m_ctx.m_commonItemNames, m_ctx.m_stageItemNames);
      break;
    case kCmdAnimeSet:
      time = T(0);
      detail = " " + Name(m_ctx.m_animeSetNames, P(0));
      break;
    case kCmdAnime:
      time = T(CappedSum(m_ctx.m_animeFrameTimes, P(0), 9999));
      detail = " " + Name(m_ctx.m_animeNames, P(0));
      break;
    case kCmdEffect:
      // Erasing (P0 = 0) uses a fixed "P-0 ◆" time that ignores the parallel flag. Otherwise the
      // effect's frame times are summed, capped at INT32_MAX.
      time = P(0) != 0 ? T(CappedSum(m_ctx.m_effectFrameTimes, P(0), INT32_MAX)) : Sj("P-0 ◆");
      detail = P(0) != 0 ? " " + Name(m_ctx.m_effectNames, P(0)) : Sj(" エフェクトの消去");
      break;
    case kCmdCharaEffect:
      time = EffectTime(m_ctx.m_charaEffectTimes);
      detail = EffectDetail(m_ctx.m_charaEffectNames);
      break;
    case kCmdScrEffect:
      time = EffectTime(m_ctx.m_scrEffectTimes);
      detail = EffectDetail(m_ctx.m_scrEffectNames);
      break;
    case kCmdPicture:
      time = P(0) != 0 ? ShowTime() : Sj("P-0 ◆");
      detail = P(0) != 0 ? " " + Name(m_ctx.m_pictureNames, P(0)) : Sj(" ピクチャーの消去");
      break;
    case kCmdScreenColor:
      // A flash takes P5 × P7, multiplied in 64 bits before T() cuts it to 16: 50 × 3 gives 150.
      time = P(6) ? T(static_cast<std::int64_t>(P(5)) * P(7)) : T(P(5));
      // Restoring the original colour replaces the colour and flash details.
      if (P(4)) {
        detail = Sj(" 元に戻す");
      } else {
        detail = Fmt(" R%d G%d B%d %d%%", P(0), P(1), P(2), P(3));
        if (P(6)) detail += Fmt(" 瞬間表示 × %d", P(7));
      }
      break;
    case kCmdBackground:
      time = T(0);
      detail = Fmt(" %d番 を %s", P(0), Row(kBackgroundOps, P(1)).c_str());
      break;
    case kCmdSound:
      time = T(0);
      detail = " " + Name(m_ctx.m_soundNames, P(0));
      break;
    case kCmdBgm:
      time = T(0);
      detail = " " + Name(m_ctx.m_bgmNames, P(0));
      break;
    case kCmdCode:
      time = T(0);
      detail = " " + m_c.m_strText;
      break;
    case kCmdStageClear:
    case kCmdGraphic:
      time = T(0);
      break;
    default:
      // A type outside its set: its stored time and the type number in brackets.
      time = T(m_c.m_nTime);
      break;
  }
  // The time part comes first, then " ◆ name ◆", then the details.
  return time + namePart + detail;
}

}  // namespace

std::string CommandLine(const cFlowCommand& command, const cListTextContext& context) {
  // The formatter keeps references to the command and context only for the length of this call.
  return cCommandText(command, context).Line();
}

}  // namespace mn::flow
