#pragma once
// A block entry: a palette entry or a block placed in a stage cell.
#include <cstdint>
#include <span>

#include "model/entries/entry_base.h"

namespace mn::model {

class cEdBlock : public cEntryBase {
 public:
  static constexpr int kKind = kKindBlock;
  static constexpr int kGroupCount = 11;

  std::int8_t m_bFront = 0;
  std::int8_t m_nBlockType = 1;       // 0 no hit, 1 hit, 2 the hero dies on touch
  std::int8_t m_nImmuneSide = -1;     // -1 none, 0..7
  std::int8_t m_nAction = 0;
  std::int32_t m_nActionValue = 0;
  std::int8_t m_nItemPalette = 0;     // obtained item: 0 none, 1 common, 2 stage
  std::int16_t m_nItemIndex = 0;
  std::int8_t m_bNoBlockSummon = 0;

  cEdBlock();

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // Fields, position, flags, conditions, then the upgrades. Owners normalise afterwards
  // and before writing (they know the palette sizes).
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  // Takes every flagged group from the parent the source names; a source beyond its
  // list turns the palette off. False when there is no parent.
  bool ApplyInheritance(const cEntryList<cEdBlock>* common, const cEntryList<cEdBlock>* stage);
  // Copies the groups set in mask (a flag vector of this kind) from another entry, its
  // lists included: what inheritance does with the parent's values.
  void TakeGroups(const cEdBlock& from, const cInheritFlags& mask);
  void Normalise(const cEntryContext& context);
  // An obtained item beyond its palette's item list becomes "なし".
  void ValidateItemRef(const flow::cPaletteSizes& sizes);
  void ValidateRefs(const flow::cPaletteSizes& sizes) { ValidateItemRef(sizes); }

  // Fields, texts, flags and conditions (not the position): what the fill tool compares.
  bool operator==(const cEdBlock& other) const { return EqualCommon(other); }

  static std::span<const cGroupMember> Groups();
};

}  // namespace mn::model
