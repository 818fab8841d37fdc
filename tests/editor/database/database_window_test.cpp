// The database window on the sample project: every page's list with the reserved-row
// rules, the rules between the controls, the previews, and what OK, Apply and Cancel
// leave in memory and on disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/editor_app.h"
#include "app/project.h"
#include "database/anime_pages.h"
#include "database/database_window.h"
#include "database/effect_pages.h"
#include "database/file_pages.h"
#include "media/bgm_player.h"
#include "media/sound_preview.h"
#include "database/list_buttons.h"
#include "database/sword_page.h"
#include "database/sword_position_dialog.h"
#include "editor/ui/ui_test_support.h"
#include "media/editor_colours.h"
#include "record/record_file.h"
#include "ui/ask_dialogs.h"
#include "ui/form_dialog.h"
#include "model/database/database_forms.h"
#include "stage/stage_command_ids.h"
#include "support/factory_project.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "ui/property_sheet.h"
#include "ui/spin_edit.h"
#include "ui/window_manager.h"

namespace mn::editor {
namespace {
namespace fs = std::filesystem;

// Answers yes to every start-up question and drops every error, so the editor starts on the sample
// project without any dialog waiting for input.
class cQuietUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string&) override {}
};

// Takes a snapshot of data/database, with each file's name mapped to its bytes. Comparing two
// snapshots shows exactly which files a run rewrote.
std::map<std::string, std::string> DatabaseFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator("data/database"))
    files[entry.path().filename().string()] = ::mn::test::ReadFile(entry.path());
  return files;
}

// An unknown key records a test failure and gives null, so each caller asserts on its cast instead
// of using a null widget.
QWidget* FieldWidget(cFieldForm& form, const char* key) {
  const int index = form.IndexOf(key);
  EXPECT_GE(index, 0) << key;
  return index >= 0 ? form.Widgets(index).m_pMain : nullptr;
}
// The user's own edits of a form's controls.
void TypeText(cFieldForm& form, const char* key, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(FieldWidget(form, key));
  ASSERT_NE(edit, nullptr) << key;
  // setText alone does not emit textEdited, which Qt sends only for the user's own edits. The
  // signal is emitted by hand so the form reacts as it would to typing.
  edit->setText(text);
  emit edit->textEdited(text);
}
void TypeNumber(cFieldForm& form, const char* key, int value) {
  auto* spin = dynamic_cast<cSpinEdit*>(FieldWidget(form, key));
  ASSERT_NE(spin, nullptr) << key;
  // The number is typed into the spin edit's inner line edit, so the same textEdited path runs as
  // for plain text fields.
  spin->Edit()->setText(QString::number(value));
  emit spin->Edit()->textEdited(spin->Edit()->text());
}
void Choose(cFieldForm& form, const char* key, int index) {
  auto* combo = qobject_cast<QComboBox*>(FieldWidget(form, key));
  ASSERT_NE(combo, nullptr) << key;
  // Qt emits activated only for the user's choices, so it is sent by hand after the index is set.
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}
// Reads back what the control shows, whatever kind it is: an edit's text, a spin edit's digits or
// a combo's current item. Any other kind gives an empty string.
QString Shown(cFieldForm& form, const char* key) {
  QWidget* widget = FieldWidget(form, key);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* spin = dynamic_cast<cSpinEdit*>(widget)) return spin->Edit()->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  return {};
}

// The sample project with the editor started on it.
struct cDatabaseWindowTest : ::testing::Test {
  ::mn::test::cTestFolder m_folder;
  cQuietUi m_ui;
  // Collects the texts of the message boxes the editor raises, so the tests can check them without
  // any box being shown.
  test::cRecordedBoxes m_boxes;
  std::unique_ptr<cEditorApp> m_editor;

