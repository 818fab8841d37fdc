/*
 * Character entries follow the block pattern with 37 inheritance groups, an extra stored value and
 * a list of flows. Read goes fields, position, extra value, flags, conditions, flows. Upgrade then
 * fills in fields and flags missing from older streams, and the flags are fitted to 37. Normalise
 * clamps indices against the database sizes, and TakeGroups copies flagged groups, including the
 * condition and flow lists.
 */
#include "model/entries/ed_chara.h"

#include "flow/record_lists.h"

namespace mn::model {
namespace {

// Group numbers run from 0 to 36, and m_listFlows is the last group. Positions in the flag vector
// follow these numbers, not the registration order.
const cGroupMember kGroups[] = {
    {"m_strName", 0},          {"m_nControl", 1},         {"m_nPlayerNo", 1},
    {"m_nSide", 2},            {"m_nCharaID", 3},         {"m_listConditions", 4},
    {"m_nJudgeType", 4},       {"m_bLatch", 4},           {"m_bFacingRight", 5},
    {"m_nClones", 6},          {"m_nOffsetX", 7},         {"m_nOffsetXClone", 7},
    {"m_bFlipX", 7},           {"m_nOffsetY", 8},         {"m_nOffsetYClone", 8},
    {"m_bFlipY", 8},           {"m_nGraphicKind", 9},     {"m_nGraphicNo", 9},
    {"m_nGraphicFrame", 9},    {"m_nAnimeSet", 10},       {"m_nZOrder", 11},
    {"m_bTransparent", 12},    {"m_nStartEffect", 13},    {"m_nStartEffectRun", 13},
    {"m_bStartEffectLoop", 13}, {"m_nDeathEffect", 14},   {"m_nDeathEffectRun", 14},
    {"m_nMarkDisplay", 15},    {"m_nMarkNo", 15},         {"m_bFixedDirection", 16},
    {"m_nFlying", 17},         {"m_nInvincible", 18},     {"m_nInvincibleEffect", 18},
    {"m_bActsAsBlock", 19},    {"m_nGiant", 20},          {"m_bScrollSync", 21},
    {"m_nSightShape", 22},     {"m_nSightRange", 22},     {"m_nHP", 23},
    {"m_nSP", 24},             {"m_nBodyHitRange", 25},   {"m_nBodyHitPower", 26},
    {"m_nBodyHitImpact", 27},  {"m_nBodyHitEffect", 28},  {"m_nDefence", 29},
    {"m_nImpactResist", 30},   {"m_nStopEase", 31},       {"m_nActionArea", 32},
    {"m_nActionJudge", 32},    {"m_bHasGroup", 33},       {"m_nGroupNo", 33},
    {"m_nScore", 34},          {"m_bCarryItems", 35},     {"m_listFlows", 36},
};

const cGroupIndex& Index() {
  static const cGroupIndex index = BuildGroupIndex(cEdChara(), kGroups);
  return index;
}

}  // namespace

cEdChara::cEdChara() : cEntryBase(kGroupCount, kGraphicChara) {}

std::span<const cGroupMember> cEdChara::Groups() { return kGroups; }

void cEdChara::RegisterFields(int version, record::cFieldRegistrar& r) {
  r.Add(m_nInheritPalette, "m_nInheritPalette");
  r.Add(m_nInheritData, "m_nInheritData");
  r.Add(m_nJudgeType, "m_nJudgeType");
  r.Add(m_bLatch, "m_bLatch");
  r.Add(m_bFacingRight, "m_bFacingRight");
  r.Add(m_nClones, "m_nClones");
  r.Add(m_nOffsetX, "m_nOffsetX");
  r.Add(m_nOffsetXClone, "m_nOffsetXClone");
  r.Add(m_nOffsetY, "m_nOffsetY");
  r.Add(m_nOffsetYClone, "m_nOffsetYClone");
  r.Add(m_bFlipX, "m_bFlipX");
  r.Add(m_bFlipY, "m_bFlipY");
  r.Add(m_nGraphicNo, "m_nGraphicNo");
  r.Add(m_nGraphicKind, "m_nGraphicKind");
  r.Add(m_nGraphicFrame, "m_nGraphicFrame");
  r.Add(m_nAnimeSet, "m_nAnimeSet");
  r.Add(m_nZOrder, "m_nZOrder");
  r.Add(m_bTransparent, "m_bTransparent");
  r.Add(m_nStartEffect, "m_nStartEffect");
  // The run fields exist only from version 196. Upgrade zeroes them for older streams.
  if (version >= 196) r.Add(m_nStartEffectRun, "m_nStartEffectRun");
  r.Add(m_bStartEffectLoop, "m_bStartEffectLoop");
  r.Add(m_nDeathEffect, "m_nDeathEffect");
  if (version >= 196) r.Add(m_nDeathEffectRun, "m_nDeathEffectRun");
  r.Add(m_nMarkDisplay, "m_nMarkDisplay");
  r.Add(m_nMarkNo, "m_nMarkNo");
  r.Add(m_nControl, "m_nControl");
  r.Add(m_nPlayerNo, "m_nPlayerNo");
  r.Add(m_nSide, "m_nSide");
  r.Add(m_nCharaID, "m_nCharaID");
  r.Add(m_nFlying, "m_nFlying");
  r.Add(m_bFixedDirection, "m_bFixedDirection");
  r.Add(m_nInvincible, "m_nInvincible");
  if (version >= 285) r.Add(m_nInvincibleEffect, "m_nInvincibleEffect");
  r.Add(m_bActsAsBlock, "m_bActsAsBlock");
  r.Add(m_nGiant, "m_nGiant");
  if (version >= 210) r.Add(m_bScrollSync, "m_bScrollSync");
  r.Add(m_nSightShape, "m_nSightShape");
  r.Add(m_nSightRange, "m_nSightRange");
  r.Add(m_nHP, "m_nHP");
  r.Add(m_nSP, "m_nSP");
  r.Add(m_nStopEase, "m_nStopEase");
  if (version >= 201) r.Add(m_nBodyHitRange, "m_nBodyHitRange");
  r.Add(m_nBodyHitPower, "m_nBodyHitPower");
  r.Add(m_nBodyHitImpact, "m_nBodyHitImpact");
  r.Add(m_nBodyHitEffect, "m_nBodyHitEffect");
  if (version >= 168) r.Add(m_nDefence, "m_nDefence");
  r.Add(m_nImpactResist, "m_nImpactResist");
  r.Add(m_nScore, "m_nScore");
  r.Add(m_bCarryItems, "m_bCarryItems");
  r.Add(m_bHasGroup, "m_bHasGroup");
  r.Add(m_nGroupNo, "m_nGroupNo");
  r.Add(m_nActionArea, "m_nActionArea");
  r.Add(m_nActionJudge, "m_nActionJudge");
  r.Add(m_strName, "m_strName");
}

void cEdChara::Read(record::cByteReader& in) {
  ReadFields(in);
  ReadPosition(in);
  // The extra value sits between the position and the flags. Write must emit it at the same place.
  m_nExtra = in.Int32("the extra value");
  ReadInheritAndConditions(in);
  flow::ReadRecords(m_listFlows, in, "the count of flows", flow::kMinFlowBytes);
  // Upgrade must run before FitInheritFlags, because it inserts flags at positions from the old
  // layouts.
  Upgrade(in.Version());
  FitInheritFlags(kGroupCount);
}

void cEdChara::Upgrade(int version) {
  // Each version step inserts a 0 flag at the group's position in that era's layout. For a
  // version-150 stream, defence goes in at 27, then body-hit range at 24 (pushing defence to 28),
  // then scroll sync at 21 (pushing them to 25 and 29). These match kGroups, so the order of the
  // three blocks matters.
  if (version < 168) {
    m_nDefence = 0;
    InsertInheritFlag(m_bbInherit, kGroupCount, 27, 0);
  }
  if (version <= 200) {
    m_nBodyHitRange = 0;
    InsertInheritFlag(m_bbInherit, kGroupCount, 24, 0);
  }
  // Only streams from 201 to 205 reach this with a stored range, since older ones were zeroed
  // above. There 2 becomes 3, while 0 and 1 stay as they are.
  if (version < 206 && m_nBodyHitRange > 1) ++m_nBodyHitRange;
  if (version < 210) {
    m_bScrollSync = 0;
    InsertInheritFlag(m_bbInherit, kGroupCount, 21, 0);
  }
  UpgradeShotGraphic(version);
  // Older streams carry no invincible-effect field, so it is set to 1 rather than left at its
  // member default of 0.
  if (version < 285) m_nInvincibleEffect = 1;
  if (version < 196) {
    m_nStartEffectRun = 0;
    m_nDeathEffectRun = 0;
  }
}

void cEdChara::Write(record::cByteWriter& out) const {
  WriteFields(out);
  WritePosition(out);
  // The extra value is written where Read expects it: after the position and before the flags.
  out.Int32(m_nExtra);
  WriteInheritAndConditions(out);
  flow::WriteRecords(m_listFlows, out);
}

record::cDumpNode cEdChara::Dump() const {
  record::cDumpNode node = DumpCommon();
  node.Set("m_nExtra", record::cDumpNode::Integer(m_nExtra));
  node.Set("m_listFlows", flow::DumpRecords(m_listFlows));
  return node;
}

bool cEdChara::ApplyInheritance(const cEntryList<cEdChara>* common, const cEntryList<cEdChara>* stage) {
  const cEdChara* parent = FindParent(common, stage);
  if (!parent) return false;
  TakeGroups(*parent, m_bbInherit);
  return true;
}

void cEdChara::TakeGroups(const cEdChara& from, const cInheritFlags& mask) {
  if (&from == this) return;
  // The numeric and text groups are copied by index. The two lists below are not registered
  // fields, so they are copied by hand.
  CopyGroups(from, mask, Index().m_fields, Index().m_texts);
  auto take = [&mask](std::size_t group) { return group < mask.size() && mask[group] != 0; };
  if (take(4)) m_listConditions = from.m_listConditions;
  if (take(36)) m_listFlows = from.m_listFlows;
}

void cEdChara::Normalise(const cEntryContext& context) {
  NormaliseSource(context.m_palettes, kKind);
  const flow::cDatabaseSizes& db = context.m_database;
  // For the kGraphicExc kind, a graphic number at or past the count of those bitmaps becomes 1.
  if (m_nGraphicKind == kGraphicExc && m_nGraphicNo >= context.m_nCharaExcBmps) m_nGraphicNo = 1;
  if (m_nGiant <= 0) m_nGiant = 1;
  // For example, with 5 anime sets a stored 5 becomes 1. The effect indices below fall back to 0
  // instead.
  if (m_nAnimeSet >= db.m_nAnimeSets) m_nAnimeSet = 1;
  if (m_nStartEffect >= db.m_nCharaEffects) m_nStartEffect = 0;
  if (m_nDeathEffect >= db.m_nCharaEffects) m_nDeathEffect = 0;
  if (m_nBodyHitEffect >= db.m_nEffects) m_nBodyHitEffect = 0;
  // The flows get the same database-size check as the entry's own fields.
  flow::ValidateCharaFlows(m_listFlows, db);
}

}  // namespace mn::model
