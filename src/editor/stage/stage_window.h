#pragma once
// The main editing window. It shows the current stage; while no stage is open its view
// is black. Closing it ends the editor.
#include <QMainWindow>

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cStageWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit cStageWindow(app::cProject& project, QWidget* owner = nullptr);
  void UpdateTitle();

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void RestorePlacement();
  void StorePlacement();

  app::cProject& m_project;
};

}  // namespace mn::editor