  void SetUp() override {
    // The sample project must exist on disk before Initialize starts the editor on it. An
    // assertion failure here leaves m_editor null.
    ASSERT_TRUE(::mn::test::MakeFactoryProject(true));
    m_editor = std::make_unique<cEditorApp>();
    ASSERT_TRUE(m_editor->Initialize(m_ui));
  }
  void TearDown() override {
    // Checked because SetUp can fail before the editor is created.
    if (m_editor) m_editor->Shutdown();
  }
  app::cProject& Project() { return m_editor->Project(); }
  // Runs window with body inside its event loop; the window is cancelled afterwards
  // unless body closed it.
  void RunWindow(cDatabaseWindow& window, const std::function<void()>& body) {
    // The body is posted with the sheet as its context, so it runs only once Run has entered its
    // modal loop. Rejecting afterwards makes Run return if the body left the sheet open.
    QTimer::singleShot(0, &window.Sheet(), [&] {
      body();
      if (window.Sheet().isVisible()) window.Sheet().reject();
    });
    window.Run();
  }
  void Show(cDatabaseWindow& window, int page) {
    window.Sheet().SetCurSel(page);
    // Lets the page finish the handling it does when it comes to the front before anything is
    // checked.
    QApplication::processEvents();
  }
};

TEST_F(cDatabaseWindowTest, EveryPageGrowsEditsClearsAndCountsItsTable) {
  // Keeps only row 0, the reserved row. The window then adds one row it can edit.
  Project().m_database.m_listAnime.resize(1);  // a reserved table with only its "none" row
  Project().m_database.m_listAnimeSet.clear();
  cDatabaseWindow window(nullptr, Project());
  // The window grows what it edits: a reserved table to 2 rows, the sets to 1.
  EXPECT_EQ(window.Work().m_listAnime.Count(), 2);
  EXPECT_EQ(window.Work().m_listAnimeSet.Count(), 1);
  ASSERT_EQ(window.PageCount(), 10);
  RunWindow(window, [&] {
    for (int i = 0; i < window.PageCount(); ++i) {
      SCOPED_TRACE(kDatabasePageTitles[i]);
      EXPECT_EQ(window.Sheet().findChild<QTabWidget*>()->tabText(i), QString::fromUtf8(kDatabasePageTitles[i]));
      Show(window, i);
      cTablePage& page = window.Page(i);
      // Pages 0 and 3 list from record 0. The other pages hide their reserved record 0, so each
      // list row is one record below its table row.
      const bool reserved = i != 0 && i != 3;  // the sets and the sword types have no "none" row
      const int offset = reserved ? 1 : 0;
      // The sword types allow at most 99 rows, every other page 999.
      EXPECT_EQ(page.MaxRows(), i == 3 ? 99 : 999);
      EXPECT_TRUE(page.ListWidget()->item(0)->text().startsWith(reserved ? "001 " : "000 "));
      const int before = page.List().Logic().ShownRecords();
      EXPECT_EQ(page.ListWidget()->count(), before);

      // New adds one shown row and selects it. On a reserved page with before = 1 shown row, the
      // new row is list row 1 but table record 2.
      ASSERT_TRUE(RunListButton(page.List(), eListButton::New, page.MaxRows()));
      EXPECT_EQ(page.List().Logic().ShownRecords(), before + 1);
      EXPECT_EQ(page.List().CurrentRecordIndex(), before + offset);
      TypeText(page.Form(), "m_strName", "x");
      EXPECT_TRUE(page.ListWidget()->item(before)->text().endsWith(" x"));
      // Clear empties the record's fields but keeps its row, so the label keeps its number and
      // space and loses only the name.
      ASSERT_TRUE(RunListButton(page.List(), eListButton::Clear, page.MaxRows()));
      EXPECT_EQ(Shown(page.Form(), "m_strName"), "");
      EXPECT_TRUE(page.ListWidget()->item(before)->text().endsWith(" "));

      int count = 3;
      // Count sets the number of shown rows to 3 whether that grows or shrinks the table. Both 0
      // and MaxRows + 1 are refused and leave the 3 rows as they were.
      ASSERT_TRUE(RunListButton(page.List(), eListButton::Count, page.MaxRows(), &count));
      EXPECT_EQ(page.ListWidget()->count(), 3);
      for (int refused : {0, page.MaxRows() + 1}) EXPECT_FALSE(RunListButton(page.List(), eListButton::Count, page.MaxRows(), &refused));
      EXPECT_EQ(page.List().Logic().ShownRecords(), 3);
      EXPECT_TRUE(page.Modified());
    }
    // The anime table is page 1, a reserved page, so it holds 4 records for 3 shown rows. The
    // sword types have no reserved row and hold exactly 3.
    EXPECT_EQ(window.Work().m_listAnime.Count(), 4);  // "none" and three
    EXPECT_EQ(window.Work().m_listSwordType.Count(), 3);
    EXPECT_TRUE(window.Sheet().ApplyEnabled());
  });
}

