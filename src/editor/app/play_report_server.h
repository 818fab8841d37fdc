#pragma once
// Where the game program's end reports arrive: a local socket with a name of this
// editor's own, which the game program finds in its environment. Each connection may
// carry any number of reports; a connection whose bytes are no report is dropped.
#include <QLocalServer>
#include <QString>

class QLocalSocket;

namespace mn::editor {

class cPlayReportServer : public QObject {
  Q_OBJECT
 public:
  explicit cPlayReportServer(QObject* parent = nullptr);
  // Listens, once; false when the socket cannot be made.
  bool Listen();
  // The name the game program connects to (empty before Listen).
  QString Name() const { return m_server.fullServerName(); }

 signals:
  void Report(int kind);

 private:
  void Accept();
  void ReadFrom(QLocalSocket* socket);

  QLocalServer m_server;
};

}  // namespace mn::editor
