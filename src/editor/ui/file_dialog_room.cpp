#include "ui/file_dialog_room.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

namespace mn::editor {
namespace {

constexpr int kMinWidth = 820;
constexpr int kMinHeight = 480;

}  // namespace

void GiveFileDialogRoom(QFileDialog& dialog) {
  dialog.resize(std::max(dialog.width(), kMinWidth), std::max(dialog.height(), kMinHeight));
  // Qt's own children, found by the names Qt gives them; a dialog without them (a
  // native one) keeps its own layout.
  if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = view->header();
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  if (auto* side = dialog.findChild<QWidget*>(QStringLiteral("sidebar")))
    side->setMinimumWidth(side->fontMetrics().horizontalAdvance(QStringLiteral("コンピュータ")) + 48);
}

}  // namespace mn::editor
