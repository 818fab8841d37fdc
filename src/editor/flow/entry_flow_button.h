#pragma once
// The stand-in entry dialog reaches a character's flows through a button
// "フロー..." that opens the flow editor on the dialog's working copy of the
// entry; OK of the entry dialog then commits the flows with the rest of the
// entry.
#include "model/entries/entry_rules.h"

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cFormDialog;

// Adds the button for a character entry (kind); nothing for blocks and items.
void AddEntryFlowButton(cFormDialog& dialog, app::cProject& project, int kind, model::eEntryRole role);

}  // namespace mn::editor
