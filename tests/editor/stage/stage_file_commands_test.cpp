// The stage window's file commands driven through its command table, with the file
// dialog and the message boxes answered by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <unistd.h>

#include "app/editor_app.h"
#include "model/palette/palette_files.h"
#include "record/record_file.h"
#include "stage/new_stage.h"
#include "stage/new_stage_dialog.h"
#include "stage/save_questions.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_file.h"
#include "stage/stage_file_commands.h"
#include "stage/stage_paths.h"
#include "stage/stage_save.h"
#include "stage/undo_history.h"
#include "support/test_folder.h"
#include "text/stored_path.h"
#include "editor/support/editor_fixture.h"
#include "editor/ui/ui_test_support.h"
#include "ui/wait_window.h"

namespace mn::editor {
namespace {
namespace fs = std::filesystem;

// The stage path in its stored form: relative, backslash-separated and starting with ".\\". The
// dialog hook answers absolute native paths, but the document path, the last-stage setting and the
// window title are all compared against this form.
constexpr const char* kDefaultStage = ".\\data\\stg4\\Default.stg4_513";

// The placed blocks as "index:graphic" pairs: what a load or a save must keep.
std::string BlockCells(const stage::cStage& stage) {
  std::string cells;
  stage.m_layerBlocks.ForEach([&](int index, const model::cEdBlock& block) {
    // Every entry ends in ';', so block 12 with graphic 7 adds "12:7;". Comparing these strings
    // checks positions and graphics together, and an empty string means no block is placed, which
    // is how a closed stage is recognised later.
    cells += std::to_string(index) + ":" + std::to_string(block.m_nGraphicNo) + ";";
  });
  return cells;
}

// Each test gets a fresh project and a running editor whose file dialog is replaced. A command
// that would show a dialog records its request in m_requests and receives m_answer instead.
class StageFileCommands : public test::cEditorTest {
 protected:
  void SetUp() override {
    // An ASSERT in SetUp ends the test before Start runs, so no editor is started on a project
    // that failed to build.
    ASSERT_TRUE(MakeProject());
    Start();
  }

  // The editor with the file dialog answered by the test.
  void Start() {
    ASSERT_TRUE(StartEditor());
    m_window = m_editor->StageWindow();
    // Every request is logged, so tests can check titles, default extensions and filters, and can
    // count how many dialogs a command raised. The path handed back is whatever m_answer holds
    // when the dialog is asked, not when the hook was installed.
    m_window->FileCommands()->m_fnChooseFile = [this](const stage::cFileRequest& request) {
      m_requests.push_back(request);
      return m_answer;
    };
  }

  stage::cStageDocument& Doc() { return Project().m_document; }
  stage::cStageContext Context() {
    return stage::StageContextOf(Project().m_database, Project().m_commonPalette, Project().m_options);
  }
  QString Title() const { return m_window->windowTitle(); }

  // fs::absolute resolves against the current working folder. This gives the absolute path a real
  // dialog would return, and the editor turns it back into the ".\\data\\..." form.
  void Answer(const fs::path& relative) { m_answer = fs::absolute(relative); }

  void OpenDefaultStage() {
    Answer("data/stg4/Default.stg4_513");
    // Opening through the command, not by loading directly, sets the path, the title and the
    // last-stage setting the way a user's open would.
    ASSERT_TRUE(m_window->SendCommand(kCmdOpenStage));
    ASSERT_TRUE(Doc().m_bStageOpen);
  }

  // A placed block that differs from whatever the cell held.
  int PlaceBlock(int x, int y) {
    stage::cStage& stage = Project().m_stage;
    // Entry 1 of the stage palette is copied so that every field other than the graphic holds a
    // valid block.
    model::cEdBlock block = stage.m_palette.m_listBlocks.At(1);
    // Choosing 8 when the cell already shows 7, and 7 otherwise, guarantees the cell changes. A
    // later match against the file on disk therefore proves the edit was written.
    block.m_nGraphicNo = static_cast<std::int16_t>(stage.Block(stage.CellIndex(x, y)).m_nGraphicNo == 7 ? 8 : 7);
    stage.m_layerBlocks.SetCopy(stage.CellIndex(x, y), block);
    // This tells the session the stage changed. The tests depend on it for the modified flag, the
    // title's " *" and the save question.
    m_window->Session().StageEdited();
    return block.m_nGraphicNo;
  }

