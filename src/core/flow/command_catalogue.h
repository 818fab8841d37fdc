#pragma once
// The two command sets as data: per type its name, parameter count, which sub-records
// it owns, the values of a new command and the controls of its editor.
#include <span>

#include "flow/field_desc.h"
#include "flow/flow_context.h"

namespace mn::flow {

class cFlowCommand;

struct cCommandDesc {
  const char* m_szName;   // UTF-8; "" for row 0
  int m_nParams;
  bool m_bMove;           // owns a cEdMove
  bool m_bShot;           // owns a cEdShot
  bool m_bFlows;          // owns flows ("フローの変更")
  void (*m_pInit)(cFlowCommand&);   // new-command values beyond the record defaults
  std::span<const cFieldDesc> m_fields;
  std::span<const cForceRule> m_forces;
  const char* m_szNote;   // note shown in the editor, or nullptr
};

// The row of a set's table; row 0 (the empty command) for a type outside the set.
const cCommandDesc& CommandDesc(int set, int type);
// Number of types of a set (36 or 21).
int CommandCount(int set);
int ParamCount(int set, int type);
const char* CommandName(int set, int type);

// Whether the command's editor refuses OK on a distance / speed ratio below 0.1 in
// size (the movement commands with a time / speed / distance group).
bool ChecksRatio(int set, int type);

// A command as the chooser creates it: set and type, sized parameters, its own
// sub-records and the type's new-command values.
cFlowCommand NewCommand(int set, int type);

// A command as its editor opens it: the sub-records its type owns exist (a file may have
// left one out; the editor then starts from the record's defaults), the parameters have
// the type's count, and a sword's time is its sword type's.
void PrepareForEditing(cFlowCommand& command, const cListTextContext& names);

// Whether a control with a special enable rule is enabled for the command's values.
bool EnabledBySpecial(eSpecialRule rule, const cFlowCommand& command);

}  // namespace mn::flow
