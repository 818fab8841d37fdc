#pragma once
// SIGTERM, SIGINT and SIGHUP close the editor the orderly way (the main window closes
// and shutdown writes its files) instead of killing it mid-run.
#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace mn::editor {

class cQuitOnSignal : public QObject {
  Q_OBJECT
 public:
  explicit cQuitOnSignal(std::function<void()> onSignal);
  ~cQuitOnSignal() override;

 private:
  std::function<void()> m_onSignal;
  std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace mn::editor
