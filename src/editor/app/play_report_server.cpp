/*
 * Accepts game-program connections on a local socket whose name changes every run, and turns their
 * bytes into Report signals. Accept wires each new socket to ReadFrom. ReadFrom keeps the socket's
 * unparsed bytes in a dynamic property between reads, so a report split over several reads is
 * joined before app::TakePlayReports parses it. Parse failure aborts the socket; otherwise it is
 * deleted once it disconnects.
 */
#include "app/play_report_server.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QUuid>
#include <QVariant>
#include <string>
#include <vector>

#include "app/play_report.h"

namespace mn::editor {
namespace {
constexpr const char* kBufferProperty = "milnestaReportBuffer";
}

cPlayReportServer::cPlayReportServer(QObject* parent) : QObject(parent) {
  connect(&m_server, &QLocalServer::newConnection, this, &cPlayReportServer::Accept);
}

bool cPlayReportServer::Listen() {
  if (m_server.isListening()) return true;
  // Only this user may write to it; the name is new for every editor run.
  m_server.setSocketOptions(QLocalServer::UserAccessOption);
  // The process id and 12 characters of a fresh UUID make the name differ between runs and between
  // editors running at once.
  const QString name = QStringLiteral("milnesta-play-%1-%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
  return m_server.listen(name);
}

void cPlayReportServer::Accept() {
  while (QLocalSocket* socket = m_server.nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Bytes may have come with the connection.
    if (socket->bytesAvailable() > 0) ReadFrom(socket);
  }
}

void cPlayReportServer::ReadFrom(QLocalSocket* socket) {
  // The bytes left over from earlier reads come first, so the new bytes continue them.
  std::string buffer = socket->property(kBufferProperty).toByteArray().toStdString();
  const QByteArray bytes = socket->readAll();
  buffer.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  std::vector<app::cPlayReport> reports;
  if (!app::TakePlayReports(buffer, reports)) {
    socket->abort();
    return;
  }
  // The buffer, as TakePlayReports left it, is stored for the next read on this socket.
  socket->setProperty(kBufferProperty, QByteArray::fromStdString(buffer));
  for (const app::cPlayReport& report : reports) emit Report(report.m_nKind);
}

}  // namespace mn::editor
