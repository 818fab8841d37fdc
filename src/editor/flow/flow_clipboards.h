#pragma once
// The clipboards of the flow editors. Every list of one record type shares its
// clipboard for the editing session: conditions copied in a character's flow
// paste into another character or an item's appearance conditions, commands cut
// in one entry paste into another. Commands keep one clipboard per command set,
// since a flow command has no place among an item's effects.
#include <vector>

#include "flow/flow.h"

namespace mn::editor {

struct cFlowClipboards {
  std::vector<flow::cFlow> m_flows;
  std::vector<flow::cCondition> m_conditions;
  std::vector<flow::cKeyCondition> m_keyConditions;
  std::vector<flow::cFlowCommand> m_flowCommands;
  std::vector<flow::cFlowCommand> m_itemCommands;

  std::vector<flow::cFlowCommand>& Commands(int set) { return set == 1 ? m_itemCommands : m_flowCommands; }
};

cFlowClipboards& FlowClipboards();

}  // namespace mn::editor
