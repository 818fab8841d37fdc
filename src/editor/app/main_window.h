#pragma once
// The hidden owner window. Its destruction is the only way out of the editor: the stage
// window's close and every fatal error end up closing it.
#include <QWidget>

namespace mn::editor {

class cMainWindow : public QWidget {
  Q_OBJECT
 public:
  cMainWindow();
  // Posts a close request (safe from any thread).
  void RequestClose();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
#ifdef Q_OS_WIN
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif

 signals:
  void Closing();
  // A game program's end report arrived as a copy-data message (Windows).
  void EndReport(int kind);
};

}  // namespace mn::editor
