#include "stage/stage_file_commands.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>

#include "base/error_log.h"
#include "app/project.h"
#include "model/palette/palette_files.h"
#include "record/record_file.h"
#include "stage/new_stage.h"
#include "stage/new_stage_dialog.h"
#include "stage/save_questions.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_file_dialog.h"
#include "stage/stage_loader.h"
#include "stage/stage_paths.h"
#include "stage/stage_save.h"
#include "stage/stage_saver.h"
#include "stage/stage_window.h"
#include "ui/message_box.h"
#include "ui/wait_window.h"

namespace mn::editor {
namespace {

// How often the interface looks whether a worker has finished.
constexpr int kWorkerPollMs = 10;

// The first line over a reader's or writer's own text (which names the file and why).
constexpr const char* kReadFailed = "ファイルの読み込みに失敗しました！";
constexpr const char* kWriteFailed = "ファイルの保存に失敗しました！";

stage::eAnswer AnswerOf(eBoxAnswer answer) {
  switch (answer) {
    case eBoxAnswer::Yes: return stage::eAnswer::Yes;
    case eBoxAnswer::No: return stage::eAnswer::No;
    case eBoxAnswer::Cancel: break;
  }
  return stage::eAnswer::Cancel;
}

// Runs the event loop until done() holds, so that the interface keeps drawing while a
// worker reads or writes the stage (the wait window holds user input off meanwhile).
// running names the loop while it runs. The loop's code: 0 once done, another when the
// loop was ended from outside (the editor quits, a load is cancelled).
int RunUntil(const std::function<bool()>& done, QPointer<QEventLoop>& running) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &done] {
    if (done()) loop.exit(0);
  });
  poll.start(kWorkerPollMs);
  running = &loop;
  const int code = loop.exec();
  running = nullptr;
  return code;
}

}  // namespace

cStageFileCommands::cStageFileCommands(cStageWindow& window)
    : QObject(&window),
      m_fnChooseFile([&window](const stage::cFileRequest& request) { return ChooseStageFile(&window, request); }),
      m_window(window) {
  setObjectName(QStringLiteral("StageFileCommands"));
}

cStageFileCommands* AddStageFileCommands(cStageWindow& window) {
  auto* commands = new cStageFileCommands(window);
  commands->Register();
  return commands;
}

void cStageFileCommands::Register() {
  cCommandTable& table = m_window.Commands();
  const stage::cStageDocument& doc = m_window.Project().m_document;
  // Commands on the open stage do nothing while none is open.
  auto stageOpen = [&doc] { return doc.m_bStageOpen; };
  table.Add(kCmdNewStage, [this] { NewStage(); });
  table.Add(kCmdOpenStage, [this] { OpenStage(); });
  table.Add(kCmdCloseStage, [this] { CloseStage(); }, stageOpen);
  table.Add(kCmdSaveStage, [this] { SaveStageCommand(true); }, stageOpen);
  table.Add(kCmdSaveStageAs, [this] { SaveStageCommand(false); }, stageOpen);
  table.Add(kCmdSaveCommonPalette, [this] { SaveCommonPalette(); });
  table.Add(kCmdLoadStagePalette, [this] { LoadStagePalette(); }, stageOpen);
  table.Add(kCmdSaveStagePalette, [this] { SaveStagePalette(); }, stageOpen);
}

stage::cStageRecords cStageFileCommands::Records() {
  app::cProject& project = m_window.Project();
  return stage::cStageRecords{project.m_stage, project.m_commonPalette, project.m_options, project.m_database};
}

void cStageFileCommands::ShowMessages(const stage::cCommandResult& result, const char* failureLead) {
  for (const stage::cUserMessage& message : result.m_messages) {
    if (!message.m_strDetail.empty()) base::LogError(message.m_strDetail);
    QString text = QString::fromStdString(message.m_strText);
    if (!message.m_strDetail.empty() && message.m_strText == message.m_strDetail)
      text = QString::fromUtf8(failureLead) + QLatin1Char('\n') + text;
    MessageBoxes().Show(&m_window, text, QString::fromStdString(message.m_strCaption));
  }
}

std::optional<std::filesystem::path> cStageFileCommands::Choose(const stage::cFileRequest& request) {
  return m_fnChooseFile ? m_fnChooseFile(request) : std::nullopt;
}