TEST_F(cDatabaseWindowTest, EffectTypeChangeResetsParametersButReselectionShowsStoredValues) {
  cDatabaseWindow window(nullptr, Project());
  RunWindow(window, [&] {
    Show(window, 5);
    // Page 5 edits the character effects. Its form relabels, enables and fills the five parameters
    // according to the chosen type.
    auto& page = static_cast<cTypedEffectPage<model::cCharaEffect>&>(window.Page(5));
    cFieldForm& form = page.Form();
    // Opened on row 1 ("点滅"): its labels from the start, not the table's placeholders.
    EXPECT_EQ(form.Widgets(form.IndexOf("m_anParam[1]")).m_pLabel->text(), QString::fromUtf8("点滅間隔(1/60s)"));
    EXPECT_EQ(form.Widgets(form.IndexOf("m_anParam[2]")).m_pLabel->text(), "");
    page.ListWidget()->setCurrentRow(1);  // row 2 of the table: "破裂", type 1
    ASSERT_EQ(page.Detail().m_nType, 1);
    Choose(form, "m_nType", 3);  // type 4 "波（横）"
    EXPECT_EQ(Shown(form, "m_nType"), QString::fromUtf8("波（横）"));
    const char* const params[] = {"m_anParam[0]", "m_anParam[1]", "m_anParam[2]", "m_anParam[3]", "m_anParam[4]"};
    QStringList shown;
    for (const char* key : params) shown << Shown(form, key);
    // Changing the type replaces all five parameters with that type's defaults, even those the
    // user had set.
    EXPECT_EQ(shown, (QStringList{"5", "0", "32", "2", "2"}));
    EXPECT_EQ(form.Widgets(form.IndexOf("m_anParam[4]")).m_pLabel->text(), QString::fromUtf8("波の粗さ(dot)"));
    EXPECT_TRUE(page.Note()->text().startsWith(QString::fromUtf8("Direct3D有効時：やや遅い")));
    // A value changed after the type, so that coming back to the row can show whether the stored
    // value or the default wins.
    TypeNumber(form, "m_anParam[3]", 7);

    page.ListWidget()->setCurrentRow(0);
    // Leaving the row and selecting it again reloads the record. List row 1 is table record 2,
    // which holds 7 in the work copy.
    page.ListWidget()->setCurrentRow(1);  // back: the stored values, no defaults
    EXPECT_EQ(Shown(form, "m_anParam[3]"), "7");
    EXPECT_EQ(window.Work().m_listCharaEffect[2].m_anParam[3], 7);
    EXPECT_EQ(Shown(form, "m_nType"), QString::fromUtf8("波（横）"));

    Choose(form, "m_nType", 5);  // "点滅": three parameters without meaning
    // Parameters the type gives no meaning to are disabled and lose their labels.
    for (int i = 2; i < 5; ++i) {
      EXPECT_FALSE(form.Widgets(form.IndexOf(params[i])).m_pMain->isEnabled()) << i;
      EXPECT_EQ(form.Widgets(form.IndexOf(params[i])).m_pLabel->text(), "") << i;
    }
    EXPECT_TRUE(page.Swatch()->isHidden());
    // The combo index is one less than the type number, so this chooses the colour type. For that
    // type the swatch shows the editor colour whose number is parameter 3.
    Choose(form, "m_nType", model::kCharaEffectColour - 1);
    EXPECT_FALSE(page.Swatch()->isHidden());
    TypeNumber(form, "m_anParam[3]", 40);
    const media::cColour colour = media::EditorColours().ColourNumber(40);
    EXPECT_EQ(page.Swatch()->palette().color(QPalette::Window), QColor(colour.m_nRed, colour.m_nGreen, colour.m_nBlue));
  });
}

