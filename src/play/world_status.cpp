// Conditions, status values, settings and variables: what the conditions test and the
// status commands and the code change.
#include <algorithm>
#include <cstdlib>

#include "flow/condition_tables.h"
#include "play/world.h"

namespace mn::play {
namespace {

// Operator codes 0 to 5 are ==, !=, >=, <=, > and <; any other code is false. The 64-bit operands
// hold percentage products without overflow.
bool Compare(std::int64_t a, int op, std::int64_t b) {
  switch (op) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a >= b;
    case 3: return a <= b;
    case 4: return a > b;
    case 5: return a < b;
    default: return false;
  }
}

// Returns the bounds-checked row of the status table for `subject` (0 characters, 2 system, as
// called here), or null when out of range.
const flow::cStatusDesc* StatusRow(int subject, int row) {
  const auto table = flow::StatusTable(subject);
  return row >= 0 && static_cast<std::size_t>(row) < table.size() ? &table[static_cast<std::size_t>(row)] : nullptr;
}

}  // namespace

// Scope 0 is the common variables in the game state; any other scope is the stage's. Numbers run
// from 1 to kVariableCount − 1, so element 0 is never used; anything else gives null.
std::int32_t* cWorld::Variable(int scope, int number) {
  if (number < 1 || number >= kVariableCount) return nullptr;
  return scope == 0 ? &m_pGame->m_anCommon[static_cast<std::size_t>(number)]
                    : &m_anStage[static_cast<std::size_t>(number)];
}

// The stored id is kept; while it is out of range or not present, -1 is returned each time.
int cWorld::TargetOf(const cPlayChara& chara) const {
  // A target that left or was defeated is none from then on.
  if (chara.m_nTarget >= 0 && static_cast<std::size_t>(chara.m_nTarget) < m_charas.size() &&
      m_charas[static_cast<std::size_t>(chara.m_nTarget)].Present())
    return chara.m_nTarget;
  return -1;
}

// 0 is the user and 1 the user's target. Any other value, such as the system, is null, and callers
// handle it themselves.
cPlayChara* cWorld::Subject(const cPlayChara* user, int subject) {
  if (!user) return nullptr;
  if (subject == 0) return const_cast<cPlayChara*>(user);
  if (subject == 1) return Chara(TargetOf(*user));
  return nullptr;
}

bool cWorld::Invulnerable(const cPlayChara& chara) const {
  return chara.Invincible() != 0 || chara.m_nInvincibleFrames > 0 || !chara.m_sameInvincible.empty();
}

// kStatusVar reads variables 1..8, and other rows run from 1 below kCharaStatusCount. Anything
// else reads 0.
std::int32_t cWorld::CharaStatus(const cPlayChara& chara, int row, int var) const {
  if (row == kStatusVar) return var >= 1 && var <= 8 ? chara.m_anVars[static_cast<std::size_t>(var - 1)] : 0;
  return row > 0 && row < kCharaStatusCount ? chara.m_anStatus[static_cast<std::size_t>(row)] : 0;
}

// Clamps the value to the row's table range. HP and SP are held to their maxima, and lowering a
// maximum pulls the current value down: MaxHP 50 with HP 80 leaves HP 50.
void cWorld::SetCharaStatus(cPlayChara& chara, int row, int var, std::int64_t value) {
  const flow::cStatusDesc* desc = StatusRow(0, row);
  if (!desc) return;
  value = std::clamp<std::int64_t>(value, desc->m_nValueMin, desc->m_nValueMax);
  if (row == kStatusVar) {
    if (var >= 1 && var <= 8) chara.m_anVars[static_cast<std::size_t>(var - 1)] = static_cast<std::int32_t>(value);
    return;
  }
  auto& s = chara.m_anStatus;
  if (row == kStatusHP) value = std::min<std::int64_t>(value, s[kStatusMaxHP]);
  if (row == kStatusSP) value = std::min<std::int64_t>(value, s[kStatusMaxSP]);
  s[static_cast<std::size_t>(row)] = static_cast<std::int32_t>(value);
  if (row == kStatusMaxHP) s[kStatusHP] = std::min(s[kStatusHP], s[kStatusMaxHP]);
  if (row == kStatusMaxSP) s[kStatusSP] = std::min(s[kStatusSP], s[kStatusMaxSP]);
  // HP 0 defeats the character in the defeat phase; not a hit, so no damage.
  if (s[kStatusHP] <= 0 && chara.m_nDefeatCause == kCauseNone) chara.m_nDefeatCause = kCauseCommand;
}

std::int32_t cWorld::SystemStatus(int row) const {
  switch (row) {
    case 0: return m_nTimeLeft;
    case 1: return m_nScrollSpeedX;
    case 2: return m_nScrollSpeedY;
    case 3: return m_pGame->m_nScore;
    case 4: return m_pGame->m_nLives;
    default: return 0;
  }
}

