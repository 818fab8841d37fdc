#pragma once
// The entry dialog opened on a palette entry or on a placed object: a form over what
// every entry has (the name and the graphic with its kind, number and cell), with the
// ranges the entry rules give for the graphic kind and the "一覧" picture list. The
// caller commits the edited entry through the core (stage/entry_commit.h).
#include "model/entries/entry_rules.h"

class QWidget;

namespace mn::app {
class cProject;
}

namespace mn::model {
class cEntryBase;
}

namespace mn::editor {

// Runs the dialog modally on entry (a cEdBlock, cEdChara or cEdItem as kind says); on
// OK the entry holds the edited values and the result is true.
bool EditEntryDialog(QWidget* parent, app::cProject& project, model::cEntryBase& entry, int kind,
                     model::eEntryRole role);

}  // namespace mn::editor
