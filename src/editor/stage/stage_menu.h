#pragma once
// The stage window's menu bar as a table (ui/menu_bar.h builds it).
#include "ui/menu_bar.h"

namespace mn::editor {

// The table, in menu order.
const cMenuItem* StageMenuItems(int& count);

}  // namespace mn::editor