  // Runs command while dialogInput works on the new-stage dialog once it is up.
  void WithNewStageDialog(const std::function<void(cNewStageDialog&)>& dialogInput) {
    bool seen = false;
    // The dialog is modal, so SendCommand blocks in the dialog's event loop. A zero-delay single
    // shot runs inside that loop, by which time the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* dialog = dynamic_cast<cNewStageDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      seen = true;
      dialogInput(*dialog);
      // Cancelling a dialog that dialogInput left open ends the modal loop, so SendCommand returns
      // instead of waiting forever.
      if (dialog->IsOpen()) dialog->RunCommand(kNewStageCancel);
    });
    EXPECT_TRUE(m_window->SendCommand(kCmdNewStage));
    // seen shows the timer callback found a dialog at all. An ASSERT inside the lambda only leaves
    // the lambda and cannot stop the test.
    EXPECT_TRUE(seen);
  }

  // Records the caption and text of every message box. m_eChoice answers the three-way save
  // questions and m_bAnswer answers the yes/no ones.
  test::cRecordedBoxes m_boxes;
  cStageWindow* m_window = nullptr;
  std::vector<stage::cFileRequest> m_requests;
  // Empty until Answer or a test sets it.
  std::optional<fs::path> m_answer;
};

TEST_F(StageFileCommands, OpenSaveAndSaveAs) {
  EXPECT_EQ(Title(), QStringLiteral("ミルネスタ"));
  // With no stage open the title is the program name alone, and saving is disabled.
  EXPECT_FALSE(m_window->Commands().Enabled(kCmdSaveStage));
  OpenDefaultStage();
  // Exactly one request so far: the open dialog.
  ASSERT_EQ(m_requests.size(), 1u);
  EXPECT_EQ(m_requests[0].m_strTitle, "読み込むファイルの選択");
  // The title is the program name, two spaces, then the stored path.
  EXPECT_EQ(Title(), QStringLiteral("ミルネスタ  .\\data\\stg4\\Default.stg4_513"));
  EXPECT_EQ(Doc().m_strStagePath, kDefaultStage);
  EXPECT_EQ(Project().m_editConfig.m_strLastStage, kDefaultStage);
  stage::cStage direct;
  // A direct load of the same file is the reference for what the open command should have
  // produced.
  ASSERT_TRUE(stage::LoadStageFile(direct, kDefaultStage, Context()));
  // Guards against two empty stages comparing equal.
  EXPECT_FALSE(BlockCells(direct).empty());
  EXPECT_EQ(BlockCells(Project().m_stage), BlockCells(direct));
  EXPECT_EQ(Project().m_stage.m_nWidth, direct.m_nWidth);

  // Overwrite: the file is written in place without a dialog, the common palette too.
  const int graphic = PlaceBlock(3, 2);
  Doc().MarkCommonPaletteModified();
  // With the palette marked modified and its file deleted, the file reappearing proves the stage
  // save wrote the common palette as well.
  fs::remove(text::NativePath(model::kCommonPalettePath));
  ASSERT_TRUE(m_window->SendCommand(kCmdSaveStage));
  // Still one request: overwriting the current file raises no dialog.
  EXPECT_EQ(m_requests.size(), 1u);
  EXPECT_FALSE(Doc().m_bStageModified);
  EXPECT_FALSE(Doc().m_bCommonPaletteModified);
  EXPECT_TRUE(fs::exists(text::NativePath(model::kCommonPalettePath)));
  for (const QString& caption : m_boxes.m_astrCaptions) EXPECT_NE(caption, QStringLiteral("エラー"));
  stage::cStage saved;
  ASSERT_TRUE(stage::LoadStageFile(saved, kDefaultStage, Context()));
  EXPECT_EQ(saved.Block(saved.CellIndex(3, 2)).m_nGraphicNo, graphic);

  // Save as: a new file and a new title; the old file stays as it was.
  const std::string before = mn::test::ReadFile("data/stg4/Default.stg4_513");
  PlaceBlock(4, 2);
  Answer("data/stg4/Copy.stg4_513");
  ASSERT_TRUE(m_window->SendCommand(kCmdSaveStageAs));
  ASSERT_EQ(m_requests.size(), 2u);
  EXPECT_EQ(m_requests[1].m_strTitle, "保存先のファイルの選択");
  // The default extension carries no leading dot.
  EXPECT_EQ(m_requests[1].m_strDefaultExt, "stg4_513");
  EXPECT_EQ(Doc().m_strStagePath, ".\\data\\stg4\\Copy.stg4_513");
  EXPECT_EQ(Title(), QStringLiteral("ミルネスタ  .\\data\\stg4\\Copy.stg4_513"));
  EXPECT_EQ(mn::test::ReadFile("data/stg4/Default.stg4_513"), before);
  stage::cStage copy;
  ASSERT_TRUE(stage::LoadStageFile(copy, ".\\data\\stg4\\Copy.stg4_513", Context()));
  EXPECT_EQ(BlockCells(copy), BlockCells(Project().m_stage));

  // The common palette alone.
  Doc().MarkCommonPaletteModified();
  fs::remove(text::NativePath(model::kCommonPalettePath));
  // Saving the common palette alone writes its file and clears its flag, with no stage save
  // involved.
  ASSERT_TRUE(m_window->SendCommand(kCmdSaveCommonPalette));
  EXPECT_FALSE(Doc().m_bCommonPaletteModified);
  EXPECT_TRUE(fs::exists(text::NativePath(model::kCommonPalettePath)));
}