TEST_F(cDatabaseWindowTest, NameFollowsTheFileNameWhileSameAsFileNameIsOn) {
  cDatabaseWindow window(nullptr, Project());
  fs::create_directories("bgm");
  ::mn::test::WriteFile("bgm/theme.ogg", "");
  // Stands in for the file dialog. It checks the title and always answers with an absolute path
  // inside the project.
  window.Context().SetFileDialog([](QWidget*, const record::cFileChooserDesc& chooser) {
    EXPECT_STREQ(chooser.m_szTitle, "BGMの選択");
    return std::optional<fs::path>(fs::current_path() / "bgm" / "theme.ogg");
  });
  RunWindow(window, [&] {
    Show(window, 9);
    cTablePage& page = window.Page(9);
    cFieldForm& form = page.Form();
    ASSERT_TRUE(RunListButton(page.List(), eListButton::New, page.MaxRows()));
    TypeText(form, "m_strName", "mine");
    TypeText(form, "m_strPath", "bgm\\stage1.mid");
    EXPECT_EQ(Shown(form, "m_strName"), "mine");  // off: the user's name stays
    // Switching the box on recomputes the name from the current path and locks the name field
    // against the user's typing.
    static_cast<QCheckBox*>(FieldWidget(form, "m_bSameAsFileName"))->click();
    EXPECT_EQ(Shown(form, "m_strName"), "stage1");
    EXPECT_FALSE(FieldWidget(form, "m_strName")->isEnabled());
    const struct {
      const char* m_szPath;
      const char* m_szName;
    } cases[] = {
        {"bgm\\noext", "stage1"},          // no dot: unchanged
        {"bgm\\表.mid", "表"},             // 0x95 0x5C: the trail byte is no separator
        {"bgm\\sub\\a.b.ogg", "a.b"},
    };
    // Each path edit renames the entry while the box is on. For example, "bgm\\sub\\a.b.ogg" keeps
    // "a.b.ogg" after its last separator and drops from its last dot, giving "a.b".
    for (const auto& c : cases) {
      TypeText(form, "m_strPath", QString::fromUtf8(c.m_szPath));
      EXPECT_EQ(Shown(form, "m_strName"), QString::fromUtf8(c.m_szName)) << c.m_szPath;
    }
    // The work copy stores names in code page 932, so the expected name is converted the same way.
    EXPECT_EQ(window.Work().m_listBgm.back().m_strName, text::Cp932("a.b"));
    const int browse = form.IndexOf("m_strPath");
    // The side button is the browse button. The absolute answer is stored relative to the project
    // with backslashes, and the name follows it because the box is still on.
    form.Widgets(browse).m_pSide->click();  // "参照": stored relative to the project
    EXPECT_EQ(window.Work().m_listBgm.back().m_strPath, "bgm\\theme.ogg");
    EXPECT_EQ(Shown(form, "m_strName"), "theme");
  });
}

TEST_F(cDatabaseWindowTest, PreviewStepsThroughTheFramesOnlyWhileItsPageIsInFront) {
  model::cAnime anime;
  anime.m_nSampleKind = model::kGraphicChara;
  anime.m_nSampleNo = 1;
  anime.m_nSampleStart = 1;
  anime.m_listFrames.clear();
  for (auto [cell, time] : {std::pair{2, 1}, {3, 2}, {4, 3}}) {
    model::cAnimeFrame frame;
    frame.m_nCell = cell;
    frame.m_nTime = time;
    anime.m_listFrames.push_back(frame);
  }
  // Record 1 is the first shown row of page 1, which is why row 0 is selected below.
  Project().m_database.m_listAnime[1] = anime;
  cDatabaseWindow window(nullptr, Project());
  RunWindow(window, [&] {
    auto& page = static_cast<cAnimePage&>(window.Page(1));
    auto& sets = static_cast<cAnimeSetPage&>(window.Page(0));
    // Only the page in front steps its preview. Showing another page stops the old page's preview
    // and registers the new page with the window manager.
    EXPECT_TRUE(sets.Ticking());  // the first page is in front
    Show(window, 1);
    EXPECT_FALSE(sets.Ticking());
    ASSERT_TRUE(page.Ticking());
    const auto& windows = cWindowManager::Instance().Windows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), &page), windows.end());
    page.ListWidget()->setCurrentRow(0);
    std::vector<int> cells;  // start cell 1 + the frame's cell, after every tick
    // Each time unit lasts 6 ticks. Frame one, cell 1+2=3, shows for ticks 0 to 5. Frame two, cell
    // 4, shows for 12 ticks (6 to 17). Frame three, cell 5, shows for 18 ticks (18 to 35). Tick 36
    // starts the loop again.
    for (int tick = 0; tick < 37; ++tick) {
      cells.push_back(page.PreviewBox().ShownCell());
      page.OnFrame();
    }
    EXPECT_EQ(cells[0], 3);
    EXPECT_EQ(cells[5], 3);
    EXPECT_EQ(cells[6], 4);
    EXPECT_EQ(cells[17], 4);
    EXPECT_EQ(cells[18], 5);
    EXPECT_EQ(cells[35], 5);
    EXPECT_EQ(cells[36], 3);  // the loop mark: the first frame again

    // The first frame is shown at once from the new start, cell 5+2=7, without waiting for a tick.
    TypeNumber(page.Form(), "m_nSampleStart", 5);  // a command rebuilds and redraws at once
    EXPECT_EQ(page.PreviewBox().ShownCell(), 7);
    // Bringing page 2 to the front stops page 1's preview and removes the page from the window
    // manager's list.
    Show(window, 2);
    EXPECT_FALSE(page.Ticking());
    EXPECT_EQ(std::find(windows.begin(), windows.end(), &page), windows.end());
  });
  // Once the window is closed, the first page's preview is stopped as well.
  EXPECT_FALSE(static_cast<cAnimeSetPage&>(window.Page(0)).Ticking());
}

