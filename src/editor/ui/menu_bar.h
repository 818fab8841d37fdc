#pragma once
// A window's menu bar as a table: every item sends its command number through the
// window's command table, which decides whether it is enabled and checked.
#include <functional>

class QMenuBar;

namespace mn::editor {

class cCommandTable;

enum eMenuKind : int { kMenuItem, kMenuPopup, kMenuEnd, kMenuSeparator };

struct cMenuItem {
  eMenuKind m_eKind;
  const char* m_szText;  // the item text; a tab and the key names follow when it has keys
  int m_nCommand;
  const char* m_szKeys;  // shortcuts separated by ';' (the first is the one shown)
};

// Fills bar from items. Triggering an item calls send(command); before a menu opens,
// every item's enabled and checked state is read from commands.
void BuildMenuBar(QMenuBar& bar, const cMenuItem* items, int count, const cCommandTable& commands,
                  const std::function<void(int)>& send);

}  // namespace mn::editor
