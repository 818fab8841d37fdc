/*
 * Holds the stage window's whole menu bar as one constant table of rows. Each popup row opens a
 * menu and a kMenuEnd row closes it, so rows nest like brackets. The table has seven popups. One
 * of them, the palette-type popup, sits inside the edit popup. Item rows carry a command id, which
 * the command table binds to a handler, and an optional shortcut text. Separator rows carry no
 * text or id.
 */
#include "stage/stage_menu.h"

#include <iterator>

#include "stage/stage_command_ids.h"

namespace mn::editor {
namespace {

// Keys the system's own accelerators leave free: Ctrl+1..3 bring the palette windows of
// a kind forward, Ctrl+Shift with the item's letter opens a tool.
constexpr cMenuItem kStageMenu[] = {
    {kMenuPopup, "ファイル(&F)", 0, nullptr},
    {kMenuItem, "ステージの新規作成(&N)", kCmdNewStage, "Ctrl+N"},
    {kMenuItem, "ステージを開く(&O)", kCmdOpenStage, "Ctrl+O"},
    {kMenuItem, "ステージを閉じる(&C)", kCmdCloseStage, nullptr},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "コモンパレットの上書き保存＆ステージの上書き保存(&S)", kCmdSaveStage, "Ctrl+S"},
    {kMenuItem, "コモンパレットの上書き保存＆ステージの新規保存(&A)", kCmdSaveStageAs, nullptr},
    {kMenuItem, "コモンパレットの上書き保存(&P)", kCmdSaveCommonPalette, nullptr},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "ステージパレットの読み込み(&L)", kCmdLoadStagePalette, nullptr},
    {kMenuItem, "ステージパレットの保存(&W)", kCmdSaveStagePalette, nullptr},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "終了(&X)", kCmdQuit, "Ctrl+Q"},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "編集(&E)", 0, nullptr},
    {kMenuItem, "元に戻す(&U)", kCmdUndo, "Ctrl+Z"},
    {kMenuItem, "やり直し(&R)", kCmdRedo, "Ctrl+Y"},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuPopup, "パレット変更(&P)", 0, nullptr},
    {kMenuItem, "ブロック(&B)", kCmdPaletteBlock, "Ctrl+1"},
    {kMenuItem, "キャラ(&C)", kCmdPaletteChara, "Ctrl+2"},
    {kMenuItem, "アイテム(&I)", kCmdPaletteItem, "Ctrl+3"},
    {kMenuEnd, nullptr, 0, nullptr},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuItem, "全ての配置データをクリア(&A)", kCmdClearAll, nullptr},
    {kMenuItem, "全てのブロックをクリア(&B)", kCmdClearBlocks, nullptr},
    {kMenuItem, "全てのキャラをクリア(&C)", kCmdClearCharas, nullptr},
    {kMenuItem, "全てのアイテムをクリア(&I)", kCmdClearItems, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "表示(&V)", 0, nullptr},
    {kMenuItem, "コモンパレット(&C)", kCmdShowCommonPalette, nullptr},
    {kMenuItem, "ステージパレット(&S)", kCmdShowStagePalette, nullptr},
    {kMenuItem, "グループ情報(&G)", kCmdShowGroupInfo, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "ステージ(&S)", 0, nullptr},
    {kMenuItem, "ステージの設定(&E)", kCmdStageSettings, nullptr},
    {kMenuItem, "ステージオプション(&O)", kCmdStageOptions, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "テストプレイ(&T)", 0, nullptr},
    {kMenuItem, "テストプレイ(&T)", kCmdTestPlay, "F5;Ctrl+T"},
    {kMenuItem, "ゲーム全体のテストプレイ(&G)", kCmdTestPlayAll, "F7;Ctrl+G"},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "ツール(&L)", 0, nullptr},
    {kMenuItem, "データベース(&D)", kCmdDatabase, "Ctrl+Shift+D"},
    {kMenuItem, "ワールドマップ(&W)", kCmdWorldMap, "Ctrl+Shift+W"},
    {kMenuItem, "システム(&S)", kCmdSystem, "Ctrl+Shift+S"},
    {kMenuItem, "プロジェクトオプション(&O)", kCmdProjectOptions, "Ctrl+Shift+O"},
    {kMenuItem, "ビットマップ変換ツール(&B)", kCmdBitmapConverter, "Ctrl+Shift+B"},
    {kMenuEnd, nullptr, 0, nullptr},
};

}  // namespace

// The table is a static constexpr array, so the returned pointer stays valid for the program's
// life and must not be freed.
const cMenuItem* StageMenuItems(int& count) {
  // count covers every row, separators and kMenuEnd rows included, not just the clickable items.
  count = static_cast<int>(std::size(kStageMenu));
  return kStageMenu;
}

}  // namespace mn::editor
