// The stage window's menu keys: every tool window and palette window has one, no key
// serves two items, and none takes a key the system's own accelerators use elsewhere.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <map>
#include <set>

#include "stage/stage_command_ids.h"
#include "stage/stage_menu.h"

namespace mn::editor {
namespace {

TEST(StageMenu, EveryToolAndPaletteHasAKeyAndNoKeyIsTakenTwice) {
  int count = 0;
  const cMenuItem* items = StageMenuItems(count);
  std::map<QString, int> owner;  // key -> command
  for (int i = 0; i < count; ++i) {
    if (items[i].m_eKind != kMenuItem || !items[i].m_szKeys) continue;
    for (const QString& key : QString::fromUtf8(items[i].m_szKeys).split(QLatin1Char(';'))) {
      const QString normal = QKeySequence(key).toString();
      ASSERT_FALSE(normal.isEmpty()) << key.toStdString();
      EXPECT_TRUE(owner.emplace(normal, items[i].m_nCommand).second) << normal.toStdString() << " twice";
    }
  }
  const int wanted[] = {kCmdDatabase,       kCmdWorldMap,        kCmdSystem,       kCmdProjectOptions,
                        kCmdBitmapConverter, kCmdPaletteBlock,   kCmdPaletteChara, kCmdPaletteItem};
  std::set<int> withKeys;
  for (const auto& [key, command] : owner) withKeys.insert(command);
  for (int command : wanted) EXPECT_TRUE(withKeys.count(command)) << command;

  // The accelerators the palette lists hold (their clipboard keys) stay theirs.
  for (const char* reserved : {"Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+I", "Del"})
    EXPECT_EQ(owner.count(QKeySequence(QString::fromUtf8(reserved)).toString()), 0u) << reserved;
  // The system's own keys keep their commands.
  const std::pair<const char*, int> own[] = {{"Ctrl+N", kCmdNewStage}, {"Ctrl+O", kCmdOpenStage},
                                             {"Ctrl+S", kCmdSaveStage}, {"Ctrl+Z", kCmdUndo},
                                             {"Ctrl+Y", kCmdRedo},      {"F5", kCmdTestPlay},
                                             {"Ctrl+T", kCmdTestPlay},  {"F7", kCmdTestPlayAll},
                                             {"Ctrl+G", kCmdTestPlayAll}, {"Ctrl+Q", kCmdQuit}};
  for (const auto& [key, command] : own) EXPECT_EQ(owner[QKeySequence(QString::fromUtf8(key)).toString()], command) << key;
}

}  // namespace
}  // namespace mn::editor
