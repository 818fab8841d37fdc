#pragma once
// One command of a flow or one effect of an item: a base part, the optional movement
// and shot sub-records, the flows of "フローの変更" and the typed int32 parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/ed_move.h"
#include "flow/ed_shot.h"
#include "flow/flow_context.h"
#include "record/checked_container.h"
#include "record/field_record.h"

namespace mn::flow {

class cFlow;

class cFlowCommand : public record::cFieldRecord {
 public:
  std::int8_t m_nSet = 0;
  std::int8_t m_nType = 0;
  std::string m_strText;
  std::int16_t m_nTime = 0;
  std::int16_t m_nTimeClone = 0;
  std::int8_t m_bParallel = 0;
  std::int16_t m_nSound = 0;
  std::int8_t m_bMuteOffscreen = 1;
  std::int16_t m_nAnime = 0;

  // Shared handles, but a copied command gets its own copies of them.
  std::shared_ptr<cEdMove> m_pMove;
  std::shared_ptr<cEdShot> m_pShot;
  record::cCheckedVector<cFlow> m_listFlows;
  record::cCheckedVector<std::int32_t> m_anParams;

  cFlowCommand();
  cFlowCommand(const cFlowCommand& other);
  cFlowCommand(cFlowCommand&& other) noexcept;
  cFlowCommand& operator=(const cFlowCommand& other);
  cFlowCommand& operator=(cFlowCommand&& other) noexcept;
  ~cFlowCommand() override;

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
  // Forms reach the movement record as "move", the shot record as "shot" and
  // parameter n as "P<n>".
  record::cFieldRecord* FieldChild(std::string_view name, int index) override;
  record::cFieldRef FieldExtra(std::string_view name, int index) override;
  // Base part, movement, shot, flows, parameters, then the upgrades of old data. The
  // owner validates afterwards (it knows the database sizes).
  void Read(record::cByteReader& in) override;
  // Writes what it holds; owners validate first.
  void Write(record::cByteWriter& out) const override;
  record::cDumpNode Dump() const override;

  // The flow-set type whose rules this command follows (FlowTypeOf).
  int FlowType() const;
  // Parameter i, or 0 when the vector is shorter.
  std::int32_t Param(int i) const;

  // Repairs database references, sizes the parameters to the type's count, sets a
  // sword's time from its sword type and validates the nested flows.
  void Validate(const cDatabaseSizes& sizes);
  // Repairs palette references of shots, swords, summons and "アイテムの取得", also
  // in nested flows.
  void ValidatePaletteRefs(const cPaletteSizes& sizes);

  bool operator==(const cFlowCommand& other) const;

 private:
  void Upgrade(int version);
};

// A sword command's time: the display times of its sword type's positions added up,
// stopping at 9999; 0 for a type the table lacks.
std::int16_t SwordTime(const std::vector<std::vector<std::int32_t>>& swordPositionTimes, int swordType);

}  // namespace mn::flow
