#pragma once
// A window's place and size kept in the editor settings between runs.

class QWidget;

namespace mn::app {
class cWindowPlacement;
}

namespace mn::editor {

// Records window's position and size as stored.
void StoreWindowPlacement(const QWidget& window, app::cWindowPlacement& placement);
// Moves (and, with a size, resizes) window as stored; false when nothing was stored.
bool RestoreWindowPlacement(QWidget& window, const app::cWindowPlacement& placement);

}  // namespace mn::editor
