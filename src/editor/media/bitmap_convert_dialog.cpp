/*
 * Builds and runs the bitmap conversion tool. The constructor lays out the settings form, the
 * input list and the command buttons, and all of them send command ids through RunCommand.
 * OnCommand then hands each id to AddFiles, BrowseFolder, Convert or End. OnInitDialog binds the
 * form to the project's editor conversion settings and attaches the list editor to the project's
 * convert inputs, so both live in the project rather than in the dialog. Convert copies the paths
 * and settings, runs the conversion on a worker thread while a local event loop polls a done flag,
 * and then reports one summary. The file and folder choosers come in through cChoosers, and
 * FileDialogs supplies the real Qt dialogs.
 */
#include "media/bitmap_convert_dialog.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <thread>

#include "app/project.h"
#include "media/editor_colours.h"
#include "text/cp932.h"
#include "text/stored_path.h"
#include "ui/beeper.h"
#include "ui/file_dialog_room.h"
#include "ui/form_context.h"
#include "ui/message_box.h"
#include "ui/wait_window.h"

namespace mn::editor {
namespace {

constexpr const char* kTitle = "ビットマップ変換ツール";
// Interval of the timer that checks whether the worker has finished, so a finished run is noticed
// at most about 20 ms late.
constexpr int kPollMs = 20;

// Turns a stored relative folder into an absolute, normalised path for a dialog's start directory;
// the error_code overload of absolute() reports failure in ec instead of throwing.
QString FolderOf(const char* stored) {
  std::error_code ec;
  return QString::fromStdString(std::filesystem::absolute(text::NativePath(stored), ec).lexically_normal().string());
}

// Lets the user pick several existing .bmp files, starting in the bmp folder. Cancelling returns
// an empty vector, which AddFiles treats as nothing to add.
std::vector<std::filesystem::path> ChooseBitmaps(QWidget* owner) {
  QFileDialog dialog(owner, QStringLiteral("bmpの選択"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilter(QStringLiteral("BitmapFile ( *.bmp ) (*.bmp *.BMP)"));
  dialog.setDefaultSuffix(QStringLiteral("bmp"));
  dialog.setDirectory(FolderOf("bmp\\"));
  GiveFileDialogRoom(dialog);
  std::vector<std::filesystem::path> chosen;
  if (dialog.exec() != QDialog::Accepted) return chosen;
  // QString::toStdString yields UTF-8, so non-ASCII file names reach StoredFormOf in that
  // encoding.
  for (const QString& file : dialog.selectedFiles()) chosen.emplace_back(file.toStdString());
  return chosen;
}

// Returns nullopt when the user cancels or selects nothing, and BrowseFolder then leaves the
// folder setting unchanged.
std::optional<std::filesystem::path> ChooseFolder(QWidget* owner) {
  QFileDialog dialog(owner, QStringLiteral("出力先のパス指定"), FolderOf("bmp\\convert\\"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  GiveFileDialogRoom(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace

// The default for the constructor's choosers argument; a caller can pass its own functions to
// answer without any dialog.
cBitmapConvertDialog::cChoosers cBitmapConvertDialog::FileDialogs() { return {ChooseBitmaps, ChooseFolder}; }

cBitmapConvertDialog::cBitmapConvertDialog(QWidget* owner, app::cProject& project, cChoosers choosers)
    : cDialog(nullptr, true), m_project(project), m_choosers(std::move(choosers)), m_form(media::BitmapConvertForm()),
      m_pList(new QListWidget(this)) {
  // Passing windowFlags() keeps the dialog a window; the one-argument setParent would clear the
  // window type and embed it as a child widget of owner.
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(QString::fromUtf8(kTitle));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_form.Build(this));
  m_form.SetButton("browseFolder", [this] { RunCommand(kConvertBrowseFolder); });
  layout->addWidget(m_pList, 1);

  auto* buttons = new QHBoxLayout();
  // Each pair maps a button label to its command id, which the lambda captures by value, so every
  // button reaches OnCommand the same way the OK button does.
  const std::pair<const char*, int> kButtons[] = {
      {"リストへ追加", kConvertAddToList}, {"リストのクリア", kConvertClearList}, {"変換！！", kConvertRun}};
  for (const auto& [text, command] : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(text), this);
    // With autoDefault off, a focused list button does not take over Enter, so Enter still presses
    // OK, which is made the default below.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, id = command] { RunCommand(id); });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  auto* box = new QDialogButtonBox(this);
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  // OK is not wired to the box's accepted signal; it goes through RunCommand, and OnCommand ends
  // the dialog with End(1).
  connect(ok, &QPushButton::clicked, this, [this] { RunCommand(kConvertOk); });
  layout->addWidget(box);
}

void cBitmapConvertDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  // The settings are the editor's own: every change is stored at once.
  m_form.Bind(*this, m_project.m_editConfig.m_convert);
  cListOptions options;
  // The same cap that AddFiles checks before each push.
  options.m_nMaxCount = media::kMaxConvertInputs;
  options.m_bEndLine = true;
  // No detail record: the list only holds paths, and the settings form beside it must
  // not write anything into the row under the caret.
  m_list.Attach<media::cConvertInput>(*this, m_pList, kConvertList, nullptr, &m_project.m_convertInputs, nullptr,
                                      [](int, const media::cConvertInput& input) { return input.m_strPath; },
                                      options);
  m_list.SetListAccelerators(kListVariable, 1);
  m_list.SetListPopup(kListVariable, 1);
  // The explanation and the line-colour note wrap at the width the dialog opens with:
  // its height is what their wrapped lines take there, so that no last line is cut.
  if (QLayout* box = layout()) {
    // activate() computes the layout now, so the size hints read below already include the wrapped
    // labels.
    box->activate();
    const int width = sizeHint().width();
    // Example: if sizeHint is 400x300 and the wrapped text needs 360 at width 400, the dialog
    // opens at 400x360; if the text needs only 340, it stays at 300.
    resize(width, std::max(sizeHint().height(), box->totalHeightForWidth(width)));
  }
}

// The base handler runs first for every id; ids that are not listed here do nothing more.
void cBitmapConvertDialog::OnCommand(int command) {
  cDialog::OnCommand(command);
  switch (command) {
    case kConvertOk: End(1); break;
    case kConvertAddToList: AddFiles(); break;
    case kConvertClearList:
      // The project's list itself is emptied, not just the widget; Rebuild then redraws the widget
      // from it.
      m_project.m_convertInputs.clear();
      m_list.Rebuild();
      break;
    case kConvertBrowseFolder: BrowseFolder(); break;
    case kConvertRun: Convert(); break;
    default: break;
  }
}

// Adds the files in the order the chooser returns them. A name that cannot be stored is reported
// and skipped, and reaching the cap beeps once and drops that file and every file after it.
void cBitmapConvertDialog::AddFiles() {
  if (!m_choosers.m_fnFiles) return;
  for (const std::filesystem::path& file : m_choosers.m_fnFiles(this)) {
    media::cConvertInput input;
    if (!text::StoredFormOf(file, input.m_strPath)) {
      ShowErrorFor(this, kUnstorableNameMessage, file.string().c_str());
      continue;
    }
    // The list holds at most 1000 files; what does not fit is refused.
    if (m_project.m_convertInputs.Count() >= media::kMaxConvertInputs) {
      SystemBeeper().Beep();
      break;
    }
    m_project.m_convertInputs.push_back(std::move(input));
  }
  // Runs even when nothing was added, for example after a cancelled chooser.
  m_list.Rebuild();
}

void cBitmapConvertDialog::BrowseFolder() {
  StoreAll();
  const std::optional<std::filesystem::path> chosen = m_choosers.m_fnFolder ? m_choosers.m_fnFolder(this) : std::nullopt;
  if (!chosen) return;
  std::string stored;
  if (!text::StoredFormOf(*chosen, stored)) {
    ShowErrorFor(this, kUnstorableNameMessage, chosen->string().c_str());
    return;
  }
  // The field is found by its member name, so this string must match the form definition;
  // MemberChanged is then told which field was overwritten.
  const int index = m_form.IndexOf("m_strFolder");
  *m_form.Ref(index).m_pText = stored;
  m_form.MemberChanged(index);
}

// A second click is refused while a run is active, because the event loop below still delivers
// clicks. An empty list does nothing.
void cBitmapConvertDialog::Convert() {
  if (m_bConverting || m_project.m_convertInputs.empty()) return;
  m_bConverting = true;
  StoreAll();
  // The paths and settings are copied before the worker starts, so the worker does not read the
  // list or the settings form while the user can still act.
  std::vector<std::string> inputs;
  for (const media::cConvertInput& input : m_project.m_convertInputs) inputs.push_back(input.m_strPath);
  const media::cConvertSettings settings = m_project.m_editConfig.m_convert;
  const media::cEditorColours& colours = media::EditorColours();
  const media::cConvertPalettes palettes{colours.m_aConversionPalette, colours.m_aEditorPalette};

  std::vector<std::string> failures;
  int converted = 0;
  // The worker sets done once ConvertBitmaps returns. The per-file callback reads stop and returns
  // false once it is set.
  std::atomic<bool> done{false};
  std::atomic<bool> stop{false};
  {
    cWaitWindow wait(this, kConvertWaitText, kTitle);
    // failures and converted are written only by the worker and read only after join, so they need
    // no atomics.
    std::thread worker([&] {
      converted = media::ConvertBitmaps(inputs, settings, palettes, [&](const media::cConvertResult& result) {
        if (!result.m_bOk) failures.push_back(result.m_strMessage);
        return !stop.load();
      });
      done = true;
    });
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done) loop.exit(0);
    });
    poll.start(kPollMs);
    // Leaving the editor ends every event loop: the files not yet converted are left.
    if (!done) loop.exec();
    // If the loop ended before the worker finished, stop is set so that the callback returns
    // false; join then waits for the worker to return.
    stop = !done.load();
    worker.join();
  }
  m_bConverting = false;
  // A stopped run shows no summary box.
  if (stop) return;
  // One box for the whole run: how many were converted and, with a warning, which failed.
  MessageBoxes().Report(this, QString::fromStdString(media::ConvertRunSummary(converted, failures)),
                        QString::fromUtf8(media::kConvertDoneCaption),
                        failures.empty() ? eBoxIcon::Information : eBoxIcon::Warning);
}

// Runs the tool modally with the real file dialogs.
void RunBitmapConvertDialog(QWidget* owner, app::cProject& project) {
  cBitmapConvertDialog dialog(owner, project);
  dialog.DoModal();
}

}  // namespace mn::editor