TEST_F(StageFileCommands, TheNoHeroWarningComesOnceAndBeforeTheFileDialog) {
  OpenDefaultStage();
  Project().m_stage.m_layerCharas.ClearAll();
  ASSERT_FALSE(Project().m_stage.HasHero());
  // Cleared so the count below starts at zero.
  m_boxes.m_astrCaptions.clear();
  // 99 is a sentinel: if the file hook never runs, the check that it saw one box fails.
  std::size_t boxesWhenAsked = 99;
  m_window->FileCommands()->m_fnChooseFile = [&](const stage::cFileRequest&) {
    // The number of boxes at the moment the file is asked for shows the warning came before the
    // dialog.
    boxesWhenAsked = m_boxes.m_astrCaptions.size();
    return std::optional<fs::path>(fs::absolute("data/stg4/NoHero.stg4_513"));
  };
  ASSERT_TRUE(m_window->SendCommand(kCmdSaveStageAs));
  EXPECT_EQ(boxesWhenAsked, 1u);
  // Exactly one warning in total, so it is not shown again after the file is chosen.
  EXPECT_EQ(std::count(m_boxes.m_astrCaptions.begin(), m_boxes.m_astrCaptions.end(), QStringLiteral("警告")), 1);
  // After the warning the save still goes ahead and the file is written.
  EXPECT_TRUE(fs::exists("data/stg4/NoHero.stg4_513"));
}

TEST_F(StageFileCommands, FailedOpenAndFailedSaveKeepTheStage) {
  OpenDefaultStage();
  PlaceBlock(1, 1);
  // An undo step lets the test show that a failed open keeps the undo history (count 1 below).
  Project().m_undo.RecordUndoStep(Project().m_stage, stage::kUndoAllLayers);
  const std::string cells = BlockCells(Project().m_stage);
  // Cleared so back() is the failure message.
  m_boxes.m_astrTexts.clear();

  // A file that is not a stage: the message, and the open stage goes on unchanged (the
  // changes were not to be saved).
  m_boxes.m_eChoice = eBoxAnswer::No;
  mn::test::WriteFile("data/stg4/Bad.stg4_513", "not a stage");
  Answer("data/stg4/Bad.stg4_513");
  ASSERT_TRUE(m_window->SendCommand(kCmdOpenStage));
  ASSERT_FALSE(m_boxes.m_astrTexts.empty());
  EXPECT_EQ(m_boxes.m_astrTexts.back(),
            QStringLiteral("ステージファイル .\\data\\stg4\\Bad.stg4_513 の読み込みに失敗しました！"));
  // Path, modified flag, blocks and undo history are all as before. The failed load replaced
  // nothing, even though the stage had already been let go at the question.
  EXPECT_EQ(Doc().m_strStagePath, kDefaultStage);
  EXPECT_TRUE(Doc().m_bStageModified);
  EXPECT_EQ(BlockCells(Project().m_stage), cells);
  EXPECT_EQ(Project().m_undo.UndoCount(), 1);

  // A file that cannot be written (its folder is a file): an error, nothing lost.
  Answer("data/PrjOption.dat/x.stg4_513");
  m_boxes.m_astrCaptions.clear();
  m_boxes.m_astrTexts.clear();
  EXPECT_TRUE(m_window->SendCommand(kCmdSaveStageAs));
  // Several boxes may appear. Captions and texts are recorded in pairs, so the error's index also
  // picks out its text.
  const auto error = std::find(m_boxes.m_astrCaptions.begin(), m_boxes.m_astrCaptions.end(), QStringLiteral("エラー"));
  ASSERT_NE(error, m_boxes.m_astrCaptions.end());
  // The message names the stage, not the save's temporary, and the system's reason follows.
  EXPECT_EQ(m_boxes.m_astrTexts[static_cast<std::size_t>(error - m_boxes.m_astrCaptions.begin())],
            QStringLiteral("ステージファイル .\\data\\PrjOption.dat\\x.stg4_513 を保存できませんでした！\n(Not a directory)"));
  EXPECT_TRUE(Doc().m_bStageModified);
  EXPECT_EQ(Doc().m_strStagePath, kDefaultStage);
  EXPECT_EQ(BlockCells(Project().m_stage), cells);
}

