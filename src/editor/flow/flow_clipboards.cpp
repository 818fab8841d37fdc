/*
 * Holds the one shared set of flow clipboards, created on first use.
 */
#include "flow/flow_clipboards.h"

namespace mn::editor {

cFlowClipboards& FlowClipboards() {
  static cFlowClipboards clipboards;
  return clipboards;
}

}  // namespace mn::editor
