#pragma once
// The entry dialog opened on a palette entry or on a placed object. Until the full
// entry editors exist it edits what every entry has in common: the name, the graphic
// kind and number, and the graphic cell. The caller applies inheritance and
// normalisation afterwards as for any other palette edit.

class QWidget;

namespace mn::model {
class cEntryBase;
}

namespace mn::editor {

// The role of the entry being edited: it decides which parents it may inherit from.
enum eEntryRole : int { kRolePlaced = 0, kRoleStagePalette = 1, kRoleCommonPalette = 2 };

// Runs the dialog modally on entry; true when the user confirmed a change.
bool EditEntryDialog(QWidget* parent, model::cEntryBase& entry, int kind, int role);

}  // namespace mn::editor