TEST_F(StageFileCommands, NewStageWithoutPaletteDataThenClose) {
  // Starting from the template option makes the dialog show its template field.
  Project().m_editConfig.m_nNewStagePalette = stage::kNewPaletteTemplate;
  WithNewStageDialog([&](cNewStageDialog& dialog) {
    EXPECT_EQ(dialog.TemplateEdit()->text(), QStringLiteral("data\\stg4\\Default.stg4_***"));
    dialog.PaletteCombo()->setCurrentIndex(stage::kNewPaletteEmpty);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices. It is emitted
    // by hand so the dialog reacts as it would to a click.
    emit dialog.PaletteCombo()->activated(stage::kNewPaletteEmpty);
    // No keeps the dialog open; Yes creates the stage.
    m_boxes.m_bAnswer = false;
    dialog.RunCommand(kNewStageOk);
    EXPECT_TRUE(dialog.IsOpen());
    m_boxes.m_bAnswer = true;
    dialog.RunCommand(kNewStageOk);
    EXPECT_FALSE(dialog.IsOpen());
  });
  ASSERT_GE(m_boxes.m_astrTexts.size(), 2u);
  // The first box recorded is that confirmation question.
  EXPECT_EQ(m_boxes.m_astrTexts[0], QString::fromUtf8(stage::kNewStageQuestion));
  EXPECT_EQ(m_boxes.m_astrCaptions[0], QStringLiteral("新規作成の確認"));
  EXPECT_TRUE(Doc().m_bStageOpen);
  // A new stage has no path yet, so the title stays plain.
  EXPECT_TRUE(Doc().m_strStagePath.empty());
  EXPECT_EQ(Title(), QStringLiteral("ミルネスタ"));
  stage::cStage templ;
  ASSERT_TRUE(stage::LoadStageFile(templ, kDefaultStage, Context()));
  // With the empty-palette option, the blocks still come from the template file, which is Default
  // here.
  EXPECT_EQ(BlockCells(Project().m_stage), BlockCells(templ));
  EXPECT_EQ(Project().m_stage.m_palette.m_listBlocks.size(), 2u);
  // The option chosen in the dialog is kept in memory and written to the edit config file, as the
  // reload below shows.
  EXPECT_EQ(Project().m_editConfig.m_nNewStagePalette, stage::kNewPaletteEmpty);
  app::cEditConfig stored;
  ASSERT_TRUE(record::LoadRecord(stored, app::kEditConfigPath));
  EXPECT_EQ(stored.m_nNewStagePalette, stage::kNewPaletteEmpty);

  // Closing clears the stage and disables the close command until another stage opens.
  EXPECT_TRUE(m_window->Commands().Enabled(kCmdCloseStage));
  ASSERT_TRUE(m_window->SendCommand(kCmdCloseStage));
  EXPECT_FALSE(Doc().m_bStageOpen);
  EXPECT_TRUE(BlockCells(Project().m_stage).empty());
  EXPECT_FALSE(m_window->Commands().Enabled(kCmdCloseStage));
}

