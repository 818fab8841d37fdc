/*
 * Builds tool bar icons either from a themed name list or from a bitmap strip. It then turns a
 * button table into QActions whose triggers call a command callback; each row's m_nImage indexes
 * the icon vector.
 */
#include "ui/tool_strip.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QPixmap>
#include <QStyle>
#include <QToolBar>
#include <iterator>

#include "text/stored_path.h"

namespace mn::editor {

std::vector<QIcon> StandardToolImages() {
  struct cStdImage {
    const char* m_szTheme;
    int m_nFallback;  // a QStyle::StandardPixmap for desktops without an icon theme; -1 none
  };
  // The order matches eStdToolImage, so an index from that enum selects its icon. A row with -1
  // has no style fallback, so it gets an empty icon when the theme lacks the name.
  static const cStdImage kImages[] = {
      {"edit-cut", -1},
      {"edit-copy", -1},
      {"edit-paste", -1},
      {"edit-undo", QStyle::SP_ArrowBack},
      {"edit-redo", QStyle::SP_ArrowForward},
      {"edit-delete", QStyle::SP_TrashIcon},
      {"document-new", QStyle::SP_FileIcon},
      {"document-open", QStyle::SP_DialogOpenButton},
      {"document-save", QStyle::SP_DialogSaveButton},
      {"document-print-preview", -1},
      {"document-properties", QStyle::SP_FileDialogInfoView},
      {"help-contents", QStyle::SP_DialogHelpButton},
      {"edit-find", -1},
      {"edit-find-replace", -1},
      {"document-print", -1},
  };
  std::vector<QIcon> images;
  QStyle* style = QApplication::style();
  for (const cStdImage& image : kImages) {
    const QIcon fallback = image.m_nFallback >= 0 && style
                               ? style->standardIcon(static_cast<QStyle::StandardPixmap>(image.m_nFallback))
                               : QIcon();
    images.push_back(QIcon::fromTheme(QString::fromLatin1(image.m_szTheme), fallback));
  }
  return images;
}

std::vector<QIcon> ToolStripImages(const char* storedStrip) {
  const QPixmap strip(QString::fromStdString(text::NativePath(storedStrip).string()));
  std::vector<QIcon> images;
  // Only whole 16-pixel cells are taken, each the top 15 rows. A 50-pixel strip yields 3 images
  // and drops the last 2 columns; an unreadable file gives a null pixmap of width 0 and no images.
  for (int x = 0; x + 16 <= strip.width(); x += 16) images.emplace_back(strip.copy(x, 0, 16, 15));
  return images;
}

std::vector<QAction*> AddToolBarButtons(QToolBar& bar, const cToolButton* buttons, int count,
                                        const std::vector<QIcon>& images,
                                        const std::function<void(int)>& send) {
  std::vector<QAction*> actions;
  QActionGroup* group = nullptr;
  for (int i = 0; i < count; ++i) {
    const cToolButton& b = buttons[i];
    if (b.m_nStyle == kToolSeparator) {
      bar.addSeparator();
      actions.push_back(nullptr);
      continue;
    }
    const QString text = QString::fromUtf8(b.m_szText);
    QAction* action = bar.addAction(text);
    // An image index outside the list leaves the button with text only.
    if (b.m_nImage >= 0 && b.m_nImage < static_cast<int>(images.size()))
      action->setIcon(images[static_cast<std::size_t>(b.m_nImage)]);
    action->setToolTip(text);
    action->setData(b.m_nCommand);
    if (b.m_nStyle == kToolCheckGroup) {
      // There is one group per call, so all check-group rows in a table exclude each other, even
      // across separators.
      if (!group) group = new QActionGroup(&bar);
      action->setCheckable(true);
      group->addAction(action);
    }
    const int command = b.m_nCommand;
    // The command is copied into the lambda, and using the bar as context drops the connection
    // when the bar is destroyed.
    QObject::connect(action, &QAction::triggered, &bar, [send, command] { send(command); });
    actions.push_back(action);
  }
  return actions;
}

}  // namespace mn::editor
