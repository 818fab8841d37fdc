// The reference windows in the editor on the sample project: what the database's
// "データ数", the palette's delete, the variable selectors and a world event's stage ask
// the reference service, that a refused question leaves the data as they were, and the
// running service's "使用箇所", its question and its index after a save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "database/database_window.h"
#include "database/list_buttons.h"
#include "database/table_page.h"
#include "editor/support/editor_fixture.h"
#include "editor/ui/ui_test_support.h"
#include "flow/condition.h"
#include "flow/condition_fields.h"
#include "flow/flow_field_rules.h"
#include "model/entries/entry_base.h"
#include "palette/palette_command_ids.h"
#include "palette/palette_window.h"
#include "palette/palette_windows.h"
#include "references/change_dialog.h"
#include "references/editor_refs.h"
#include "references/place_opener.h"
#include "references/uses_window.h"
#include "refs/change_warning.h"
#include "refs/use_place.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_file_commands.h"
#include "stage/stage_save.h"
#include "stage/stage_window.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"
#include "ui/property_sheet.h"
#include "ui/references.h"
#include "worldmap/world_event_dialog.h"
#include "worldmap/world_map_forms.h"
#include "worldmap/world_map_opener.h"
#include "worldmap/world_map_window.h"

namespace mn::editor {
namespace {

// What the windows asked, answered as the test says.
class cRecorder : public iReferences {
 public:
  // Each query a window asks to show is kept in order, so a test that clicks once can read
  // m_shown[0].
  void ShowUses(QWidget*, const refs::cQuery& query) override { m_shown.push_back(query); }
  // The queries are copied into a vector because a span only views the caller's storage. The
  // answer is m_bGoOn, so one recorder can refuse a change and then allow it.
  bool ConfirmChange(QWidget*, const std::string& action, std::span<const refs::cQuery> queries, bool) override {
    m_actions.push_back(action);
    m_asked.emplace_back(queries.begin(), queries.end());
    return m_bGoOn;
  }
  // Each path the saved stage reports is kept, so the last entry is the most recent save.
  void StageWritten(const std::string& path) override { m_written.push_back(path); }

