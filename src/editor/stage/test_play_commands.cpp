#include "stage/test_play_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "app/play_report.h"
#include "app/play_report_server.h"
#include "app/project.h"
#include "base/error_log.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_file_commands.h"
#include "stage/stage_window.h"
#include "ui/message_box.h"

namespace mn::editor {

cTestPlayCommands::cTestPlayCommands(cStageWindow& window) : QObject(&window), m_window(window) {
  setObjectName(QStringLiteral("TestPlayCommands"));
  m_clock.start();
  m_fnNow = [this] { return static_cast<std::int64_t>(m_clock.elapsed()); };
  m_pServer = new cPlayReportServer(this);
  connect(m_pServer, &cPlayReportServer::Report, this, &cTestPlayCommands::ReportReceived);
}

cTestPlayCommands::~cTestPlayCommands() {
  // The editor goes away: the game programs it started go with it.
  for (QProcess* process : findChildren<QProcess*>()) {
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
  }
}

cTestPlayCommands* AddTestPlayCommands(cStageWindow& window) {
  auto* commands = new cTestPlayCommands(window);
  commands->Register();
  return commands;
}

void cTestPlayCommands::Register() {
  cCommandTable& table = m_window.Commands();
  const stage::cStageDocument& doc = m_window.Project().m_document;
  // One stage needs an open stage; the whole game always runs.
  table.Add(kCmdTestPlay, [this] { StartTestPlay(false); }, [&doc] { return doc.m_bStageOpen; });
  table.Add(kCmdTestPlayAll, [this] { StartTestPlay(true); });
}

app::eTestPlayStart cTestPlayCommands::StartTestPlay(bool wholeGame) {
  app::cTestPlayActions actions;
  actions.m_saveStage = [this] { return m_window.FileCommands()->SaveStageOnly(); };
  actions.m_start = [this](const app::cGameLaunch& launch) { return StartProcess(launch); };
  actions.m_show = [this](const std::string& text, const std::string& caption) {
    MessageBoxes().Show(&m_window, QString::fromStdString(text), QString::fromStdString(caption));
  };
  const app::eTestPlayStart result = m_launcher.Start(m_window.Project(), wholeGame, m_fnNow(), actions);
  // The save cleared the modified flags and the undo history went: the title and the
  // view follow.
  m_window.Session().DocumentChanged();
  m_window.Session().ViewChanged();
  if (result == app::eTestPlayStart::Started) emit Started();
  return result;
}

bool cTestPlayCommands::StartProcess(const app::cGameLaunch& launch) {
  if (!m_pServer->Listen()) base::LogError("test play: the report socket could not be made");
  auto* process = new QProcess(this);
  const QString folder = QDir(QString::fromStdString(launch.m_workFolder.string())).absolutePath();
  process->setProgram(QFileInfo(QDir(folder), QString::fromStdString(launch.m_program.string())).absoluteFilePath());
  QStringList arguments;
  for (const std::string& argument : launch.m_args) arguments << QString::fromStdString(argument);
  process->setArguments(arguments);
  process->setWorkingDirectory(folder);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromUtf8(app::kPlayReportVariable), m_pServer->Name());
  process->setProcessEnvironment(environment);
  // What the game prints goes where the editor's own output goes, never into memory.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start();
  if (!process->waitForStarted()) {
    base::LogError("test play: " + process->errorString().toStdString());
    delete process;
    return false;
  }
  // A program that ends without its report still ends the play.
  connect(process, &QProcess::finished, this, [this, process] {
    const bool current = m_pProcess == process;
    if (current) m_pProcess = nullptr;
    process->deleteLater();
    if (current) EndPlay();
  });
  m_pProcess = process;
  return true;
}

void cTestPlayCommands::ReportReceived(int kind) {
  if (kind == app::kReportPlayEnded) EndPlay();
}

void cTestPlayCommands::EndPlay() {
  // A program still running after its report is no longer this play's.
  m_pProcess = nullptr;
  if (!m_launcher.End(m_window.Project())) return;
  m_window.activateWindow();
  m_window.raise();
  emit Ended();
}

}  // namespace mn::editor