TEST_F(cDatabaseWindowTest, SetPatternsPreviewTheStandingSampleWithTheFlyingOffset) {
  cDatabaseWindow window(nullptr, Project());
  RunWindow(window, [&] {
    auto& page = static_cast<cAnimeSetPage&>(window.Page(0));
    model::cAnimeSet& set = page.Detail();
    // The fly offset is added to the cells of the flying pattern only. The sample start typed next
    // goes to the standing pattern.
    TypeNumber(page.Form(), "m_nFlyOffset", 6);
    TypeNumber(page.Form(), "m_nSampleStart", 1);  // the standing pattern's sample
    EXPECT_EQ(window.Work().m_listAnimeSet[0].m_listPatterns[model::kPatternStand].m_nSampleStart, 1);
    page.Patterns().Widget()->setCurrentRow(model::kPatternFly);
    const int flyCell = set.m_listPatterns[model::kPatternFly].m_listFrames[0].m_nCell;
    EXPECT_EQ(page.PreviewBox().ShownCell(), 1 + flyCell + 6);

    // "編集" gives the pattern the standing sample and edits its frames, showing the
    // frame being edited and the pattern running beside them.
    QTimer::singleShot(0, [&set] {
      auto* dialog = dynamic_cast<cFrameEditorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      const model::cAnimeFrame first = set.m_listPatterns[model::kPatternFly].m_listFrames[0];
      EXPECT_EQ(dialog->RunningBox().ShownCell(), 1 + first.m_nCell + 6);
      // Adds a third frame to the pattern's two, so its cell 9 is shown at 1 + 9 + 6 = 16.
      RunListButton(dialog->Frames().List(), eListButton::New, model::kMaxFrames);
      TypeNumber(*dialog->Frames().Form(), "m_nCell", 9);
      EXPECT_EQ(dialog->FrameBox().ShownCell(), 1 + 9 + 6);
      // The preview runs with the idle frames: the first frame lasts its time x 6 ticks.
      for (int i = 0; i < first.m_nTime * 6; ++i) cWindowManager::Instance().RunFrame();
      EXPECT_EQ(dialog->RunningBox().Preview().CurrentStep(), 1);
      EXPECT_FALSE(dialog->FrameBox().Picture().Empty());
      // OK makes EditPattern return true and writes the frames and the standing sample into the
      // work copy.
      dialog->RunCommand(kAskOk);
    });
    ASSERT_TRUE(page.EditPattern());
    const model::cAnime& fly = window.Work().m_listAnimeSet[0].m_listPatterns[model::kPatternFly];
    EXPECT_EQ(fly.m_nSampleStart, 1);
    ASSERT_EQ(fly.m_listFrames.Count(), 3);
    EXPECT_EQ(fly.m_listFrames[2].m_nCell, 9);
    EXPECT_EQ(page.Patterns().List().CurrentRecordIndex(), model::kPatternFly);

    // A second edit is cancelled: EditPattern returns false, and fly, a reference into the work
    // copy, still has 3 frames.
    QTimer::singleShot(0, [] {
      auto* dialog = dynamic_cast<cFrameEditorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      RunListButton(dialog->Frames().List(), eListButton::New, model::kMaxFrames);
      dialog->RunCommand(kAskCancel);
    });
    EXPECT_FALSE(page.EditPattern());
    EXPECT_EQ(fly.m_listFrames.Count(), 3);
  });
}