TEST_F(StageFileCommands, NewStageWithAMissingPaletteFileChangesNothing) {
  OpenDefaultStage();
  std::string before;
  // The whole serialised stage is compared, not just the blocks, to show nothing changed.
  ASSERT_TRUE(stage::StageFileBytes(Project().m_stage, Context(), before));
  m_boxes.m_astrTexts.clear();
  // This answer goes to the palette browse button; the file does not exist.
  Answer("data/plt4/Nothing.plt4");
  WithNewStageDialog([&](cNewStageDialog& dialog) {
    dialog.PaletteCombo()->setCurrentIndex(stage::kNewPaletteFile);
    emit dialog.PaletteCombo()->activated(stage::kNewPaletteFile);
    // Browsing raises the palette file request checked below and fills the field with the path in
    // stored form.
    dialog.RunCommand(kNewStageBrowsePalette);
    EXPECT_EQ(dialog.PaletteFileEdit()->text(), QStringLiteral(".\\data\\plt4\\Nothing.plt4"));
    // OK closes the dialog even though the file is missing; the not-found message comes afterwards
    // as the second box.
    dialog.RunCommand(kNewStageOk);
    EXPECT_FALSE(dialog.IsOpen());
  });
  ASSERT_EQ(m_requests.back().m_strTitle, "ステージパレットの選択");
  ASSERT_EQ(m_boxes.m_astrTexts.size(), 2u);
  EXPECT_EQ(m_boxes.m_astrTexts[1],
            QStringLiteral("ステージパレットファイル .\\data\\plt4\\Nothing.plt4 が見つかりません！"));
  std::string after;
  ASSERT_TRUE(stage::StageFileBytes(Project().m_stage, Context(), after));
  EXPECT_EQ(after, before);
  EXPECT_EQ(Doc().m_strStagePath, kDefaultStage);
  // The palette option keeps its earlier value and no edit config file is written, because the
  // failed new stage stored nothing.
  EXPECT_EQ(Project().m_editConfig.m_nNewStagePalette, stage::kNewPaletteEmpty);
  EXPECT_FALSE(fs::exists(text::NativePath(app::kEditConfigPath)));
}

TEST_F(StageFileCommands, StagePaletteSavedAndLoadedBack) {
  OpenDefaultStage();
  model::cEntryList<model::cEdBlock>& blocks = Project().m_stage.m_palette.m_listBlocks;
  // The saved graphic is remembered so the reload can be checked against it.
  const std::int16_t saved = blocks.At(1).m_nGraphicNo;
  Answer("data/plt4/Mine.plt4");
  ASSERT_TRUE(m_window->SendCommand(kCmdSaveStagePalette));
  EXPECT_EQ(m_requests.back().m_strDefaultExt, "plt4");
  ASSERT_TRUE(fs::exists("data/plt4/Mine.plt4"));

  // The palette is changed after saving, and an undo step is recorded so the test can see the load
  // clear the history.
  blocks.At(1).m_nGraphicNo = static_cast<std::int16_t>(saved + 1);
  Project().m_undo.RecordUndoStep(Project().m_stage, stage::kUndoAllLayers);
  ASSERT_EQ(Project().m_undo.UndoCount(), 1);
  ASSERT_TRUE(m_window->SendCommand(kCmdLoadStagePalette));
  EXPECT_EQ(m_requests.back().m_strFilter, "StagePaletteFile ( *.plt4 )");
  // Loading restores the saved entry, marks the stage modified and empties the undo history (count
  // 0).
  EXPECT_EQ(Project().m_stage.m_palette.m_listBlocks.At(1).m_nGraphicNo, saved);
  EXPECT_TRUE(Doc().m_bStageModified);
  EXPECT_EQ(Project().m_undo.UndoCount(), 0);

  // An unreadable palette file: the message, and the palette stays.
  Project().m_stage.m_palette.m_listBlocks.At(1).m_nGraphicNo = static_cast<std::int16_t>(saved + 1);
  // Three zero bytes, too short to be a palette file.
  mn::test::WriteFile("data/plt4/Bad.plt4", std::string(3, '\0'));
  Answer("data/plt4/Bad.plt4");
  m_boxes.m_astrCaptions.clear();
  m_boxes.m_astrTexts.clear();
  m_boxes.m_eChoice = eBoxAnswer::No;  // the loaded palette changed the stage: it is asked about
  ASSERT_TRUE(m_window->SendCommand(kCmdLoadStagePalette));
  // Two boxes in order: the save question, then the error. The question comes before the file is
  // read.
  ASSERT_EQ(m_boxes.m_astrCaptions.size(), 2u);
  EXPECT_EQ(m_boxes.m_astrCaptions[0], QStringLiteral("保存確認"));
  EXPECT_EQ(m_boxes.m_astrCaptions[1], QStringLiteral("エラー"));
  EXPECT_TRUE(m_boxes.m_astrTexts[1].startsWith(QStringLiteral("ファイルの読み込みに失敗しました！\n")));
  // The unsaved value is still there after the failed load.
  EXPECT_EQ(Project().m_stage.m_palette.m_listBlocks.At(1).m_nGraphicNo, saved + 1);
}