stage::cFileChooser cStageFileCommands::ChooserPausingWait() {
  return [this](const stage::cFileRequest& request) {
    cWaitWindow* wait = cWaitWindow::Current();
    if (wait) wait->Pause();
    std::optional<std::filesystem::path> chosen = Choose(request);
    if (wait) wait->Resume();
    return chosen;
  };
}

void cStageFileCommands::StageReplaced() {
  const std::string notice = m_window.Session().StageReplaced();
  if (!notice.empty()) base::TraceText(notice);
}

bool cStageFileCommands::WaitForLoader(const stage::cStageLoader& loader) {
  if (m_bCancelLoad) return false;
  // Leaving the editor ends every event loop with the application's code; the loader
  // then has not finished and the load counts as cancelled.
  const int code = RunUntil([&loader] { return loader.Done(); }, m_pLoadLoop);
  return code == 0 && !m_bCancelLoad && loader.Done();
}

void cStageFileCommands::CancelLoad() {
  m_bCancelLoad = true;
  if (m_pLoadLoop) m_pLoadLoop->exit(1);
}

void cStageFileCommands::OpenStage() {
  const std::optional<std::filesystem::path> chosen = Choose(stage::OpenStageRequest());
  if (!chosen) return;
  // A file the project cannot hold is refused before the changed stage is asked about.
  if (std::string stored; !stage::StoredStagePathOf(*chosen, stored)) {
    MessageBoxes().Show(&m_window, QString::fromStdString(stage::OutsideProjectStageText(*chosen)),
                        QString::fromUtf8(stage::kErrorCaption));
    return;
  }
  if (!ConfirmReplace()) return;
  m_bCancelLoad = false;
  app::cProject& project = m_window.Project();
  const stage::cStageRecords records = Records();
  stage::cCommandResult result;
  {
    cWaitWindow wait(&m_window, stage::kLoadWaitText, stage::kLoadWaitCaption);
    stage::cStageLoader loader;
    stage::cCommandResult begun = stage::BeginOpenStage(*chosen, records, loader);
    if (begun.m_bOk) {
      if (WaitForLoader(loader)) {
        result = stage::FinishOpenStage(project.m_document, records, loader);
      } else {
        // The stage read so far is dropped; the open stage stays as it was.
        loader.Cancel();
      }
    }
    result.Prepend(begun);
  }
  ShowMessages(result, kReadFailed);
  if (!result.m_bOk) return;
  project.m_editConfig.m_strLastStage = project.m_document.m_strStagePath;
  StageReplaced();
}

bool cStageFileCommands::SaveStage(bool overwrite, bool withCommonPalette) {
  app::cProject& project = m_window.Project();
  // A warning of the save is read before a file is chosen, not after the save.
  const stage::cNotify notify = [this](const stage::cUserMessage& message) {
    cWaitWindow* wait = cWaitWindow::Current();
    if (wait) wait->Pause();
    MessageBoxes().Show(&m_window, QString::fromStdString(message.m_strText),
                        QString::fromStdString(message.m_strCaption));
    if (wait) wait->Resume();
  };
  stage::cCommandResult result;
  {
    cWaitWindow wait(&m_window, stage::kSaveWaitText, stage::kSaveWaitCaption);
    const stage::cFileChooser choose = ChooserPausingWait();
    stage::cStageSaver saver;
    stage::cCommandResult begun =
        withCommonPalette
            ? stage::BeginSaveStageCommand(project.m_document, Records(), overwrite, choose, saver, notify)
            : stage::BeginSaveStage(project.m_document, Records(), overwrite, choose, saver, notify);
    // The file is written on the saver's thread. Should the editor quit meanwhile, the
    // save still ends here: it is never left half done.
    QPointer<QEventLoop> running;
    if (saver.Started()) RunUntil([&saver] { return saver.Done(); }, running);
    result = stage::FinishSaveStage(project.m_document, saver, std::move(begun));
  }
  ShowMessages(result, kWriteFailed);
  // A save removes surplus heroes and may have named a new file.
  m_window.Session().DocumentChanged();
  m_window.Session().ViewChanged();
  return result.m_bOk;
}

bool cStageFileCommands::SaveStageCommand(bool overwrite) { return SaveStage(overwrite, true); }

