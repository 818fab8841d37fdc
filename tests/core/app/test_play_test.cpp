// The test-play launcher: finding the game program among the stand-in programs the
// test build makes, and the rules of starting a play and ending it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/project.h"
#include "app/test_play.h"
#include "model/palette/palette_files.h"
#include "stage/stage_file.h"
#include "stage/stage_save.h"
#include "support/test_folder.h"

namespace mn::app {
namespace {
namespace fs = std::filesystem;

void CopyProgram(const char* from, const fs::path& to) {
  fs::create_directories(to.parent_path().empty() ? "." : to.parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// The automatic search must skip each of these: a.exe has no marker, c.exe carries only a
// lowercase "game", and Game carries the marker but has no ".exe". Only b.EXE qualifies, which
// shows that the extension match ignores case.
TEST(TestPlayDiscovery, TheFirstExeCarryingTheMarkerIsTheGameProgram) {
  test::cTestFolder folder;
  model::cProjectOption options;
  // The test folder starts empty, so even the automatic search has no candidate.
  EXPECT_FALSE(FindGameProgram(options));
  CopyProgram(MILNESTA_DECOY_PLAIN, "a.exe");
  CopyProgram(MILNESTA_DECOY_LOWERCASE, "c.exe");
  CopyProgram(MILNESTA_DECOY_GAME, "Game");  // marked, but no "*.exe"
  EXPECT_FALSE(FindGameProgram(options)) << "neither no marker nor \"game\" counts";
  CopyProgram(MILNESTA_DECOY_GAME, "b.EXE");
  const auto found = FindGameProgram(options);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->filename(), "b.EXE");

  // "自動で取得" off: the stored path, marker or not, when the file is there.
  options.m_bAutoGameExe = 0;
  // With the automatic search off, the stored path is used as written, backslashes included. It
  // fails until a file exists there, and a program without the marker is then accepted.
  options.m_strGameExe = "tools\\play.exe";
  EXPECT_FALSE(FindGameProgram(options));
  CopyProgram(MILNESTA_DECOY_PLAIN, "tools/play.exe");
  const auto stored = FindGameProgram(options);
  ASSERT_TRUE(stored);
  // equivalent compares the files themselves, so the returned path and "tools/play.exe" may differ
  // in separators.
  EXPECT_TRUE(fs::equivalent(*stored, "tools/play.exe"));
}

// A project with a saved stage "t" holding a hero, and what the launcher did.
struct cLauncherFixture {
  // Members are built in declaration order, so the test folder exists before the constructor body
  // copies files into it.
  test::cTestFolder m_folder;
  cProject m_project;
  cTestPlayLauncher m_launcher;
  // Each cGameLaunch that the start action receives, in call order.
  std::vector<cGameLaunch> m_launches;
  std::vector<std::string> m_shown;
  // The value that the start action returns, so a case can make the program fail to start.
  bool m_bStartWorks = true;
  cTestPlayActions m_actions;

  // Creates the stage and work folders and a marked Game.exe so the automatic search succeeds. It
  // gives the common palette two entries and sets three undo levels. Launches and messages are
  // routed into the vectors above instead of starting programs or showing dialogs.
  cLauncherFixture() {
    for (const char* f : {"data/stg4", "data/work"}) fs::create_directories(f);
    CopyProgram(MILNESTA_DECOY_GAME, "Game.exe");
    m_project.m_commonPalette.EnsureTwoEntries(m_project.m_options);
    m_project.m_stage.m_nUndoLevels = 3;
    // The actions capture this, so a copied fixture would still record into the original.
    m_actions.m_start = [this](const cGameLaunch& launch) {
      m_launches.push_back(launch);
      return m_bStartWorks;
    };
    m_actions.m_show = [this](const std::string& text, const std::string&) { m_shown.push_back(text); };
  }
  // Puts a character with control 0 at cell (3,3). The no-hero case shows that a stage without it
  // is refused.
  void PlaceHero() {
    model::cEdChara hero;
    hero.m_nGraphicNo = 2;
    hero.m_nControl = 0;
    m_project.m_stage.m_layerCharas.SetCopy(m_project.m_stage.CellIndex(3, 3), hero);
  }
  // Saves the stage as a new document. The request callback answers any file request with the
  // absolute form of file. Afterwards the undo history is set up again, so each test starts from a
  // saved stage with fresh undo.
  void SaveAs(const char* file) {
    const stage::cStageRecords records{m_project.m_stage, m_project.m_commonPalette, m_project.m_options,
                                       m_project.m_database};
    m_project.m_document.StageCreated();
    const auto result = stage::SaveStage(m_project.m_document, records, false,
                                         [file](const stage::cFileRequest&) { return fs::absolute(file); });
    ASSERT_TRUE(result.m_bOk);
    m_project.m_undo.SetupUndoHistory(m_project.m_stage);
  }
  // now is in milliseconds, as the three-second test shows (10000 to 13000).
  eTestPlayStart Start(bool wholeGame, std::int64_t now = 0) {
    return m_launcher.Start(m_project, wholeGame, now, m_actions);
  }
};

TEST(TestPlayLauncher, OneStagePlaySavesAChangedStageFirstAndPassesItsStoredPath) {
  cLauncherFixture f;
  f.PlaceHero();
  f.SaveAs("data/stg4/t.stg4_513");
  model::cEdItem item;
  item.m_nGraphicNo = 5;
  f.m_project.m_stage.m_layerItems.SetCopy(f.m_project.m_stage.CellIndex(5, 5), item);
  f.m_project.m_document.MarkStageModified();
  f.m_project.m_document.MarkCommonPaletteModified();
  // Recording succeeds before the play, so its failure during the play shows that undo was
  // released.
  ASSERT_TRUE(f.m_project.m_undo.RecordUndoStep(f.m_project.m_stage, stage::kUndoAllLayers));

  ASSERT_EQ(f.Start(false), eTestPlayStart::Started);
  EXPECT_TRUE(f.m_launcher.Running());
  ASSERT_EQ(f.m_launches.size(), 1u);
  // The game gets the stored path relative to the work folder, with backslashes, not the absolute
  // path that the save used.
  EXPECT_EQ(f.m_launches[0].m_args, std::vector<std::string>{".\\data\\stg4\\t.stg4_513"});
  EXPECT_TRUE(fs::equivalent(f.m_launches[0].m_workFolder, f.m_folder.Path()));
  EXPECT_EQ(f.m_launches[0].m_program.filename(), "Game.exe");
  EXPECT_TRUE(f.m_shown.empty());
  // Saved (the stage and the common palette), flags cleared, undo released.
  stage::cStage reread;
  std::string error;
  // The file is reloaded by the same path the game was given, which proves that the save before
  // the play wrote the item at (5,5).
  ASSERT_TRUE(stage::LoadStageFile(reread, ".\\data\\stg4\\t.stg4_513",
                                   stage::StageContextOf(f.m_project.m_database, f.m_project.m_commonPalette,
                                                         f.m_project.m_options),
                                   &error))
      << error;
  EXPECT_EQ(reread.Item(reread.CellIndex(5, 5)).m_nGraphicNo, 5);
  EXPECT_TRUE(fs::exists("data/CommonPalette.cplt4"));
  EXPECT_FALSE(f.m_project.m_document.m_bStageModified);
  EXPECT_FALSE(f.m_project.m_document.m_bCommonPaletteModified);
  EXPECT_EQ(f.m_project.m_undo.UndoCount(), 0);
  // While a play runs, no undo step can be recorded.
  EXPECT_FALSE(f.m_project.m_undo.RecordUndoStep(f.m_project.m_stage, stage::kUndoAllLayers));

  // The end report sets undo up again; a second report changes nothing.
  EXPECT_TRUE(f.m_launcher.End(f.m_project));
  EXPECT_FALSE(f.m_launcher.Running());
  EXPECT_TRUE(f.m_project.m_undo.RecordUndoStep(f.m_project.m_stage, stage::kUndoAllLayers));
  EXPECT_FALSE(f.m_launcher.End(f.m_project));
  EXPECT_EQ(f.m_project.m_undo.UndoCount(), 1);
}

TEST(TestPlayLauncher, WholeGameWithoutAStageStartsBareAndSavesNothing) {
  cLauncherFixture f;
  // A whole-game play with a never-saved stage that has no hero still starts. It passes no
  // arguments and writes neither the palette nor a stage file.
  ASSERT_EQ(f.Start(true), eTestPlayStart::Started);
  ASSERT_EQ(f.m_launches.size(), 1u);
  EXPECT_TRUE(f.m_launches[0].m_args.empty());
  EXPECT_FALSE(fs::exists("data/CommonPalette.cplt4"));
  EXPECT_TRUE(fs::is_empty("data/stg4"));
}

TEST(TestPlayLauncher, ASecondStartIsDroppedSilentlyForThreeSecondsThenRefused) {
  cLauncherFixture f;
  // 2999 ms after the start, a second start is dropped without a message. At exactly 3000 ms it is
  // refused with kAlreadyRunning. Neither one launches.
  ASSERT_EQ(f.Start(true, 10000), eTestPlayStart::Started);
  EXPECT_EQ(f.Start(false, 12999), eTestPlayStart::Repeated);
  EXPECT_TRUE(f.m_shown.empty());
  EXPECT_EQ(f.Start(true, 13000), eTestPlayStart::AlreadyRunning);
  EXPECT_EQ(f.m_shown, std::vector<std::string>{kAlreadyRunning});
  EXPECT_EQ(f.m_launches.size(), 1u);
  // Once it ended, the next start runs.
  f.m_launcher.End(f.m_project);
  EXPECT_EQ(f.Start(true, 13001), eTestPlayStart::Started);
}

TEST(TestPlayLauncher, FailedChecksShowTheirMessageAndClearTheFlag) {
  struct cCase {
    const char* m_szName;
    void (*m_fnPrepare)(cLauncherFixture&);
    eTestPlayStart m_eResult;
    const char* m_szMessage;
  };
  // Each case builds its own fixture. "never saved" creates the stage without saving it, "no hero"
  // saves without placing the character, and "save fails" marks the stage modified so a save is
  // needed, then makes that save fail.
  const cCase cases[] = {
      {"no game program", [](cLauncherFixture&) { fs::remove("Game.exe"); }, eTestPlayStart::NoProgram,
       kNoGameProgram},
      {"never saved",
       [](cLauncherFixture& f) {
         f.PlaceHero();
         f.m_project.m_document.StageCreated();
       },
       eTestPlayStart::NeverSaved, kStageNeverSaved},
      {"no hero", [](cLauncherFixture& f) { f.SaveAs("data/stg4/t.stg4_513"); }, eTestPlayStart::NoHero,
       kNoHeroPlaced},
      {"save fails",
       [](cLauncherFixture& f) {
         f.PlaceHero();
         f.SaveAs("data/stg4/t.stg4_513");
         f.m_project.m_document.MarkStageModified();
         f.m_actions.m_saveStage = [] { return false; };
       },
       eTestPlayStart::SaveFailed, kStageSaveFailed},
      {"program does not start", [](cLauncherFixture& f) { f.m_bStartWorks = false; }, eTestPlayStart::CannotStart,
       kCannotStartProgram},
  };
  for (const cCase& c : cases) {
    cLauncherFixture f;
    c.m_fnPrepare(f);
    // Levels are compared after the start to show that a refused start gives back the undo it
    // held.
    const int undoBefore = f.m_project.m_undo.Levels();
    EXPECT_EQ(f.Start(false), c.m_eResult) << c.m_szName;
    EXPECT_EQ(f.m_shown, std::vector<std::string>{c.m_szMessage}) << c.m_szName;
    EXPECT_FALSE(f.m_launcher.Running()) << c.m_szName;
    EXPECT_FALSE(f.m_project.m_undo.m_bTestPlaying) << c.m_szName;
    EXPECT_EQ(f.m_project.m_undo.Levels(), undoBefore) << c.m_szName;
  }
}

TEST(TestPlayLauncher, AStageThatCannotBeWrittenIsNotPlayed) {
  cLauncherFixture f;
  f.PlaceHero();
  f.SaveAs("data/stg4/t.stg4_513");
  f.m_project.m_document.MarkStageModified();
  // The stage folder is gone: the overwrite save has nowhere to write.
  fs::remove_all("data/stg4");
  EXPECT_EQ(f.Start(false), eTestPlayStart::SaveFailed);
  EXPECT_EQ(f.m_shown, std::vector<std::string>{kStageSaveFailed});
  // The failed save keeps the program from being launched at all.
  EXPECT_TRUE(f.m_launches.empty());
}

}  // namespace
}  // namespace mn::app
