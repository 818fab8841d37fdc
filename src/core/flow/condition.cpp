/*
 * Holds the basic condition's stored layouts and its upgrade to current numbering. Read fills the
 * members using the member list RegisterFields gives for the file's version, clears the two
 * old-layout slots, then hands the file's version to Upgrade, which renumbers kinds, status rows
 * and comparisons. New is separate: it gives the starting values the kind editors use for a fresh
 * condition.
 */
#include "flow/condition.h"

namespace mn::flow {

void cCondition::RegisterFields(int version, record::cFieldRegistrar& r) {
  // Files before version 110 store only kind, value, two int16 slots later dropped, comparison,
  // m_bPercent (from 43 only) and direction; the random range, subject, status and operand members
  // keep their defaults.
  if (version < 110) {
    r.Add(m_nKind, "m_nKind");
    r.Add(m_nValue, "m_nValue");
    r.Add(m_anDiscarded[0], "discarded1");
    r.Add(m_anDiscarded[1], "discarded2");
    r.Add(m_nCompare, "m_nCompare");
    if (version >= 43) r.Add(m_bPercent, "m_bPercent");
    r.Add(m_nDirection, "m_nDirection");
    return;
  }
  r.Add(m_nKind, "m_nKind");
  r.Add(m_nValue, "m_nValue");
  r.Add(m_nRandMin, "m_nRandMin");
  r.Add(m_nRandMax, "m_nRandMax");
  r.Add(m_nSubject, "m_nSubject");
  r.Add(m_nStatus, "m_nStatus");
  r.Add(m_nLeftKind, "m_nLeftKind");
  r.Add(m_nLeftScope, "m_nLeftScope");
  r.Add(m_nVar, "m_nVar");
  r.Add(m_nRightKind, "m_nRightKind");
  r.Add(m_nRightSubject, "m_nRightSubject");
  r.Add(m_nRightStatus, "m_nRightStatus");
  r.Add(m_nRightScope, "m_nRightScope");
  r.Add(m_nRightVar, "m_nRightVar");
  r.Add(m_nCompare, "m_nCompare");
  r.Add(m_bPercent, "m_bPercent");
  r.Add(m_nDirection, "m_nDirection");
}

void cCondition::Read(record::cByteReader& in) {
  ReadFields(in);
  // The discarded slots are registered only for files before 110, and are zeroed after every read
  // so no old-layout value stays in the record.
  m_anDiscarded[0] = m_anDiscarded[1] = 0;
  Upgrade(in.Version());
}

void cCondition::Upgrade(int version) {
  // Steps run oldest first, and each one touches only files older than its version. A version-150
  // file passes through every step.
  if (version >= 513) return;
  // Two status kinds were inserted before the distance condition.
  if (version < 160 && m_nKind >= 5) m_nKind = static_cast<std::int8_t>(m_nKind + 2);
  // Uses <= 160 where the kind step uses < 160, so a version-160 file is also affected. XOR 1
  // swaps comparison 0 and 1, the two entries of kStateWords.
  if (version <= 160 && m_nKind == kCondState && m_nStatus == 2)
    m_nCompare = static_cast<std::int8_t>(m_nCompare ^ 1);
  // Character status rows were inserted at 10 (version 168) and at 5 (version 203).
  auto shiftStatus = [&](int threshold) {
    // Only status-kind conditions have status rows to shift.
    if (m_nKind != kCondStatus) return;
    // The left operand is a status only for left kind 0, and subject 2 uses the system table,
    // which did not change. Worked example for a version-150 file: row 12 becomes 13 at threshold
    // 10, then 14 at threshold 5. Row 7 becomes 8.
    if (m_nLeftKind == 0 && m_nSubject != 2 && m_nStatus >= threshold)
      m_nStatus = static_cast<std::int8_t>(m_nStatus + 1);
    // The right operand is a status only when the right kind is 2.
    if (m_nRightKind == 2 && m_nRightSubject != 2 && m_nRightStatus >= threshold)
      m_nRightStatus = static_cast<std::int8_t>(m_nRightStatus + 1);
  };
  // The order matters. Shifting at 5 first would move row 9 to 10, which the threshold-10 step
  // would then shift a second time.
  if (version < 168) shiftStatus(10);
  if (version < 203) shiftStatus(5);
  // Setting rows 6 and up of a non-system subject move up one for files before 210.
  if (version < 210 && m_nKind == kCondSetting && m_nSubject != 2 && m_nStatus >= 6)
    m_nStatus = static_cast<std::int8_t>(m_nStatus + 1);
}

// Any other kind, including one outside 1..7, only gets its kind set; every other member stays at
// its zero default.
cCondition cCondition::New(int kind) {
  cCondition c;
  c.m_nKind = static_cast<std::int8_t>(kind);
  switch (kind) {
    case kCondCommonVar:
    case kCondStageVar:
    case kCondCharaVar:
      c.m_nVar = 1;
      break;
    case kCondStatus:
      c.m_nVar = 1;
      c.m_nRightVar = 1;
      break;
    case kCondSetting:
      c.m_nStatus = 1;
      break;
    case kCondDistance:
      c.m_nValue = 10;
      break;
    default:
      break;
  }
  return c;
}

}  // namespace mn::flow
