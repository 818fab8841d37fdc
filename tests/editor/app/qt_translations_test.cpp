// Qt's own texts in Japanese: the buttons of a message box and the file dialog's
// labels come from the translations the set-up installs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QHeaderView>
#include <QThread>
#include <QTranslator>
#include <QTreeView>

#include "app/qt_translations.h"
#include "support/test_folder.h"
#include "ui/file_dialog_room.h"

namespace mn::editor {
namespace {

// Each check below runs under this test's own translator, which is removed again at the end so
// that later tests see Qt's untranslated texts.
TEST(QtTranslations, MessageBoxButtonsAndFileDialogSpeakJapanese) {
  // The returned translator is installed on the application and is owned by the caller. A null
  // result means none was installed, as the assertion's message says, and this test then stops.
  QTranslator* translator = InstallQtTranslations(*qApp);
  ASSERT_NE(translator, nullptr) << "Qt's Japanese translations are not installed (qt6-translations-l10n)";
  {
    QMessageBox box(QMessageBox::Question, QStringLiteral("保存確認"), QStringLiteral("保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Only the start of each button text is compared, so any text after the Japanese word does not
    // fail the check.
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")));
    EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));
  }
  {
    QFileDialog dialog(nullptr, QStringLiteral("読み込むファイルの選択"));
    // Forces Qt's own widget dialog instead of the platform's, so that labelText gives the labels
    // Qt's translations supply.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("キャンセル"));
    EXPECT_TRUE(dialog.labelText(QFileDialog::FileName).contains(QStringLiteral("ファイル名")))
        << dialog.labelText(QFileDialog::FileName).toStdString();
  }
  // The translator is removed from the application before it is deleted, so that no later lookup
  // reaches the freed object.
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

// The detail columns of the editor's file dialogs show their size, type and date whole,
// and the side bar its place names.
TEST(QtTranslations, FileDialogColumnsFitWhatTheyShow) {
  ::mn::test::cTestFolder folder;
  ::mn::test::WriteFile("data/stg4/Default.stg4_513", std::string(28000, 'x'));
  // Here a null translator is tolerated: the width checks still hold with untranslated texts, and
  // the clean-up at the end runs only when one was installed.
  QTranslator* translator = InstallQtTranslations(*qApp);
  QFileDialog dialog(nullptr, QStringLiteral("読み込むファイルの選択"), QStringLiteral("data/stg4"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setViewMode(QFileDialog::Detail);
  // The columns are widened before the dialog is shown and before its model has any rows, so the
  // widths checked below must come from this call.
  GiveFileDialogRoom(dialog);
  dialog.show();
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr);
  // The file model fills the view asynchronously. Events are pumped up to 100 times with a 10 ms
  // pause, about one second, until the folder's one file appears as a row.
  for (int i = 0; i < 100 && (!view->model() || view->model()->rowCount(view->rootIndex()) == 0); ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
  // One more pass lets any resizing that follows the arrival of the rows finish before any width
  // is measured.
  QApplication::processEvents();
  ASSERT_GT(view->model()->rowCount(view->rootIndex()), 0);
  // Column 0, the name, is skipped. Every later column must be at least as wide as the widest
  // content Qt reports for it.
  for (int column = 1; column < view->header()->count(); ++column)
    EXPECT_GE(view->columnWidth(column), static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column)) << column;
  // Column 3 of Qt's detail view is the date. The file's date text is measured in the view's own
  // font, so a date that had to be cut short fails.
  const QModelIndex date = view->model()->index(0, 3, view->rootIndex());
  const QString shown = view->model()->data(date).toString();
  EXPECT_GE(view->columnWidth(3), view->fontMetrics().horizontalAdvance(shown)) << shown.toStdString();
  dialog.hide();
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace
}  // namespace mn::editor
