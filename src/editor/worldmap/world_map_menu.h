#pragma once
// The world map window's menu bar and its event-mode popup menu as tables (ui/menu_bar.h
// builds them).
#include "ui/menu_bar.h"

namespace mn::editor {

const cMenuItem* WorldMapMenuItems(int& count);
// One popup whose items act on the cell under the cursor.
const cMenuItem* WorldMapPopupItems(int& count);

}  // namespace mn::editor