TEST_F(cDatabaseWindowTest, SwordPositionsAreEditedInTheirDialog) {
  cDatabaseWindow window(nullptr, Project());
  RunWindow(window, [&] {
    Show(window, 3);
    auto& page = static_cast<cSwordTypePage&>(window.Page(3));
    page.Positions().Widget()->setCurrentRow(1);
    // A copy of the position, so its offsets can still be compared after the dialog has changed
    // the work copy.
    const model::cSwordPos before = window.Work().m_listSwordType[0].m_listPositions[1];
    QTimer::singleShot(0, [&] {
      auto* dialog = dynamic_cast<cSwordPositionDialog*>(QApplication::activeModalWidget());
      // Any other modal window is reported and rejected, so its loop ends and EditPosition returns
      // instead of hanging.
      if (!dialog) {
        QWidget* modal = QApplication::activeModalWidget();
        ADD_FAILURE() << "no sword dialog but " << (modal ? modal->metaObject()->className() : "nothing") << " "
                      << (modal ? modal->windowTitle().toStdString() : "");
        if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
        return;
      }
      EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(kSwordPositionTitle));
      EXPECT_TRUE(dialog->SwordProblem().isEmpty()) << dialog->SwordProblem().toStdString();
      // The sword is drawn where the offsets put it: the picture differs from the same
      // view without a sword inside the sword's rectangle only.
      media::cSurface bare;
      // A 32-bit surface the size of the sword view, drawn for the same hero from the common
      // palette's character 1 as a reference.
      bare.CreateSurface(stage::kSwordViewWidth, stage::kSwordViewHeight, 32, false);
      const stage::cSwordCharacter hero{Project().m_commonPalette.m_listCharas[1].m_nGraphicKind,
                                        Project().m_commonPalette.m_listCharas[1].m_nGraphicNo, 0};
      stage::DrawSwordPicture(bare, before, nullptr, hero, app::GraphicSourcesOf(Project()));
      const stage::cViewRect sword = stage::SwordRectInView(before);
      int inside = 0, outside = 0;
      // Every pixel that differs from the reference is counted as inside or outside the sword's
      // rectangle.
      for (int y = 0; y < stage::kSwordViewHeight; ++y)
        for (int x = 0; x < stage::kSwordViewWidth; ++x)
          if (!(dialog->View().Picture().ColourAt(x, y) == bare.ColourAt(x, y))) ++(sword.Contains(x, y) ? inside : outside);
      EXPECT_GT(inside, 0);
      EXPECT_EQ(outside, 0);

      // Dragging the sword 5 dots right and 3 up sets the offsets.
      const int scale = cSwordPositionView::kScale;
      // The grab point is the centre of the sword rectangle in view pixels, each dot being kScale
      // pixels plus a one-pixel shift. Moving by 5 * scale and -3 * scale is 5 dots right and 3
      // up.
      const QPoint grab(1 + (sword.m_nX + sword.m_nWidth / 2) * scale, 1 + (sword.m_nY + sword.m_nHeight / 2) * scale);
      QTest::mousePress(&dialog->View(), Qt::LeftButton, {}, grab);
      QTest::mouseMove(&dialog->View(), grab + QPoint(5 * scale, -3 * scale));
      QTest::mouseRelease(&dialog->View(), Qt::LeftButton, {}, grab + QPoint(5 * scale, -3 * scale));
      EXPECT_EQ(Shown(dialog->Form(), "m_nOffsetX"), QString::number(before.m_nOffsetX + 5));
      EXPECT_EQ(Shown(dialog->Form(), "m_nOffsetY"), QString::number(before.m_nOffsetY - 3));
      TypeNumber(dialog->Form(), "m_nWidth", 24);
      dialog->RunCommand(kAskOk);
    });
    // OK copies the edited position into the work copy's sword type 0, and its list row is
    // relabelled with the new width.
    ASSERT_TRUE(page.EditPosition());
    EXPECT_EQ(window.Work().m_listSwordType[0].m_listPositions[1].m_nWidth, 24);
    EXPECT_EQ(window.Work().m_listSwordType[0].m_listPositions[1].m_nOffsetX, before.m_nOffsetX + 5);
    EXPECT_EQ(window.Work().m_listSwordType[0].m_listPositions[1].m_nOffsetY, before.m_nOffsetY - 3);
    EXPECT_TRUE(page.Positions().Widget()->item(1)->text().contains(QString::fromUtf8("横24")));
  });
}

