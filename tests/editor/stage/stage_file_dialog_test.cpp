#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>

#include "stage/stage_file_dialog.h"
#include "stage/stage_save.h"
#include "support/test_folder.h"

namespace mn::editor {
namespace {
namespace fs = std::filesystem;

// The save dialog starts in the request's folder (found case-insensitively, as stored
// paths are), offers the proposed name, adds the default extension and answers the
// chosen native file.
TEST(StageFileDialog, SaveRequestBecomesTheDialogAndItsAnswer) {
  mn::test::cTestFolder folder;
  fs::create_directories("Data/Stg4");
  const stage::cFileRequest request = stage::SaveStageRequest(".\\data\\stg4\\a.stg4_513");
  const QString expectedFolder = QString::fromStdString(fs::absolute("Data/Stg4").string());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("保存先のファイルの選択"));
    EXPECT_EQ(dialog->directory().absolutePath(), expectedFolder);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("stg4_513"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("StageFile ( *.stg4_513 ) (*.stg4_513)")});
    static_cast<QDialog*>(dialog)->accept();  // OK with the proposed name
  });
  const std::optional<fs::path> chosen = ChooseStageFile(nullptr, request);
  EXPECT_TRUE(seen);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, fs::absolute("Data/Stg4/a.stg4_513"));
}

}  // namespace
}  // namespace mn::editor
