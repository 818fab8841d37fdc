/*
 * Holds the world map's menus as constant tables and hands each out with its entry count. Each row
 * gives a kind, a caption, a command number and an optional shortcut text. Every popup block
 * starts with a kMenuPopup row and closes with a kMenuEnd row, with separators in between.
 */
#include "worldmap/world_map_menu.h"

#include <iterator>

#include "worldmap/world_map_command_ids.h"

namespace mn::editor {
namespace {

// The mode entries carry the menu's mode numbers, not the tool buttons' numbers. Both sets are
// registered with the same check test, so menu and bar show the same mode.
constexpr cMenuItem kWorldMapMenu[] = {
    {kMenuPopup, "ファイル(&F)", 0, nullptr},
    {kMenuItem, "上書き保存(&S)", kWmCmdSave, "Ctrl+S"},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "終了(&X)", kWmCmdExit, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "編集(&E)", 0, nullptr},
    {kMenuItem, "元に戻す(&U)", kWmCmdUndo, "Ctrl+Z"},
    {kMenuItem, "やり直し(&R)", kWmCmdRedo, "Ctrl+Y"},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "全てのマップチップをクリア(&C)", kWmCmdClearChips, nullptr},
    {kMenuItem, "全てのイベントをクリア(&E)", kWmCmdClearEvents, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "パレット(&P)", 0, nullptr},
    {kMenuItem, "マップチップパレット(&M)", kWmCmdChipMode, nullptr},
    {kMenuItem, "イベントパレット(&E)", kWmCmdEventMode, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "ワールドマップ(&W)", 0, nullptr},
    {kMenuItem, "ワールドマップの設定(&S)", kWmCmdSettings, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},
};

// A single popup block. The window builds it into a hidden menu bar and takes that bar's first
// menu, so this kMenuPopup row must stay first.
constexpr cMenuItem kWorldMapPopup[] = {
    {kMenuPopup, "イベント", 0, nullptr},
    {kMenuItem, "編集(&E)", kWmCmdEditEvent, nullptr},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "切り取り(&T)", kWmCmdCutEvent, nullptr},
    {kMenuItem, "コピー(&C)", kWmCmdCopyEvent, nullptr},
    {kMenuItem, "貼り付け(&P)", kWmCmdPasteEvent, nullptr},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "新規作成(&N)", kWmCmdNewEvent, nullptr},
    {kMenuItem, "削除(&D)", kWmCmdDeleteEvent, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},
};

}  // namespace

// The count is the raw array size, separator and end rows included: 19 for this menu.
const cMenuItem* WorldMapMenuItems(int& count) {
  count = static_cast<int>(std::size(kWorldMapMenu));
  return kWorldMapMenu;
}

// The count here is 10, counting the opening popup row and the end row.
const cMenuItem* WorldMapPopupItems(int& count) {
  count = static_cast<int>(std::size(kWorldMapPopup));
  return kWorldMapPopup;
}

}  // namespace mn::editor