// The value is clamped to the system table row. Score goes through AddScore as a difference, so it
// keeps the 0..999999 bound.
void cWorld::SetSystemStatus(int row, std::int64_t value) {
  const flow::cStatusDesc* desc = StatusRow(2, row);
  if (!desc) return;
  const int v = static_cast<int>(std::clamp<std::int64_t>(value, desc->m_nValueMin, desc->m_nValueMax));
  switch (row) {
    case 0:
      if (m_stage.m_bTimeLimit != 0) m_nTimeLeft = v;  // without a limit the time stays 0
      break;
    case 1: m_nScrollSpeedX = v; break;
    case 2: m_nScrollSpeedY = v; break;
    case 3: AddScore(static_cast<std::int64_t>(v) - m_pGame->m_nScore); break;
    case 4: m_pGame->m_nLives = v; break;
    default: break;
  }
}

std::int32_t cWorld::CharaSetting(const cPlayChara& chara, int row) const {
  return row >= 0 && row < kCharaSettingCount ? chara.m_anSetting[static_cast<std::size_t>(row)] : 0;
}

// The row must be in both the table and the array, and the value is clamped to the row. The vanish
// row makes a non-hero leave, does nothing to the hero, and stores nothing.
void cWorld::SetCharaSetting(cPlayChara& chara, int row, int value) {
  const auto table = flow::kCharaSettings;
  if (row < 0 || static_cast<std::size_t>(row) >= table.size() || row >= kCharaSettingCount) return;
  const flow::cSettingDesc& desc = table[static_cast<std::size_t>(row)];
  value = std::clamp(value, desc.m_nLowest, desc.m_nHighest);
  if (row == kSettingVanish) {
    if (!chara.m_bHero) Leave(chara.m_nId);
    return;
  }
  // Flying is the hero's to change only.
  if (row == kSettingFlying && !chara.m_bHero) return;
  if (row == kSettingGiant) {
    // It grows or shrinks about its feet: the middle of its cells' floor stays.
    const tSub old = chara.Giant();
    // From 1 to 2, for example, x moves by −kCellSub/2 and y by −kCellSub.
    chara.m_nX += (old - value) * kCellSub / 2;
    chara.m_nY += (old - value) * kCellSub;
  }
  chara.m_anSetting[static_cast<std::size_t>(row)] = value;
}

std::int32_t cWorld::SystemSetting(int row) const { return row == 0 ? m_nScrollTypeX : row == 1 ? m_nScrollTypeY : 0; }

// Values are clamped to 0..1, and rows other than 0 and 1 are ignored.
void cWorld::SetSystemSetting(int row, int value) {
  value = std::clamp(value, 0, 1);
  if (row == 0) m_nScrollTypeX = value;
  if (row == 1) m_nScrollTypeY = value;
}

// For a character's HP or SP the maximum is its own max status. Otherwise it is the table row's
// maximum, or 0 for an unknown row.
std::int64_t cWorld::StatusMax(const cPlayChara* chara, int subject, int row) const {
  if (subject != 2 && chara && row == kStatusHP) return chara->m_anStatus[kStatusMaxHP];
  if (subject != 2 && chara && row == kStatusSP) return chara->m_anStatus[kStatusMaxSP];
  const flow::cStatusDesc* desc = StatusRow(subject == 2 ? 2 : 0, row);
  return desc ? desc->m_nValueMax : 0;
}

void cWorld::AddScore(std::int64_t points) {
  cGameState& game = *m_pGame;
  // The sum is clamped in 64 bits before narrowing, so large points cannot wrap.
  game.m_nScore = static_cast<std::int32_t>(std::clamp<std::int64_t>(game.m_nScore + points, 0, 999999));
}

// Type 1 needs any condition to hold; every other type needs all of them. Evaluation stops at the
// deciding condition, so later random draws are skipped. With latch set, a true result is
// remembered in `latched`, and from then on nothing is evaluated.
bool cWorld::ConditionsHold(const record::cCheckedVector<flow::cCondition>& list, int judgeType, bool latch,
                            bool& latched, const cPlayChara* subject) {
  if (list.empty()) return true;
  if (latch && latched) return true;
  bool result = judgeType != 1;
  for (const flow::cCondition& c : list) {
    const bool holds = ConditionHolds(c, subject);
    if (judgeType == 1 && holds) {
      result = true;
      break;
    }
    if (judgeType != 1 && !holds) {
      result = false;
      break;
    }
  }
  if (result && latch) latched = true;
  return result;
}