TEST_F(cDatabaseWindowTest, ApplyWritesTheChangedFilesAndTheOtherWindowsFollow) {
  const auto before = DatabaseFiles();
  cStageWindow& stage = *m_editor->StageWindow();
  QSignalSpy palettes(&stage.Session(), &cStageSession::PalettesChanged);
  // The database sheet is modal inside SendCommand. The posted body edits page 8, applies, and
  // rejects so the command returns.
  QTimer::singleShot(0, [&] {
    auto* sheet = dynamic_cast<cPropertySheet*>(QApplication::activeModalWidget());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QString::fromUtf8(kDatabaseTitle));
    sheet->SetCurSel(8);
    auto* page = dynamic_cast<cTablePage*>(sheet->CurrentPage());
    ASSERT_NE(page, nullptr);
    // List row 0 of the sound page is record 1, because the sound table keeps a reserved record 0.
    page->ListWidget()->setCurrentRow(0);
    TypeText(page->Form(), "m_strName", QString::fromUtf8("跳ぶ"));
    // Apply writes the changed files and copies the work into the project, and the stage session
    // then emits PalettesChanged exactly once.
    EXPECT_TRUE(sheet->Apply());
    EXPECT_EQ(Project().m_database.m_listSound[1].m_strName, text::Cp932("跳ぶ"));
    EXPECT_EQ(palettes.count(), 1);
    sheet->reject();
  });
  stage.SendCommand(kCmdDatabase);  // "ツール" → "データベース"
  const auto after = DatabaseFiles();
  // Each file must be unchanged exactly when it is not Sound.dat.
  for (const auto& [name, bytes] : before) EXPECT_EQ(after.at(name) == bytes, name != "Sound.dat") << name;
  EXPECT_TRUE(m_boxes.m_astrTexts.empty());
}

TEST_F(cDatabaseWindowTest, CancelAfterEditsLeavesMemoryAndDiskUnchanged) {
  const auto before = DatabaseFiles();
  // A copy of the project's database, to show afterwards that Cancel left the project's own data
  // as it was.
  const model::cGameDatabase memory = Project().m_database;
  cDatabaseWindow window(nullptr, Project());
  RunWindow(window, [&] {
    for (int i = 0; i < window.PageCount(); ++i) {
      Show(window, i);
      RunListButton(window.Page(i).List(), eListButton::New, window.Page(i).MaxRows());
      TypeText(window.Page(i).Form(), "m_strName", "gone");
    }
    window.Sheet().reject();
  });
  EXPECT_EQ(DatabaseFiles(), before);
  EXPECT_EQ(Project().m_database.m_listBgm.Count(), memory.m_listBgm.Count());
  EXPECT_EQ(Project().m_database.m_listSound[1].m_strName, memory.m_listSound[1].m_strName);
  std::string a, b;
  // The anime sets are compared through the bytes TableFileBytes gives for them, not member by
  // member.
  record::TableFileBytes(Project().m_database.m_listAnimeSet, a, nullptr);
  record::TableFileBytes(memory.m_listAnimeSet, b, nullptr);
  EXPECT_EQ(a, b);
}

TEST_F(cDatabaseWindowTest, AnUnwritableDatabaseFolderGivesAMessageAndLosesNothing) {
  cDatabaseWindow window(nullptr, Project());
  RunWindow(window, [&] {
    Show(window, 7);
    cTablePage& page = window.Page(7);
    ASSERT_TRUE(RunListButton(page.List(), eListButton::New, page.MaxRows()));
    TypeText(page.Form(), "m_strName", "kept");
    // A file takes the folder's name, so writing any database file fails.
    fs::rename("data/database", "data/database-away");
    ::mn::test::WriteFile("data/database", "");  // no folder to write into
    EXPECT_FALSE(window.Sheet().Apply());
    ASSERT_EQ(m_boxes.m_astrTexts.size(), 1u);
    EXPECT_TRUE(m_boxes.m_astrTexts[0].startsWith(QString::fromUtf8("データベースの保存に失敗しました！")));
    // The message must name AnimeSet.dat.
    EXPECT_TRUE(m_boxes.m_astrTexts[0].contains("AnimeSet.dat")) << m_boxes.m_astrTexts[0].toStdString();
    EXPECT_TRUE(window.Sheet().ApplyEnabled());
    // The failed Apply left the project's database as it was, while the work copy keeps the new
    // row and Apply stays enabled so it can be tried again.
    EXPECT_EQ(Project().m_database.m_listPicture.Count(), 2);  // the project has not taken it
    EXPECT_EQ(window.Work().m_listPicture.back().m_strName, "kept");

    fs::remove("data/database");
    fs::rename("data/database-away", "data/database");
    // The same work copy is applied again and now reaches both the disk and the project.
    EXPECT_TRUE(window.Sheet().Apply());  // once the folder is back nothing was lost
    EXPECT_EQ(Project().m_database.m_listPicture.back().m_strName, "kept");
  });
}

