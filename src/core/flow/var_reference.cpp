#include "flow/var_reference.h"

#include "flow/field_builders.h"

namespace mn::flow {

void cVarReference::RegisterFields(int, record::cFieldRegistrar& r) {
  r.Add(m_nCommonVar, "m_nCommonVar");
  r.Add(m_nStageVar, "m_nStageVar");
}

std::span<const cFieldDesc> VarReferenceFields() {
  using namespace fields;
  // Fixed scopes: a rename of a common variable is written at once.
  static const cFieldDesc f[] = {
      Group("変数（参考、リネームに）"),
      Scoped(Rec("m_nCommonVar", "コモン変数", K::Variable), nullptr, 0),
      Scoped(Rec("m_nStageVar", "ステージ変数", K::Variable), nullptr, 1),
  };
  return f;
}

}  // namespace mn::flow
