#pragma once
// An item entry: a palette entry or an item placed in a stage cell, with its effect
// commands.
#include <cstdint>
#include <span>

#include "flow/flow_command.h"
#include "model/entries/entry_base.h"

namespace mn::model {

class cEdItem : public cEntryBase {
 public:
  static constexpr int kKind = kKindItem;
  static constexpr int kGroupCount = 13;

  std::int16_t m_nOffsetX = 0;
  std::int16_t m_nOffsetY = 0;
  std::int8_t m_nZOrder = 6;
  std::int8_t m_bShowOverHead = 1;
  std::int8_t m_nTakeType = 0;     // 0 once, 1 any number of times, 2 cannot be taken
  std::int8_t m_nGiant = 1;
  std::int16_t m_nSound = 0;

  // The effect commands ("効果"), of the item-effect command set.
  record::cCheckedVector<flow::cFlowCommand> m_listCommands;

  cEdItem();

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // Fields, position, flags, conditions, effect commands, then the upgrades. Owners
  // normalise afterwards and before writing.
  void Read(record::cByteReader& in) override;
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  bool ApplyInheritance(const cEntryList<cEdItem>* common, const cEntryList<cEdItem>* stage);
  // Copies the groups set in mask (a flag vector of this kind) from another entry, its
  // lists included: what inheritance does with the parent's values.
  void TakeGroups(const cEdItem& from, const cInheritFlags& mask);
  void Normalise(const cEntryContext& context);
  void ValidateRefs(const flow::cPaletteSizes& sizes);

  bool operator==(const cEdItem& other) const {
    return EqualCommon(other) && m_listCommands == other.m_listCommands;
  }

  static std::span<const cGroupMember> Groups();
};

}  // namespace mn::model