TEST_F(StageFileCommands, ClosingAsksAboutAChangedStage) {
  struct cCase {
    eBoxAnswer m_eAnswer;
    bool m_bCloses;
    bool m_bSaved;
  };
  // One row for each answer to the close question: whether the window closes and whether the stage
  // is written.
  const cCase cases[] = {
      {eBoxAnswer::Cancel, false, false},
      {eBoxAnswer::No, true, false},
      {eBoxAnswer::Yes, true, true},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.m_eAnswer));
    // A closing round resets m_editor, so the next round starts a fresh editor. The first round
    // uses the one from SetUp.
    if (!m_editor) Start();
    OpenDefaultStage();
    const int graphic = PlaceBlock(5, 5);
    // The project option file reappears only when the window really closes, so its existence shows
    // a close happened.
    fs::remove(text::NativePath(model::kProjectOptionPath));
    m_boxes.m_astrTexts.clear();
    m_boxes.m_eChoice = c.m_eAnswer;
    QSignalSpy closed(m_window, &cStageWindow::Closed);
    m_window->close();
    ASSERT_FALSE(m_boxes.m_astrTexts.empty());
    EXPECT_EQ(m_boxes.m_astrTexts[0], QString::fromUtf8(stage::kStageChangedQuestion));
    EXPECT_EQ(m_boxes.m_astrCaptions[0], QStringLiteral("保存確認"));
    EXPECT_EQ(closed.count(), c.m_bCloses ? 1 : 0);
    EXPECT_EQ(m_window->isVisible(), !c.m_bCloses);
    EXPECT_EQ(fs::exists(text::NativePath(model::kProjectOptionPath)), c.m_bCloses);
    stage::cStage onDisk;
    ASSERT_TRUE(stage::LoadStageFile(onDisk, kDefaultStage, Context()));
    // Only Yes writes the placed block to disk.
    EXPECT_EQ(onDisk.Block(onDisk.CellIndex(5, 5)).m_nGraphicNo == graphic, c.m_bSaved);
    if (c.m_bCloses) {
      // A real close stores the stage window's placement.
      EXPECT_EQ(Project().m_editConfig.m_aPlacements[app::kPlaceStage].m_nStored, 1);
      // Destroying the editor makes the next round start over.
      m_editor.reset();
    }
  }
}

