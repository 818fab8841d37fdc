#pragma once
// A character entry: a palette entry or a character placed in a stage cell, with its
// flows.
#include <cstdint>
#include <span>

#include "flow/flow.h"
#include "model/entries/entry_base.h"

namespace mn::model {

class cEdChara : public cEntryBase {
 public:
  static constexpr int kKind = kKindChara;
  static constexpr int kGroupCount = 37;

  std::int8_t m_bFacingRight = 0;
  std::int8_t m_nClones = 0;
  std::int16_t m_nOffsetX = 0;
  std::int16_t m_nOffsetXClone = 0;
  std::int16_t m_nOffsetY = 0;
  std::int16_t m_nOffsetYClone = 0;
  std::int8_t m_bFlipX = 0;
  std::int8_t m_bFlipY = 0;
  std::int16_t m_nAnimeSet = 0;
  std::int8_t m_nZOrder = 3;
  std::int16_t m_nStartEffect = 0;
  std::int8_t m_nStartEffectRun = 0;
  std::int8_t m_bStartEffectLoop = 1;
  std::int16_t m_nDeathEffect = 0;
  std::int8_t m_nDeathEffectRun = 0;
  std::int8_t m_nControl = 1;          // 0 player, 1 computer
  std::int8_t m_nPlayerNo = 0;
  std::int8_t m_nSide = 1;
  std::int8_t m_nCharaID = 0;
  std::int8_t m_nFlying = 0;
  std::int8_t m_bFixedDirection = 1;
  std::int8_t m_nInvincible = 0;
  std::int8_t m_nInvincibleEffect = 0;
  std::int8_t m_bActsAsBlock = 0;
  std::int8_t m_nGiant = 1;
  std::int8_t m_bScrollSync = 0;
  std::int8_t m_nSightShape = 0;
  std::int8_t m_nSightRange = 0;
  std::int32_t m_nHP = 10;
  std::int32_t m_nSP = 0;
  std::int16_t m_nStopEase = 10;
  std::int8_t m_nBodyHitRange = 0;
  std::int32_t m_nBodyHitPower = 0;
  std::int8_t m_nBodyHitImpact = 0;
  std::int16_t m_nBodyHitEffect = 0;
  std::int32_t m_nDefence = 0;
  std::int8_t m_nImpactResist = 0;
  std::int32_t m_nScore = 0;
  std::int8_t m_bCarryItems = 1;
  std::int8_t m_bHasGroup = 0;
  std::int16_t m_nGroupNo = 0;
  std::int8_t m_nActionArea = 0;
  std::int8_t m_nActionJudge = 0;

  // The stage writer's value for a placed character (its carried item's place in the
  // stored item sequence, else -1); the entry only keeps it.
  std::int32_t m_nExtra = 0;
  flow::cFlowList m_listFlows;

  cEdChara();

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // Fields, position, extra value, flags, conditions, flows, then the upgrades.
  // Owners normalise afterwards and before writing.
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  bool ApplyInheritance(const cEntryList<cEdChara>* common, const cEntryList<cEdChara>* stage);
  // Copies the groups set in mask (a flag vector of this kind) from another entry, its
  // lists included: what inheritance does with the parent's values.
  void TakeGroups(const cEdChara& from, const cInheritFlags& mask);
  void Normalise(const cEntryContext& context);
  // Palette references inside the flows' commands.
  void ValidateRefs(const flow::cPaletteSizes& sizes) { flow::ValidatePaletteRefs(m_listFlows, sizes); }

  bool operator==(const cEdChara& other) const {
    return EqualCommon(other) && m_listFlows == other.m_listFlows;
  }

  static std::span<const cGroupMember> Groups();

 private:
  void Upgrade(int version);
};

}  // namespace mn::model