  // Filled in call order and never trimmed by the recorder itself, so a test that loops over cases
  // clears these before each case.
  std::vector<refs::cQuery> m_shown;
  std::vector<std::string> m_actions;
  std::vector<std::vector<refs::cQuery>> m_asked;
  std::vector<std::string> m_written;
  // Starts false, so every change a window asks about is refused until a test sets it to true.
  bool m_bGoOn = false;
};

// "target first..last" or "target file": what a query asks, for comparing.
std::string Text(const refs::cQuery& query) {
  // TargetInfo supplies the target's key word, such as "Sound" or "stage", which starts the text.
  const std::string target = refs::TargetInfo(query.m_nTarget).m_szKey;
  // A file target is named by its file, for example "stage .\data\stg4\Old.stg4_300". A numbered
  // target is a range instead.
  if (refs::IsFileTarget(query.m_nTarget)) return target + " " + query.m_strFile;
  // A single row reads "Sound 3..3". Rows 3 to 9 read "Sound 3..9".
  return target + " " + std::to_string(query.m_nFirst) + ".." + std::to_string(query.m_nLast);
}

// Runs answer once the modal dialog of type T is up.
template <class T>
void WhenShown(QObject* context, std::function<void(T&)> answer) {
  // The timer is parented to context, so Qt deletes it with context even if no dialog of type T
  // ever appears.
  auto* timer = new QTimer(context);
  // The caller starts the modal dialog right after this. The timer fires from the dialog's own
  // event loop and polls every 5 ms until the dialog is active.
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, context, [timer, answer] {
    // The cast is null when no modal widget is up yet, or when it is some other kind of dialog. In
    // both cases the timer keeps polling.
    auto* widget = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (!widget) return;
    // The timer is stopped before answering, so the answer runs once even if it spins the event
    // loop itself. deleteLater is used because this code runs inside the timer's own slot.
    timer->stop();
    timer->deleteLater();
    // The answer runs inside the dialog's loop, so it can click buttons and close the dialog,
    // which then lets the caller's blocking call return.
    answer(*widget);
  });
  timer->start();
}

QPushButton* ButtonNamed(QWidget& window, const QString& text) {
  // Matches the exact button text and returns the first match in findChildren order, or nullptr
  // when no button has that text.
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

class References : public test::cEditorTest {
 protected:
  void SetUp() override {
    // Each test gets a fresh sample project and a running editor, so changes made by one test do
    // not reach the next.
    ASSERT_TRUE(MakeProject());
    ASSERT_TRUE(StartEditor());
    m_pStage = m_editor->StageWindow();
    // The stage window's service answers the windows.
    m_pService = dynamic_cast<cEditorRefs*>(editor::References());
    ASSERT_NE(m_pService, nullptr);
    ASSERT_EQ(m_pService->parent(), m_pStage);
  }
  void TearDown() override {
    // Record() installed m_recorder, which is destroyed with the fixture. The real service must be
    // reinstalled before the base teardown runs, or the global would point at a dead object.
    SetReferences(m_pService);
    cEditorTest::TearDown();
  }
  // The windows ask the recorder instead of the project's index.
  void Record() { SetReferences(&m_recorder); }

  test::cRecordedBoxes m_boxes;
  cRecorder m_recorder;
  cStageWindow* m_pStage = nullptr;
  cEditorRefs* m_pService = nullptr;
};

TEST_F(References, DataCountAsksBeforeCuttingRowsAndUsesNamesTheRow) {
  Record();
  // The sheet page that holds the sound table. The test checks that the sheet opens on it, and the
  // action text names "効果音".
  constexpr int kSoundPage = 8;
  const int rows = static_cast<int>(Project().m_database.m_listSound.size());
  // More than 4 rows are needed so that row 3 exists and a count of 2 really cuts rows.
  ASSERT_GT(rows, 4);
  cDatabaseWindow window(m_pStage, Project());
  // Opened on a row, as a use in the database opens it.
  window.ShowRecord(kSoundPage, 3);
  // This fires only once window.Run() has entered its loop. processEvents then lets the ShowRecord
  // selection settle before the page and caret are checked.
  QTimer::singleShot(0, &window.Sheet(), [&] {
    QApplication::processEvents();
    cTablePage& page = window.Page(kSoundPage);
    EXPECT_EQ(window.Sheet().CurrentIndex(), kSoundPage);
    EXPECT_EQ(page.List().CurrentRecordIndex(), 3);
    RunListButton(page.List(), eListButton::Uses, page.MaxRows(), nullptr, &page.ButtonHooks());
    ASSERT_EQ(m_recorder.m_shown.size(), 1u);
    EXPECT_EQ(Text(m_recorder.m_shown[0]), "Sound 3..3");

    // The sound table keeps its "none" row: 2 shown rows are rows 0..2, 3 on are cut.
    int count = 2;
    // Refused: the button reports false and nothing is cut. The shown count is still rows - 1,
    // because the "none" row is not counted among the shown rows.
    EXPECT_FALSE(RunListButton(page.List(), eListButton::Count, page.MaxRows(), &count, &page.ButtonHooks()));
    EXPECT_EQ(page.List().Logic().ShownRecords(), rows - 1);
    ASSERT_EQ(m_recorder.m_asked.size(), 1u);
    // Worked example: with 10 sound rows, a count of 2 keeps rows 0..2, so the question covers
    // "Sound 3..9".
    EXPECT_EQ(Text(m_recorder.m_asked[0][0]), "Sound 3.." + std::to_string(rows - 1));
    EXPECT_EQ(m_recorder.m_actions[0], "「効果音」の「データ数」を 2 にします。");
    m_recorder.m_bGoOn = true;
    // The same request now goes on, because the recorder answers yes. The table ends with 2 shown
    // rows.
    EXPECT_TRUE(RunListButton(page.List(), eListButton::Count, page.MaxRows(), &count, &page.ButtonHooks()));
    EXPECT_EQ(page.List().Logic().ShownRecords(), 2);
    // Growing cuts nothing: no question.
    count = 6;
    EXPECT_TRUE(RunListButton(page.List(), eListButton::Count, page.MaxRows(), &count, &page.ButtonHooks()));
    // Still 2, from the refused and the allowed shrink. Growing to 6 added no question.
    EXPECT_EQ(m_recorder.m_asked.size(), 2u);
    // Closing the sheet ends window.Run() below.
    window.Sheet().reject();
  });
  window.Run();
}

TEST_F(References, PaletteDeleteAsksForTheEntriesItRenumbers) {
  Record();
  auto* windows = m_pStage->findChild<cPaletteWindows*>();
  ASSERT_NE(windows, nullptr);
  struct cCase {
    int m_nPalette;
    const char* m_szTarget;
  };
  // The stage palette gets entries enough to delete one.
  auto& stageBlocks = Project().m_stage.m_palette.m_listBlocks;
  const model::cEdBlock sample = Project().m_commonPalette.m_listBlocks.At(1);
  // Five copies of common entry 1 give the stage palette enough entries to select index 2 and
  // delete it.
  stageBlocks.resize(5, sample);
  // The palette windows read the entries again, so EntryCount sees the new stage entries.
  windows->RefreshAll();
  // The same steps run on the common and the stage palette. Only the target key in the expected
  // text differs.
  for (const cCase& c : {cCase{model::kPaletteCommon, "block"}, cCase{model::kPaletteStage, "stage-block"}}) {
    SCOPED_TRACE(c.m_szTarget);
    m_recorder.m_asked.clear();
    m_recorder.m_shown.clear();
    cPaletteWindow& window = *windows->Window(c.m_nPalette, model::kKindBlock);
    const int size = window.EntryCount();
    ASSERT_GT(size, 3);
    window.SetSelected(2);
    window.SendCommand(kPalCmdUses);
    ASSERT_EQ(m_recorder.m_shown.size(), 1u);
    EXPECT_EQ(Text(m_recorder.m_shown[0]), std::string(c.m_szTarget) + " 2..2");

    m_recorder.m_bGoOn = false;
    window.SendCommand(kPalCmdDelete);
    // A refused delete leaves the entry count as it was.
    EXPECT_EQ(window.EntryCount(), size);
    ASSERT_EQ(m_recorder.m_asked.size(), 1u);
    // Deleting entry 2 renumbers every entry after it, so the question covers 2 to the last index.
    // With 5 entries this is "2..4".
    EXPECT_EQ(Text(m_recorder.m_asked[0][0]), std::string(c.m_szTarget) + " 2.." + std::to_string(size - 1));
    m_recorder.m_bGoOn = true;
    window.SendCommand(kPalCmdDelete);
    EXPECT_EQ(window.EntryCount(), size - 1);
  }
}

TEST_F(References, TheVariableSelectorsShowTheUsesOfTheirVariable) {
  Record();
  cFormContext context(Project());
  const flow::cFlowFieldRules rules(context.Names(), {}, 1);
  struct cCase {
    int m_nKind;
    const char* m_szTarget;
  };
  for (const cCase& c : {cCase{flow::kCondCommonVar, "common-var"}, cCase{flow::kCondStageVar, "stage-var"}}) {
    SCOPED_TRACE(c.m_szTarget);
    m_recorder.m_shown.clear();
    cFormDialog dialog(m_pStage, QStringLiteral("変数条件"), flow::ConditionFields(c.m_nKind), rules, &context);
    flow::cCondition condition;
    condition.m_nKind = static_cast<std::int8_t>(c.m_nKind);
    // Variable 0 counts as no variable chosen, so the first click on "使用箇所" finds nothing to ask
    // about.
    condition.m_nVar = 0;
    QTimer::singleShot(0, &dialog, [&] {
      cFieldForm& form = dialog.Form();
      const int var = form.IndexOf("m_nVar");
      QPushButton* uses = form.Widgets(var).m_pUses;
      ASSERT_NE(uses, nullptr);
      EXPECT_EQ(uses->text(), QStringLiteral("使用箇所"));
      uses->click();  // no variable chosen: nothing to look for
      EXPECT_TRUE(m_recorder.m_shown.empty());
      auto* combo = static_cast<QComboBox*>(form.Widgets(var).m_pMain);
      // Combo row 4 is asked about as variable 5, as the expected text "5..5" below shows.
      combo->setCurrentIndex(4);
      // setCurrentIndex does not emit activated, the user-choice signal, so it is emitted by hand
      // for the form to take the new variable.
      emit combo->activated(4);
      uses->click();
      // Cancelling ends dialog.Run. The query the recorder took is kept.
      dialog.RunCommand(kAskCancel);
    });
    dialog.Run(condition);
    ASSERT_EQ(m_recorder.m_shown.size(), 1u);
    EXPECT_EQ(Text(m_recorder.m_shown[0]), std::string(c.m_szTarget) + " 5..5");
  }
}

TEST_F(References, AWorldEventShowsTheUsesOfItsStartStage) {
  Record();
  ASSERT_TRUE(m_pStage->SendCommand(kCmdWorldMap));
  cWorldMapWindow* map = WorldMapWindowOf(*m_pStage);
  ASSERT_NE(map, nullptr);
  worldmap::cWorldEvent* found = nullptr;
  // Picks the last event whose first page names a stage file. The test needs a stage to look up.
  for (worldmap::cWorldEvent& event : map->Session().Map().m_aEvents)
    if (!event.m_aPages.empty() && !event.m_aPages[0].m_strStageFile.empty()) found = &event;
  ASSERT_NE(found, nullptr);
  worldmap::cWorldEvent event = *found;
  // Registered before EditEvent because EditEvent runs the event dialog modally and returns only
  // after it closes.
  WhenShown<cWorldEventDialog>(map, [](cWorldEventDialog& dialog) {
    cFieldForm& page = dialog.PageForm();
    auto* button = qobject_cast<QPushButton*>(page.Widgets(page.IndexOf(worldmap::kStageUsesButton)).m_pMain);
    ASSERT_NE(button, nullptr);
    button->click();
    dialog.RunCommand(kAskCancel);
  });
  map->EditEvent(event);
  ASSERT_EQ(m_recorder.m_shown.size(), 1u);
  // A stage is a file target, so the text is "stage " followed by the first page's stage file.
  EXPECT_EQ(Text(m_recorder.m_shown[0]), "stage " + event.m_aPages[0].m_strStageFile);
  // Clearing the modified flag lets the map window close without unsaved changes.
  map->Session().SetModified(false);
  map->close();
}

TEST_F(References, TheServiceListsUsesAndAsksWithTheirCount) {
  const refs::cQuery sound = refs::cQuery::Number(refs::kTargetSound, 3);
  // The live index built from the sample project is asked directly. The sample must use sound row
  // 3 somewhere.
  const refs::cUses uses = m_pService->Index().Find(sound);
  ASSERT_GT(uses.Count(), 0u);
  std::optional<refs::cPlace> chosen;
  {
    cUsesWindow window(m_pStage, uses, m_pService->Heading(sound));
    // The heading names the row as "効果音 003 ", with the row number padded to three digits.
    EXPECT_TRUE(window.Heading()->text().startsWith(QStringLiteral("効果音 003 ")));
    EXPECT_TRUE(window.Heading()->text().endsWith(UseCountText(uses)));
    ASSERT_EQ(window.Rows(), static_cast<int>(uses.Count()));
    // Rows are listed in the same order as the uses, each with that use's PlaceText.
    for (int row = 0; row < window.Rows(); ++row)
      EXPECT_EQ(window.RowText(row).toStdString(), refs::PlaceText(uses.At(static_cast<std::size_t>(row))));
    // A double click on the last row ends the window with that place.
    QTimer::singleShot(0, &window, [&] { window.Choose(window.Rows() - 1); });
    // Run returns the chosen place, or nothing if the window closes without a choice.
    chosen = window.Run();
  }
  ASSERT_TRUE(chosen.has_value());
  const refs::cPlace last = refs::PlaceOf(uses.At(uses.Count() - 1));
  EXPECT_EQ(chosen->m_strFile, last.m_strFile);
  EXPECT_EQ(chosen->m_nHolder, last.m_nHolder);
  EXPECT_EQ(chosen->m_nIndex, last.m_nIndex);

  // A row nobody uses changes without a question.
  EXPECT_TRUE(ConfirmChange(m_pStage, "x", refs::cQuery::Number(refs::kTargetSound, 999)));
  // Rows in use: the count in words, "使用箇所" beside the answer.
  QString question;
  // Registered before ConfirmChange, which shows the change dialog modally.
  WhenShown<cChangeDialog>(m_pStage, [&](cChangeDialog& dialog) {
    question = dialog.Question()->text();
    ASSERT_NE(ButtonNamed(dialog, QStringLiteral("使用箇所")), nullptr);
    // "続ける" goes on, so ConfirmChange returns true.
    ButtonNamed(dialog, QStringLiteral("続ける"))->click();
  });
  EXPECT_TRUE(ConfirmChange(m_pStage, "「効果音」の「データ数」を 2 にします。", refs::cQuery::From(refs::kTargetSound, 3)));
  // The expected counts come from the same index, so the question's numbers can be checked without
  // fixing them in the test.
  const refs::cUses cut = m_pService->Index().Find(refs::cQuery::From(refs::kTargetSound, 3));
  // For example, 5 uses in 2 files give "2 個のファイルの 5 箇所".
  EXPECT_TRUE(question.contains(QStringLiteral("%1 個のファイルの %2 箇所").arg(cut.FileCount()).arg(cut.Count())))
      << question.toStdString();
}

TEST_F(References, OpeningAPlaceOpensItsWindowOnThePageOfTheUse) {
  // A database row: the sound page with the row under the caret.
  refs::cPlace row;
  row.m_nHolder = refs::kHolderTableRow;
  row.m_nSub = refs::kTargetSound;
  row.m_nIndex = 4;
  // A common palette character's flow: its editor on the flows' page.
  refs::cPlace flow;
  flow.m_nHolder = refs::kHolderCommonPalette;
  flow.m_nSub = model::kKindChara;
  flow.m_nIndex = 1;
  flow.m_nPage = refs::kPageFlows;
  // The flows tab of a palette character's entry editor. It must lie past the first page, so
  // reaching it proves the page was chosen.
  const int flowsPage = refs::EntryEditorPage(flow);
  EXPECT_GT(flowsPage, 0);
  struct cCase {
    const refs::cPlace* m_pPlace;
    int m_nPage;
    int m_nRow;  // the row under the caret of a table page, else -1
  };
  // For a table row the expected page is the target number itself, with the caret on row 4. The
  // flow page is no table page, so its caret stays -1.
  for (const cCase& c : {cCase{&row, refs::kTargetSound, 4}, cCase{&flow, flowsPage, -1}}) {
    int page = -1;
    int caret = -1;
    WhenShown<cPropertySheet>(m_pStage, [&](cPropertySheet& sheet) {
      QApplication::processEvents();
      page = sheet.CurrentIndex();
      // dynamic_cast gives null on pages that are not tables, which leaves caret at -1.
      if (auto* table = dynamic_cast<cTablePage*>(sheet.CurrentPage())) caret = table->List().CurrentRecordIndex();
      sheet.reject();
    });
    // OpenPlace runs the sheet modally, and the answer above reads it and rejects it.
    OpenPlace(*m_pStage, *c.m_pPlace);
    EXPECT_EQ(page, c.m_nPage);
    EXPECT_EQ(caret, c.m_nRow);
  }
}

TEST_F(References, ASavedStageCountsAsSavedAfterAnotherIsOpened) {
  cStageFileCommands* files = m_pStage->FileCommands();
  std::filesystem::path answer;
  // Every open and save dialog of the stage window now answers with whatever path answer holds at
  // that moment.
  files->m_fnChooseFile = [&](const stage::cFileRequest&) { return std::optional(answer); };
  stage::cStage& stage = Project().m_stage;
  const int last = static_cast<int>(Project().m_database.m_listBgm.size()) - 1;
  ASSERT_GT(last, 1);
  // Picks a BGM different from the stage's, so setting it is a real change. With last = 7 and a
  // stage already using 7, the test uses 6.
  const int bgm = stage.m_nBgm == last ? last - 1 : last;
  const refs::cQuery query = refs::cQuery::Number(refs::kTargetBgm, bgm);
  auto usesInMine = [&] {
    const refs::cUses uses = m_pService->Index().Find(query);
    int mine = 0;
    for (std::size_t i = 0; i < uses.Count(); ++i)
      if (refs::PathKey(refs::PlaceOf(uses.At(i)).m_strFile) == refs::PathKey("data\\stg4\\Mine.stg4_513")) ++mine;
    return mine;
  };
  answer = std::filesystem::absolute("data/stg4/Default.stg4_513");
  ASSERT_TRUE(m_pStage->SendCommand(kCmdOpenStage));
  // Setting the BGM and marking the stage edited gives Save As a change to write into Mine.
  stage.m_nBgm = bgm;
  m_pStage->Session().StageEdited();
  answer = std::filesystem::absolute("data/stg4/Mine.stg4_513");
  ASSERT_TRUE(m_pStage->SendCommand(kCmdSaveStageAs));
  answer = std::filesystem::absolute("data/stg4/Default.stg4_513");
  // Opening Default again leaves Mine closed. Its use can then only come from what the index
  // learned at the save.
  ASSERT_TRUE(m_pStage->SendCommand(kCmdOpenStage));
  // Checks the open really switched back to Default.
  ASSERT_NE(Project().m_document.m_strStagePath.find("Default"), std::string::npos);
  // The index read the project before Mine existed: its part comes from the save.
  EXPECT_EQ(usesInMine(), 1);
}

TEST_F(References, ASaveThatMovesAnOlderStageFileAwayAsksFirst) {
  Record();
  cStageFileCommands* files = m_pStage->FileCommands();
  std::filesystem::path answer = std::filesystem::absolute("data/stg4/Default.stg4_513");
  files->m_fnChooseFile = [&](const stage::cFileRequest&) { return std::optional(answer); };
  // Default is opened first so the session has a stage, which the test then relabels as the old
  // file.
  ASSERT_TRUE(m_pStage->SendCommand(kCmdOpenStage));
  // The open stage came from an older version's file that a world event may name.
  { std::ofstream("data/stg4/Old.stg4_300") << "old version bytes"; }
  // The open stage is now presented as the older-format file, in the backslash form the project
  // stores.
  Project().m_document.m_strStagePath = ".\\data\\stg4\\Old.stg4_300";
  // With the move mode, saving offers to move the old file away, and the service is asked first.
  Project().m_options.m_nOldStageMode = stage::kOldStageMove;
  m_pStage->Session().StageEdited();
  // The save writes under the new-format name next to the old file.
  answer = std::filesystem::absolute("data/stg4/Old.stg4_513");

  m_recorder.m_bGoOn = false;
  m_pStage->SendCommand(kCmdSaveStage);
  ASSERT_EQ(m_recorder.m_asked.size(), 1u);
  // The question is about the old file, since a world event may still name it.
  EXPECT_EQ(Text(m_recorder.m_asked[0][0]), "stage .\\data\\stg4\\Old.stg4_300");
  EXPECT_EQ(m_recorder.m_actions[0], refs::OldStageAction(".\\data\\stg4\\Old.stg4_300", false));
  // Refused: no new file is written and the old one stays in place.
  EXPECT_FALSE(std::filesystem::exists("data/stg4/Old.stg4_513"));
  EXPECT_TRUE(std::filesystem::exists("data/stg4/Old.stg4_300"));

  m_recorder.m_bGoOn = true;
  m_pStage->SendCommand(kCmdSaveStage);
  // Accepted: the new file exists and the old one now sits in old_ver.
  EXPECT_TRUE(std::filesystem::exists("data/stg4/Old.stg4_513"));
  EXPECT_TRUE(std::filesystem::exists("data/stg4/old_ver/Old.stg4_300"));
  // The index hears of the file written.
  ASSERT_FALSE(m_recorder.m_written.empty());
  // The last path reported to the index is the stage path the document now holds.
  EXPECT_EQ(m_recorder.m_written.back(), Project().m_document.m_strStagePath);
}

}  // namespace
}  // namespace mn::editor