bool cWorld::ConditionHolds(const flow::cCondition& c, const cPlayChara* self) {
  // A side's value: a status of the subject, the target or the system, or a variable.
  auto status = [&](int who, int row, int var, std::int64_t& value) {
    // Subject 2 reads the system status; 0 and 1 read the user or its target.
    if (who == 2) {
      if (!StatusRow(2, row)) return false;
      value = SystemStatus(row);
      return true;
    }
    cPlayChara* chara = Subject(self, who);
    if (!chara || !StatusRow(0, row)) return false;
    value = CharaStatus(*chara, row, var);
    return true;
  };
  auto variable = [&](int scope, int number, std::int64_t& value) {
    const std::int32_t* v = Variable(scope, number);
    if (!v) return false;
    value = *v;
    return true;
  };
  switch (c.m_nKind) {
    case flow::kCondCommonVar:
    case flow::kCondStageVar: {
      std::int64_t v = 0;
      return variable(c.m_nKind == flow::kCondCommonVar ? 0 : 1, c.m_nVar, v) && Compare(v, c.m_nCompare, c.m_nValue);
    }
    case flow::kCondCharaVar:
      return self && c.m_nVar >= 1 && c.m_nVar <= 8 &&
             Compare(self->m_anVars[static_cast<std::size_t>(c.m_nVar - 1)], c.m_nCompare, c.m_nValue);
    // The left side is a status or a variable. The right side is a constant, a random draw, a
    // status or a variable. If either side cannot be read, the condition fails.
    case flow::kCondStatus: {
      std::int64_t left = 0, right = 0;
      const bool leftOk = c.m_nLeftKind == 0 ? status(c.m_nSubject, c.m_nStatus, c.m_nVar, left)
                                             : variable(c.m_nLeftScope, c.m_nVar, left);
      if (!leftOk) return false;
      bool rightOk = true;
      switch (c.m_nRightKind) {
        // Swapped bounds still work, and a new number is drawn at each evaluation.
        case 1: right = m_random.Range(std::min(c.m_nRandMin, c.m_nRandMax), std::max(c.m_nRandMin, c.m_nRandMax)); break;
        case 2: rightOk = status(c.m_nRightSubject, c.m_nRightStatus, c.m_nRightVar, right); break;
        case 3: rightOk = variable(c.m_nRightScope, c.m_nRightVar, right); break;
        default: right = c.m_nValue; break;
      }
      if (!rightOk) return false;
      if (c.m_bPercent != 0) {
        // A percentage of the left side's greatest value (the maximum HP or SP for those).
        const cPlayChara* owner = c.m_nLeftKind == 0 && c.m_nSubject != 2 ? Subject(self, c.m_nSubject) : nullptr;
        const std::int64_t most = c.m_nLeftKind == 0 ? StatusMax(owner, c.m_nSubject, c.m_nStatus) : 999999;
        // Integer division: a max HP of 150 at 30 gives 45. Variables use 999999 as their maximum.
        right = most * right / 100;
      }
      return Compare(left, c.m_nCompare, right);
    }
    case flow::kCondSetting: {
      // The compared value is stored in m_nVar.
      if (c.m_nSubject == 2) return Compare(SystemSetting(c.m_nStatus), c.m_nCompare, c.m_nVar);
      const cPlayChara* chara = Subject(self, c.m_nSubject);
      return chara && c.m_nStatus >= 0 && c.m_nStatus < kCharaSettingCount &&
             Compare(CharaSetting(*chara, c.m_nStatus), c.m_nCompare, c.m_nVar);
    }
    case flow::kCondState: {
      const cPlayChara* chara = c.m_nSubject == 0 || c.m_nSubject == 1 ? Subject(self, c.m_nSubject) : nullptr;
      if (!chara) return false;
      bool state = false;
      switch (c.m_nStatus) {
        case 0: state = !chara->m_bFacingRight; break;
        case 1: state = chara->m_bFacingRight; break;
        case 2: state = chara->m_bStanding; break;
        case 3: state = OnScreen(CharaBox(*chara, kBoxFrame)); break;
        default: return false;
      }
      // Compare 0 means the state holds and 1 means it does not; any other code is false.
      return c.m_nCompare == 1 ? !state : c.m_nCompare == 0 && state;
    }
    case flow::kCondDistance: {
      // False while an entry is being judged, or when there is no target.
      if (!self || m_bJudgingEntry) return false;
      const int target = TargetOf(*self);
      if (target < 0) return false;
      const cPlayChara& t = m_charas[static_cast<std::size_t>(target)];
      const std::int64_t dx = CentreX(t) - CentreX(*self);
      const std::int64_t dy = CentreY(t) - CentreY(*self);
      const std::int64_t d = static_cast<std::int64_t>(c.m_nValue) * kHblSub;
      const int front = self->m_bFacingRight ? 1 : -1;
      const int frontY = self->m_bFacingDown ? 1 : -1;  // the vertical facing
      bool within = false;
      // 0 and 3 are horizontal and vertical either way, 1 and 4 in front, 2 and 5 behind, and 6 a
      // circle. Facing left (front −1) with the target 3 hbl to the left, dx × front is 3 hbl, so
      // it is in front.
      switch (c.m_nDirection) {
        case 0: within = std::llabs(dx) <= d; break;
        case 1: within = dx * front >= 0 && dx * front <= d; break;
        case 2: within = -dx * front >= 0 && -dx * front <= d; break;
        case 3: within = std::llabs(dy) <= d; break;
        case 4: within = dy * frontY >= 0 && dy * frontY <= d; break;
        case 5: within = -dy * frontY >= 0 && -dy * frontY <= d; break;
        case 6: within = dx * dx + dy * dy <= d * d; break;
        default: return false;
      }
      return c.m_nCompare == 1 ? !within : c.m_nCompare == 0 && within;
    }
    default: return false;
  }
}

}  // namespace mn::play
