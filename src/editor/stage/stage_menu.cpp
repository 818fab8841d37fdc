#include "stage/stage_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "stage/command_table.h"
#include "stage/stage_command_ids.h"

namespace mn::editor {
namespace {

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
    {kMenuItem, "ステージパレットの保存(&A)", kCmdSaveStagePalette, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},

    {kMenuPopup, "編集(&E)", 0, nullptr},
    {kMenuItem, "元に戻す(&U)", kCmdUndo, "Ctrl+Z"},
    {kMenuItem, "やり直し(&R)", kCmdRedo, "Ctrl+Y"},
    {kMenuSeparator, nullptr, 0, nullptr},
    {kMenuPopup, "パレット変更(&P)", 0, nullptr},
    {kMenuItem, "ブロック(&B)", kCmdPaletteBlock, nullptr},
    {kMenuItem, "キャラ(&C)", kCmdPaletteChara, nullptr},
    {kMenuItem, "アイテム(&I)", kCmdPaletteItem, nullptr},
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
    {kMenuItem, "データベース(&D)", kCmdDatabase, nullptr},
    {kMenuItem, "ワールドマップ(&W)", kCmdWorldMap, nullptr},
    {kMenuItem, "システム(&S)", kCmdSystem, nullptr},
    {kMenuItem, "プロジェクトオプション(&O)", kCmdProjectOptions, nullptr},
    {kMenuItem, "ビットマップ変換ツール(&B)", kCmdBitmapConverter, nullptr},
    {kMenuEnd, nullptr, 0, nullptr},
};

QList<QKeySequence> KeysOf(const char* keys) {
  QList<QKeySequence> sequences;
  if (!keys) return sequences;
  for (const QString& key : QString::fromUtf8(keys).split(QLatin1Char(';'), Qt::SkipEmptyParts))
    sequences.push_back(QKeySequence(key));
  return sequences;
}

}  // namespace

const cMenuItem* StageMenuItems(int& count) {
  count = static_cast<int>(std::size(kStageMenu));
  return kStageMenu;
}

void BuildMenuBar(QMenuBar& bar, const cMenuItem* items, int count, const cCommandTable& commands,
                  const std::function<void(int)>& send) {
  std::vector<QMenu*> open;
  const auto refresh = [&commands](QMenu* menu) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &commands] {
      for (QAction* action : menu->actions()) {
        const int command = action->data().toInt();
        if (command == 0) continue;
        action->setEnabled(commands.Enabled(command));
        action->setCheckable(commands.Checkable(command));
        action->setChecked(commands.Checked(command));
      }
    });
    // Shortcuts of disabled actions do not fire: enable them again once the menu is
    // closed; the command table checks the rules when the command runs.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] {
      for (QAction* action : menu->actions()) action->setEnabled(true);
    });
  };
  for (int i = 0; i < count; ++i) {
    const cMenuItem& item = items[i];
    switch (item.m_eKind) {
      case kMenuPopup: {
        const QString title = QString::fromUtf8(item.m_szText);
        QMenu* menu = open.empty() ? bar.addMenu(title) : open.back()->addMenu(title);
        refresh(menu);
        open.push_back(menu);
        break;
      }
      case kMenuEnd:
        if (!open.empty()) open.pop_back();
        break;
      case kMenuSeparator:
        if (!open.empty()) open.back()->addSeparator();
        break;
      case kMenuItem: {
        if (open.empty()) break;
        QAction* action = open.back()->addAction(QString::fromUtf8(item.m_szText));
        action->setData(item.m_nCommand);
        const QList<QKeySequence> keys = KeysOf(item.m_szKeys);
        if (!keys.isEmpty()) {
          action->setShortcuts(keys);
          // The shortcut works while the menu is closed, so the window checks the
          // command's rules when it runs, not the action's enabled state.
          action->setShortcutContext(Qt::WindowShortcut);
        }
        const int command = item.m_nCommand;
        QObject::connect(action, &QAction::triggered, action, [send, command] { send(command); });
        break;
      }
    }
  }
}

}  // namespace mn::editor
