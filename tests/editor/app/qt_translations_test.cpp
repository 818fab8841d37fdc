// Qt's own texts in Japanese: the buttons of a message box and the file dialog's
// labels come from the translations the set-up installs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "app/qt_translations.h"

namespace mn::editor {
namespace {

TEST(QtTranslations, MessageBoxButtonsAndFileDialogSpeakJapanese) {
  QTranslator* translator = InstallQtTranslations(*qApp);
  ASSERT_NE(translator, nullptr) << "Qt's Japanese translations are not installed (qt6-translations-l10n)";
  {
    QMessageBox box(QMessageBox::Question, QStringLiteral("保存確認"), QStringLiteral("保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")))
        << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")));
    EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));
  }
  {
    QFileDialog dialog(nullptr, QStringLiteral("読み込むファイルの選択"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("キャンセル"));
    EXPECT_TRUE(dialog.labelText(QFileDialog::FileName).contains(QStringLiteral("ファイル名")))
        << dialog.labelText(QFileDialog::FileName).toStdString();
  }
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

}  // namespace
}  // namespace mn::editor
