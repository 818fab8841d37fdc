// List lines of flows, key conditions and basic conditions.
#include "flow/condition_tables.h"
#include "flow/flow_tables.h"
#include "flow/list_text.h"
#include "flow/list_text_pieces.h"

namespace mn::flow {

using namespace pieces;

// The command count comes from the list itself, and a group or ID outside its table shows as
// "[n]". Example: 3 commands, group 1 and ID 2 give "×3 a B".
std::string FlowLine(const cFlow& flow) {
  return Fmt("×%d %s %s", static_cast<int>(flow.m_listCommands.size()), Row(kGroupLetters, flow.m_nGroup).c_str(),
             Row(kIdLetters, flow.m_nID).c_str());
}

std::string KeyConditionLine(const cKeyCondition& key) {
  // With m_bPressEndless set, the stored bounds are not shown at all.
  std::string line = key.m_bPressEndless ? Sj("1～∞ ： ") : Fmt("%d～%d ： ", key.m_nPressMin, key.m_nPressMax);
  bool any = false;
  // Stops at the shorter of the stored keys and the 19 names. Only pressed keys appear; released
  // ones are left out of the line.
  for (std::size_t i = 0; i < key.m_anKeys.size() && i < kKeyShortNames.size(); ++i) {
    if (key.m_anKeys[i] != cKeyCondition::kKeyPressed) continue;
    line += Sj(kKeyShortNames[i]) + " " + Row(kKeyJudgeMarks, key.m_nKeyJudgeType) + " ";
    any = true;
  }
  // The judge mark after the last key goes, with its blank. Every mark is one byte
  // unless it is an out-of-range "[n]", which is cut whole.
  if (any) {
    const std::string mark = Row(kKeyJudgeMarks, key.m_nKeyJudgeType);
    // Example: judge type 0 with Z and X pressed builds "1～1 ： Z + X + ", and cutting the mark and
    // the blank after it leaves "1～1 ： Z + X ".
    line.resize(line.size() - mark.size() - 1);
  }
  return line;
}

namespace {

std::string Subject(int subject, const cListTextContext& context) {
  // An unknown subject has no text and shows as "[subject]"; the context's hero flag is passed to
  // SubjectText along with it.
  const char* text = SubjectText(subject, context.m_bSubjectIsHero);
  return text ? Sj(text) : Bracketed(subject);
}

// The option a setting row shows for a stored value: "巨大化" counts its options from
// value 1, the other rows from 0.
std::string SettingOption(int subject, long long row, long long value) {
  const auto table = SettingTable(subject);
  if (row < 0 || static_cast<unsigned long long>(row) >= table.size()) return Bracketed(value);
  // Subject 2 is never shifted. Example: on the giant row a stored 1 shows option 0, and a stored
  // 0 looks up -1 and shows "[-1]".
  const bool giant = subject != 2 && row == kGiantSettingRow;
  return Row(table[static_cast<std::size_t>(row)].m_options, giant ? value - 1 : value);
}

std::string SettingName(int subject, long long row) {
  const auto table = SettingTable(subject);
  if (row < 0 || static_cast<unsigned long long>(row) >= table.size()) return Bracketed(row);
  return Sj(table[static_cast<std::size_t>(row)].m_szName);
}

std::string StatusCondition(const cCondition& c, const cListTextContext& context) {
  std::string line = Sj(" ：");
  // The left side, in order of precedence: a variable when m_nLeftKind is 1; else a system status
  // for subject 2, with no subject named; else character variable m_nVar when status row 0 is
  // chosen; else the subject's status row.
  if (c.m_nLeftKind == 1) {
    line += " " + QuotedVar(c.m_nLeftScope, c.m_nVar, context) + Sj("が");
  } else if (c.m_nSubject == 2) {
    line += Fmt(" %s が", StatusName(2, c.m_nStatus).c_str());
  } else if (c.m_nStatus == 0) {
    line += Fmt(" %s の 「%s」 が", Subject(c.m_nSubject, context).c_str(), CharaVarName(c.m_nVar).c_str());
  } else {
    line += Fmt(" %s の %s が", Subject(c.m_nSubject, context).c_str(), StatusName(c.m_nSubject, c.m_nStatus).c_str());
  }
  // The right side: kind 1 is a random range, 2 another status, 3 a variable, and any other kind
  // the constant m_nValue.
  switch (c.m_nRightKind) {
    case 1: line += Fmt(" %d～%d", c.m_nRandMin, c.m_nRandMax); break;
    case 2:
      line += StatusOperand(Subject(c.m_nRightSubject, context), c.m_nRightSubject, c.m_nRightStatus, c.m_nRightVar);
      break;
    case 3: line += " " + QuotedVar(c.m_nRightScope, c.m_nRightVar, context); break;
    default: line += Fmt(" %d", c.m_nValue); break;
  }
  if (c.m_bPercent) line += "%";
  return line + " " + Row(kComparisons, c.m_nCompare);
}

}  // namespace

std::string ConditionLine(const cCondition& c, const cListTextContext& context) {
  std::string line = Row(kConditionKinds, c.m_nKind);
  switch (c.m_nKind) {
    case kCondCommonVar:
    case kCondStageVar:
      // Stage variables take scope 1 and common ones scope 0, so the name comes from the matching
      // context list; a number past its end shows "[n]".
      return line + Fmt(" ： 「%s %s」 が %d %s", Digits3(c.m_nVar).c_str(),
                        Name(VarNames(c.m_nKind == kCondStageVar ? 1 : 0, context), c.m_nVar).c_str(), c.m_nValue,
                        Row(kComparisons, c.m_nCompare).c_str());
    case kCondCharaVar:
      return line + Fmt(" ： キャラ変数 「%s」が %d %s", CharaVarName(c.m_nVar).c_str(), c.m_nValue,
                        Row(kComparisons, c.m_nCompare).c_str());
    case kCondStatus:
      return line + StatusCondition(c, context);
    case kCondSetting:
      line += Sj(" ：");
      // For subject 2 the setting row is named without a subject; in both branches m_nStatus is
      // the row and m_nVar the stored value.
      if (c.m_nSubject == 2)
        line += Fmt(" %s が %s", SettingName(2, c.m_nStatus).c_str(), SettingOption(2, c.m_nStatus, c.m_nVar).c_str());
      else
        line += Fmt(" %s の %s が %s", Subject(c.m_nSubject, context).c_str(), SettingName(c.m_nSubject, c.m_nStatus).c_str(),
                    SettingOption(c.m_nSubject, c.m_nStatus, c.m_nVar).c_str());
      return line + " " + Row(kComparisons, c.m_nCompare);
    case kCondState:
      return line + Sj(" ：") +
             Fmt(" %s が %s", Subject(c.m_nSubject, context).c_str(), Row(kCharaStates, c.m_nStatus).c_str()) + " " +
             Row(kStateWords, c.m_nCompare);
    case kCondDistance:
      return line + Fmt(" ： %s %d %s", Row(kDistanceDirections, c.m_nDirection).c_str(), c.m_nValue,
                        Row(kInsideOutside, c.m_nCompare).c_str());
    default:
      // An unknown kind shows only its kind row, which is "[n]" when out of range.
      return line;
  }
}

}  // namespace mn::flow