// No command replaces a changed stage without the question: yes saves it first, no lets
// it go as asked, cancel keeps it and the command does nothing. The title marks the
// unsaved changes meanwhile.
TEST_F(StageFileCommands, EveryCommandThatReplacesAChangedStageAsksFirst) {
  const std::string stage1 = ".\\data\\stg4\\Stage1.stg4_513";
  model::cEntryList<model::cEdBlock>& paletteBlocks = Project().m_stage.m_palette.m_listBlocks;
  struct cCommand {
    const char* m_szName;
    std::function<void()> m_fnRun;
    std::function<bool()> m_fnReplaced;  // what the command did to the stage
  };
  // Four commands, each paired with a check that it really replaced the stage.
  const cCommand commands[] = {
      {"close", [&] { EXPECT_TRUE(m_window->SendCommand(kCmdCloseStage)); }, [&] { return !Doc().m_bStageOpen; }},
      {"open",
       [&] {
         Answer("data/stg4/Stage1.stg4_513");
         EXPECT_TRUE(m_window->SendCommand(kCmdOpenStage));
       },
       [&] { return Doc().m_strStagePath == stage1; }},
      {"stage palette",
       [&] {
         Answer("data/plt4/Saved.plt4");
         EXPECT_TRUE(m_window->SendCommand(kCmdLoadStagePalette));
       },
       [&] { return paletteBlocks.At(1).m_strName == "saved"; }},
      {"new stage",
       [&] {
         Project().m_editConfig.m_nNewStagePalette = stage::kNewPaletteEmpty;
         m_boxes.m_bAnswer = true;  // "新規作成の確認": yes
         // The dialog comes after the question (and a save); OK creates the stage.
         QTimer poll;
         poll.setInterval(10);
         QObject::connect(&poll, &QTimer::timeout, [&poll] {
           if (auto* dialog = dynamic_cast<cNewStageDialog*>(QApplication::activeModalWidget())) {
             poll.stop();
             dialog->RunCommand(kNewStageOk);
           }
         });
         poll.start();
         EXPECT_TRUE(m_window->SendCommand(kCmdNewStage));
       },
       [&] { return Doc().m_bStageOpen && Doc().m_strStagePath.empty(); }},
  };
  // 4 commands × 3 answers = 12 rounds, each starting from a freshly opened and freshly changed
  // stage.
  for (const cCommand& command : commands)
    for (eBoxAnswer answer : {eBoxAnswer::Yes, eBoxAnswer::No, eBoxAnswer::Cancel}) {
      SCOPED_TRACE(testing::Message() << command.m_szName << " answer " << static_cast<int>(answer));
      Doc().m_bStageModified = false;  // what the last round left is not asked about
      OpenDefaultStage();
      // A palette file is saved with entry 1 named "saved", then the name is changed. A palette
      // load shows up as "saved", and Cancel must leave "changed".
      paletteBlocks.At(1).m_strName = "saved";
      Answer("data/plt4/Saved.plt4");
      ASSERT_TRUE(m_window->SendCommand(kCmdSaveStagePalette));
      paletteBlocks.At(1).m_strName = "changed";
      const int graphic = PlaceBlock(5, 5);
      // The trailing " *" marks unsaved changes.
      EXPECT_EQ(Title(), QStringLiteral("ミルネスタ  .\\data\\stg4\\Default.stg4_513 *"));
      m_boxes.m_astrTexts.clear();
      m_boxes.m_astrCaptions.clear();
      m_boxes.m_eChoice = answer;

      command.m_fnRun();
      ASSERT_FALSE(m_boxes.m_astrTexts.empty());
      EXPECT_EQ(m_boxes.m_astrTexts[0], QString::fromUtf8(stage::kStageChangedQuestion));
      EXPECT_EQ(m_boxes.m_astrCaptions[0], QStringLiteral("保存確認"));
      stage::cStage onDisk;
      ASSERT_TRUE(stage::LoadStageFile(onDisk, kDefaultStage, Context()));
      // Only Yes writes the edit to the file before the command goes on.
      EXPECT_EQ(onDisk.Block(onDisk.CellIndex(5, 5)).m_nGraphicNo == graphic, answer == eBoxAnswer::Yes);
      // Both Yes and No let the command replace the stage; Cancel stops it.
      EXPECT_EQ(command.m_fnReplaced(), answer != eBoxAnswer::Cancel);
      if (answer == eBoxAnswer::Cancel) {
        EXPECT_EQ(Doc().m_strStagePath, kDefaultStage);
        EXPECT_TRUE(Doc().m_bStageModified);
        EXPECT_EQ(Project().m_stage.Block(Project().m_stage.CellIndex(5, 5)).m_nGraphicNo, graphic);
        EXPECT_EQ(paletteBlocks.At(1).m_strName, "changed");
        EXPECT_TRUE(Title().endsWith(QStringLiteral(" *")));
      }
    }
  // A saved stage has no mark.
  Doc().m_bStageModified = false;
  OpenDefaultStage();
  EXPECT_EQ(Title(), QStringLiteral("ミルネスタ  .\\data\\stg4\\Default.stg4_513"));
  // A changed and then saved stage loses the mark.
  PlaceBlock(6, 6);
  ASSERT_TRUE(m_window->SendCommand(kCmdSaveStage));
  EXPECT_EQ(Title(), QStringLiteral("ミルネスタ  .\\data\\stg4\\Default.stg4_513"));
  // The factory's stages carry the most undo levels the options allow.
  EXPECT_EQ(Project().m_stage.m_nUndoLevels, stage::kMaxUndoLevels);
}

TEST_F(StageFileCommands, ClosingWhileAStageLoadsCancelsTheLoad) {
  QString waitCaption;
  // No answers any save question the close raises.
  m_boxes.m_eChoice = eBoxAnswer::No;
  QSignalSpy closed(m_window, &cStageWindow::Closed);
  // The close arrives while the open command waits for the loader.
  QTimer::singleShot(0, m_window, [&] {
    if (cWaitWindow* wait = cWaitWindow::Current()) waitCaption = wait->windowTitle();
    m_window->close();
  });
  Answer("data/stg4/Default.stg4_513");
  ASSERT_TRUE(m_window->SendCommand(kCmdOpenStage));
  // The wait window's caption shows the close arrived during the load.
  EXPECT_EQ(waitCaption, QStringLiteral("ステージの読み込み"));
  // The load was cancelled: no stage is open and no path is kept.
  EXPECT_FALSE(Doc().m_bStageOpen);
  EXPECT_TRUE(Doc().m_strStagePath.empty());
  // The close goes on once the command has returned.
  EXPECT_TRUE(closed.wait(2000));
  EXPECT_FALSE(m_window->isVisible());
}