bool cStageFileCommands::SaveCommonPalette() {
  app::cProject& project = m_window.Project();
  std::string error;
  if (!model::SaveCommonPalette(project.m_commonPalette, project.m_options, Records().EntryContext(), &error)) {
    stage::cCommandResult result;
    result.Add(error, stage::kErrorCaption, error);
    ShowMessages(result, kWriteFailed);
    return false;
  }
  project.m_document.CommonPaletteSaved();
  // Saving prepares the lists (two entries each, normalised): the palette windows redraw.
  m_window.Session().PalettesEdited();
  return true;
}

void cStageFileCommands::CloseStage() {
  if (!ConfirmReplace()) return;
  SetWaitCursor();
  stage::CloseStageCommand(m_window.Project().m_document, Records());
  StageReplaced();
  SetArrowCursor();
}

void cStageFileCommands::NewStage() {
  if (!ConfirmReplace()) return;
  app::cProject& project = m_window.Project();
  app::cEditConfig& config = project.m_editConfig;
  stage::cNewStageChoices choices;
  choices.m_strTemplate = config.m_strTemplateStage;
  choices.m_nPalette = config.m_nNewStagePalette;
  choices.m_strPaletteFile = config.m_strStagePaletteFile;

  auto create = [this, &project](const stage::cNewStageChoices& wanted) {
    std::unique_ptr<cWaitWindow> wait;
    // The wait window comes up once the user agreed to discard the current stage.
    const stage::cYesNo ask = [this, &wait](const std::string& text, const std::string& caption) {
      if (!MessageBoxes().AskYesNo(&m_window, QString::fromStdString(text), QString::fromStdString(caption)))
        return false;
      wait = std::make_unique<cWaitWindow>(&m_window, stage::kNewStageWaitText, stage::kNewStageWaitCaption);
      return true;
    };
    stage::cNewStageResult made = stage::NewStage(project.m_document, Records(), wanted, ask);
    wait.reset();
    ShowMessages(made.m_result, kReadFailed);
    return made.m_eOutcome;
  };
  cNewStageDialog dialog(&m_window, m_fnChooseFile, create);
  if (!dialog.Run(choices)) return;

  config.m_strTemplateStage = choices.m_strTemplate;
  config.m_nNewStagePalette = choices.m_nPalette;
  config.m_strStagePaletteFile = choices.m_strPaletteFile;
  std::string error;
  if (!record::SaveRecord(config, app::kEditConfigPath, &error)) base::LogError(error);
  StageReplaced();
}

void cStageFileCommands::LoadStagePalette() {
  const std::optional<std::filesystem::path> chosen = Choose(stage::LoadStagePaletteRequest());
  if (!chosen || !ConfirmReplace()) return;
  const stage::cCommandResult result = stage::LoadStagePalette(m_window.Project().m_document, Records(), *chosen);
  ShowMessages(result, kReadFailed);
  if (result.m_bOk) StageReplaced();
}

void cStageFileCommands::SaveStagePalette() {
  const std::optional<std::filesystem::path> chosen = Choose(stage::SaveStagePaletteRequest());
  if (!chosen) return;
  ShowMessages(stage::SaveStagePalette(Records(), *chosen), kWriteFailed);
}

stage::cSaveQuestionActions cStageFileCommands::SaveQuestionActions() {
  stage::cSaveQuestionActions actions;
  actions.m_ask = [this](const std::string& text, const std::string& caption) {
    return AnswerOf(
        MessageBoxes().AskYesNoCancel(&m_window, QString::fromStdString(text), QString::fromStdString(caption)));
  };
  actions.m_saveStage = [this] { return SaveStage(true, false); };
  actions.m_saveCommonPalette = [this] { return SaveCommonPalette(); };
  return actions;
}

bool cStageFileCommands::ConfirmClose() {
  const bool mayClose = stage::ConfirmSaveChanges(m_window.Project().m_document, SaveQuestionActions());
  m_window.Session().DocumentChanged();
  return mayClose;
}

bool cStageFileCommands::ConfirmReplace() {
  const bool mayGoOn = stage::ConfirmStageReplace(m_window.Project().m_document, SaveQuestionActions());
  m_window.Session().DocumentChanged();
  return mayGoOn;
}

}  // namespace mn::editor
