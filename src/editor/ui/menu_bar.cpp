#include "ui/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "ui/command_table.h"

namespace mn::editor {
namespace {

QList<QKeySequence> KeysOf(const char* keys) {
  QList<QKeySequence> sequences;
  if (!keys) return sequences;
  for (const QString& key : QString::fromUtf8(keys).split(QLatin1Char(';'), Qt::SkipEmptyParts))
    sequences.push_back(QKeySequence(key));
  return sequences;
}

}  // namespace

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