// The file menu: no two items share a mnemonic, and it ends with "終了" (Ctrl+Q), which
// asks the save questions of a close and quits.
TEST_F(StageFileCommands, FileMenuHasOneMnemonicPerItemAndEndsWithQuit) {
  // The file menu is the menu of the menu bar's first action.
  QMenu* file = m_window->menuBar()->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  std::set<QChar> mnemonics;
  QAction* last = nullptr;
  for (QAction* action : file->actions()) {
    // Separators have no text or mnemonic.
    if (action->isSeparator()) continue;
    const QString text = action->text();
    // The first '&' marks the mnemonic. An item without one fails the assert.
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    ASSERT_GE(amp, 0) << text.toStdString();
    // Upper-casing makes "&s" and "&S" collide. insert returns false for a mnemonic already taken.
    EXPECT_TRUE(mnemonics.insert(text.at(amp + 1).toUpper()).second) << text.toStdString();
    last = action;
  }
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->text().startsWith(QStringLiteral("終了(&X)"))) << last->text().toStdString();
  EXPECT_EQ(last->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

  OpenDefaultStage();
  PlaceBlock(5, 5);
  QSignalSpy closed(m_window, &cStageWindow::Closed);
  m_boxes.m_eChoice = eBoxAnswer::Cancel;
  // processEvents handles a close queued by the trigger before the checks below.
  last->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(m_boxes.m_astrTexts.empty());
  EXPECT_EQ(m_boxes.m_astrTexts[0], QString::fromUtf8(stage::kStageChangedQuestion));
  EXPECT_EQ(closed.count(), 0);
  EXPECT_TRUE(m_window->isVisible());
  m_boxes.m_eChoice = eBoxAnswer::No;
  last->trigger();
  QApplication::processEvents();
  // With No the changed stage is let go and the window closes.
  EXPECT_EQ(closed.count(), 1);
}

// A stage file is saved and opened only inside the project folder: a file chosen
// outside it is refused with a message, and nothing is written or opened.
TEST_F(StageFileCommands, AStageFileOutsideTheProjectIsNeitherSavedNorOpened) {
  OpenDefaultStage();
  PlaceBlock(5, 5);
  const QString title = Title();
  // The process id keeps the folder apart from concurrent runs, and ".." puts it outside the
  // project folder.
  const fs::path outside = fs::absolute("../outside-" + std::to_string(::getpid()) + "/x.stg4_513");
  // The expected text comes from the same function the editor uses to refuse.
  const QString refusal = QString::fromStdString(stage::OutsideProjectStageText(outside));
  m_answer = outside;
  m_boxes.m_astrTexts.clear();
  m_window->SendCommand(kCmdSaveStageAs);
  // Nothing was written outside the project.
  EXPECT_FALSE(fs::exists(outside));
  ASSERT_FALSE(m_boxes.m_astrTexts.empty());
  EXPECT_EQ(m_boxes.m_astrTexts.back(), refusal);
  // Title and modified flag are unchanged: the stage stays as it was.
  EXPECT_EQ(Title(), title);
  EXPECT_TRUE(Doc().m_bStageModified);

  fs::create_directories(outside.parent_path());
  // A valid stage file now exists outside the project, so refusing it to open is due to where it
  // is, not to a missing file.
  fs::copy_file(text::NativePath(kDefaultStage), outside);
  m_boxes.m_astrTexts.clear();
  m_window->SendCommand(kCmdOpenStage);
  ASSERT_FALSE(m_boxes.m_astrTexts.empty());
  EXPECT_EQ(m_boxes.m_astrTexts.back(), refusal);
  EXPECT_EQ(Title(), title);

  // The template of a new stage: refused the same way, the field keeps its path. The
  // changed stage is let go at the question that comes first.
  m_boxes.m_astrTexts.clear();
  m_boxes.m_eChoice = eBoxAnswer::No;
  WithNewStageDialog([&](cNewStageDialog& dialog) {
    const QString before = dialog.TemplateEdit()->text();
    // Browsing for a template gets the outside path as its answer; the field keeps its previous
    // path.
    dialog.RunCommand(kNewStageBrowseTemplate);
    EXPECT_EQ(dialog.TemplateEdit()->text(), before);
  });
  ASSERT_FALSE(m_boxes.m_astrTexts.empty());
  EXPECT_EQ(m_boxes.m_astrTexts.back(), refusal);
  // Removes the folder made outside the project.
  fs::remove_all(outside.parent_path());
}

}  // namespace
}  // namespace mn::editor
