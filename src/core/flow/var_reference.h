#pragma once
// The two selectors "変数（参考、リネームに）" of the message and code editors. They
// edit no member of the command: they list the variables so that a user can look a
// number up or rename it with "_" while writing the text. Choosing one inserts nothing.
#include <cstdint>
#include <span>

#include "flow/field_desc.h"
#include "record/field_record.h"

namespace mn::flow {

class cVarReference : public record::cFieldRecord {
 public:
  std::int16_t m_nCommonVar = 1;
  std::int16_t m_nStageVar = 1;
  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

std::span<const cFieldDesc> VarReferenceFields();

}  // namespace mn::flow