TEST_F(cDatabaseWindowTest, ExclusiveBitmapsAreReloadedAfterApplyAndFailuresAreShown) {
  cDatabaseWindow window(nullptr, Project());
  RunWindow(window, [&] {
    Show(window, 2);
    cTablePage& page = window.Page(2);
    TypeText(page.Form(), "m_strPath", "bmp\\chara_sp\\missing.bmp");
    // A missing bitmap does not make Apply fail. It gives two messages, the load failure and then
    // the failed build of the character bitmaps, and the path is still stored in the project.
    EXPECT_TRUE(window.Sheet().Apply());
    ASSERT_EQ(m_boxes.m_astrTexts.size(), 2u);
    EXPECT_EQ(m_boxes.m_astrTexts[0], QString::fromUtf8("bmp\\chara_sp\\missing.bmp の読み込みに失敗！"));
    EXPECT_EQ(m_boxes.m_astrTexts[1], QString::fromUtf8("キャラの専用bmpの生成に失敗しました！"));
    EXPECT_EQ(Project().m_database.m_listCharaExcBmp[1].m_strPath, "bmp\\chara_sp\\missing.bmp");
  });
}

TEST_F(cDatabaseWindowTest, PicturesShowAndSoundsPlay) {
  cDatabaseWindow window(nullptr, Project());
  RunWindow(window, [&] {
    Show(window, 7);
    auto& pictures = static_cast<cPicturePage&>(window.Page(7));
    pictures.ListWidget()->setCurrentRow(0);  // "bmp\Back.bmp"
    EXPECT_TRUE(pictures.ShowPicture());
    EXPECT_FALSE(pictures.Picture().Empty());
    TypeText(pictures.Form(), "m_strPath", "bmp\\nothing.bmp");
    // Changing the path drops the picture shown for the old file even before ShowPicture is tried.
    EXPECT_TRUE(pictures.Picture().Empty());  // another file: the old picture goes
    EXPECT_FALSE(pictures.ShowPicture());
    ASSERT_EQ(m_boxes.m_astrTexts.size(), 1u);
    EXPECT_EQ(m_boxes.m_astrTexts[0], QString::fromUtf8(kLoadFailedText));

    // "再生" plays the entry's file; one that does not play says so.
    Show(window, 8);
    auto& sounds = static_cast<cSoundPage<model::cSound>&>(window.Page(8));
    EXPECT_EQ(sounds.PlayButton()->text(), QString::fromUtf8(kPlayText));
    sounds.ListWidget()->setCurrentRow(0);
    sounds.PlayButton()->click();
    // A file that plays adds no message.
    EXPECT_EQ(m_boxes.m_astrTexts.size(), 1u);
    TypeText(sounds.Form(), "m_strPath", "wave\\nothing.wav");
    sounds.PlayButton()->click();
    ASSERT_EQ(m_boxes.m_astrTexts.size(), 2u);
    EXPECT_EQ(m_boxes.m_astrTexts[1], QString::fromUtf8(kLoadFailed));

    Show(window, 9);
    auto& music = static_cast<cSoundPage<model::cBgm>&>(window.Page(9));
    music.ListWidget()->setCurrentRow(0);
    music.PlayButton()->click();
    EXPECT_EQ(m_boxes.m_astrTexts.size(), 2u);
    const media::cBgmPlayer& bgm = *Project().m_players.m_bgm;
    const std::string tune = music.Detail().m_strPath;
    // The tune is played through slot 0 of the BGM player, as either its Ogg or its MIDI path.
    EXPECT_TRUE(bgm.OggPath(0) == tune || bgm.MidPath(0) == tune) << tune;
  });
}

}  // namespace
}  // namespace mn::editor
