// Saving the stage through its work copy, old-version files, the one-hero rule, loads
// of torn files, cancelled loads, and the new-stage and palette commands.
#include "stage/stage_save.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document_fixture.h"
#include "model/palette/palette_files.h"
#include "record/record_file.h"
#include "stage/load_cancel.h"
#include "stage/new_stage.h"
#include "stage/stage_file.h"
#include "stage/stage_loader.h"
#include "stage/stage_saver.h"
#include "support/test_folder.h"
#include "text/stored_path.h"

namespace mn::stage {
namespace {
namespace fs = std::filesystem;

struct cFixture : test::cDocumentFixture {
  // A stage named name with one hero, written to path as the editor writes it.
  void WriteStage(const std::string& storedPath, const std::string& name) {
    // A fresh stage is built here, so writing a file never touches the fixture's own m_stage.
    cStage stage;
    stage.m_strName = name;
    PlaceChara(stage, 1, 1, 0);
    ASSERT_TRUE(SaveStageFile(stage, storedPath, m_records.Context()));
  }
  // Control 0 marks the hero and 1 a computer character; the hero tests below rely on this.
  static void PlaceChara(cStage& stage, int x, int y, int control) {
    model::cEdChara chara;
    chara.m_nGraphicNo = 1;
    chara.m_nControl = static_cast<std::int8_t>(control);
    stage.m_layerCharas.SetCopy(stage.CellIndex(x, y), chara);
  }
  // Reads into a separate stage; a failed load is reported, but the name that read holds is still
  // returned.
  std::string StageNameIn(const std::string& storedPath) {
    cStage read;
    EXPECT_TRUE(LoadStageFile(read, storedPath, m_records.Context()));
    return read.m_strName;
  }
};

// The chooser ignores the request apart from recording its proposed path, and always answers the
// given path under the current folder. proposed is captured as a pointer, so it must outlive every
// call.
cFileChooser Choose(const std::string& relative, std::string* proposed = nullptr) {
  return [=](const cFileRequest& request) -> std::optional<fs::path> {
    if (proposed) *proposed = request.m_strProposed;
    return fs::current_path() / relative;
  };
}

// Each case opens a version-300 file, saves it as version 513 and checks what the old-stage mode
// does to the old file. The mode acts only when an overwrite saves under the open file's name with
// the new extension.
TEST(StageSave, OldVersionFileIsMovedKeptOrDeletedAndSaveAsLeavesItAlone) {
  struct cCase {
    const char* m_szWhat;
    int m_nMode;
    bool m_bOverwrite;
    const char* m_szChosen;
    bool m_bOldInPlace;
    bool m_bOldInOldVer;
  };
  const cCase cases[] = {
      {"mode 0 moves it to old_ver", kOldStageMove, true, "data/stg4/a.stg4_513", false, true},
      {"mode 1 keeps it", kOldStageKeep, true, "data/stg4/a.stg4_513", true, false},
      {"mode 2 deletes it", kOldStageDelete, true, "data/stg4/a.stg4_513", false, false},
      {"save as another name", kOldStageDelete, false, "data/stg4/b.stg4_513", true, false},
      {"overwrite to another name", kOldStageDelete, true, "data/stg4/b.stg4_513", true, false},
      {"the old name itself is never removed", kOldStageDelete, true, "data/stg4/a.stg4_300", true, false},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    cFixture f;
    f.m_options.m_nOldStageMode = c.m_nMode;
    test::WriteFile("data/stg4/a.stg4_300", "old version bytes");
    f.m_doc.m_strStagePath = ".\\data\\stg4\\a.stg4_300";
    f.m_doc.m_bStageOpen = true;
    f.m_stage.m_strName = "new";
    std::string proposed;
    const cCommandResult result = SaveStage(f.m_doc, f.m_records, c.m_bOverwrite, Choose(c.m_szChosen, &proposed));
    ASSERT_TRUE(result.m_bOk);
    // An overwrite proposes the open path with its extension changed to the current version;
    // save-as proposes nothing.
    EXPECT_EQ(proposed, c.m_bOverwrite ? ".\\data\\stg4\\a.stg4_513" : "");
    // The document stores the chosen file in dot-backslash form, so data/stg4/b.stg4_513 is
    // expected as .\\data\\stg4\\b.stg4_513.
    const std::string stored = std::string(".\\") + c.m_szChosen;
    std::string expected = stored;
    for (char& ch : expected)
      if (ch == '/') ch = '\\';
    EXPECT_EQ(f.m_doc.m_strStagePath, expected);
    EXPECT_FALSE(f.m_doc.m_bStageModified);
    EXPECT_EQ(f.StageNameIn(expected), "new");
    // Choosing the old file itself rewrites it with the new stage, so its existence says nothing
    // about the mode; only old_ver is checked.
    const bool oldNameRewritten = std::string(c.m_szChosen) == "data/stg4/a.stg4_300";
    if (!oldNameRewritten) {
      EXPECT_EQ(fs::exists("data/stg4/a.stg4_300"), c.m_bOldInPlace);
    }
    EXPECT_EQ(fs::exists("data/stg4/old_ver/a.stg4_300"), c.m_bOldInOldVer);
    if (c.m_bOldInOldVer) {
      EXPECT_EQ(test::ReadFile("data/stg4/old_ver/a.stg4_300"), "old version bytes");
    }
    // The save leaves the work folder empty in every case.
    EXPECT_TRUE(fs::is_empty("data/work"));
  }
}

TEST(StageSave, OverwriteWithoutChangesWritesNothingAndWithChangesRewrites) {
  cFixture f;
  f.WriteStage("data\\stg4\\a.stg4_513", "before");
  // Setting the time an hour back lets any rewrite show as a changed stamp, even one within the
  // file system's time resolution.
  const auto stamp = fs::last_write_time("data/stg4/a.stg4_513") - std::chrono::hours(1);
  fs::last_write_time("data/stg4/a.stg4_513", stamp);
  const std::string bytes = test::ReadFile("data/stg4/a.stg4_513");
  f.m_doc.m_strStagePath = ".\\data\\stg4\\a.stg4_513";
  f.m_doc.m_bStageOpen = true;
  f.m_stage.m_strName = "after";
  cFixture::PlaceChara(f.m_stage, 0, 0, 0);
  int asked = 0;
  // Counts dialogs and would cancel any; an overwrite of the open path is expected never to ask.
  const cFileChooser chooser = [&](const cFileRequest&) -> std::optional<fs::path> {
    ++asked;
    return std::nullopt;
  };

  // The live stage differs from the file but is not marked modified, so the save succeeds without
  // writing: the flag decides, not the content.
  EXPECT_TRUE(SaveStage(f.m_doc, f.m_records, true, chooser).m_bOk);
  EXPECT_EQ(fs::last_write_time("data/stg4/a.stg4_513"), stamp);
  EXPECT_EQ(test::ReadFile("data/stg4/a.stg4_513"), bytes);

  f.m_doc.MarkStageModified();
  EXPECT_TRUE(SaveStage(f.m_doc, f.m_records, true, chooser).m_bOk);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(f.m_doc.m_bStageModified);
  EXPECT_EQ(f.StageNameIn("data\\stg4\\a.stg4_513"), "after");
  EXPECT_TRUE(fs::is_empty("data/work"));
}

// The heroes at (2,3) and (5,1) are met in row order: row 1 comes first, so (5,1) is dropped and
// (2,3), the last, is kept. The computer character at (7,0) stays.
TEST(StageSave, OnlyTheLastHeroInRowOrderIsKept) {
  cFixture f;
  cFixture::PlaceChara(f.m_stage, 2, 3, 0);
  cFixture::PlaceChara(f.m_stage, 5, 1, 0);
  cFixture::PlaceChara(f.m_stage, 7, 0, 1);  // a computer character stays
  f.m_doc.m_strStagePath = ".\\data\\stg4\\h.stg4_513";
  const cCommandResult result = SaveStage(f.m_doc, f.m_records, true, nullptr);
  ASSERT_TRUE(result.m_bOk);
  EXPECT_TRUE(result.m_messages.empty());  // a hero is placed: no warning
  cStage read;
  ASSERT_TRUE(LoadStageFile(read, "data\\stg4\\h.stg4_513", f.m_records.Context()));
  EXPECT_TRUE(read.m_layerCharas.IsSet(read.CellIndex(2, 3)));
  EXPECT_FALSE(read.m_layerCharas.IsSet(read.CellIndex(5, 1)));
  EXPECT_TRUE(read.m_layerCharas.IsSet(read.CellIndex(7, 0)));
  EXPECT_EQ(read.FindHero(), std::make_pair(2, 3));
}

TEST(StageSave, NoHeroWarnsAndAFailedWriteChangesNothing) {
  cFixture f;
  // A folder at the stage path makes the write fail after the hero check has already warned.
  fs::create_directories("data/stg4/dir.stg4_513");  // a folder cannot be written as a file
  f.m_doc.m_strStagePath = ".\\data\\stg4\\dir.stg4_513";
  f.m_doc.m_bStageOpen = true;
  f.m_doc.m_bStageModified = true;
  const cCommandResult result = SaveStage(f.m_doc, f.m_records, true, nullptr);
  EXPECT_FALSE(result.m_bOk);
  // The no-hero warning comes first and the write error second; the failure leaves the modified
  // flag and the path as they were.
  ASSERT_EQ(result.m_messages.size(), 2u);
  EXPECT_EQ(result.m_messages[0].m_strText, kNoHeroWarning);
  EXPECT_EQ(result.m_messages[0].m_strCaption, "警告");
  EXPECT_FALSE(result.m_messages[1].m_strText.empty());
  EXPECT_TRUE(f.m_doc.m_bStageModified);
  EXPECT_EQ(f.m_doc.m_strStagePath, ".\\data\\stg4\\dir.stg4_513");
}

// The saver writes its own copy on its thread: the stage may change while the file is
// written, and the file and the document show the stage as it was when the save began.
TEST(StageSave, TheSaverWritesTheStageAsItWasWhenTheSaveBegan) {
  cFixture f;
  f.m_doc.m_strStagePath = ".\\data\\stg4\\s.stg4_513";
  f.m_doc.m_bStageOpen = true;
  f.m_doc.m_bStageModified = true;
  f.m_stage.m_strName = "begun";
  cFixture::PlaceChara(f.m_stage, 4, 2, 0);
  cStageSaver saver;
  // The saver is given its own copy of the stage, and the document stays modified until
  // FinishSaveStage.
  const cCommandResult begun = BeginSaveStage(f.m_doc, f.m_records, true, nullptr, saver);
  ASSERT_TRUE(begun.m_bOk);
  ASSERT_TRUE(saver.Started());
  EXPECT_TRUE(f.m_doc.m_bStageModified);  // not saved until the saver is done
  // An edit made while the saver runs must not reach the file, which is read back below with the
  // name begun.
  f.m_stage.m_strName = "edited meanwhile";
  const cCommandResult result = FinishSaveStage(f.m_doc, saver, begun);
  ASSERT_TRUE(result.m_bOk);
  EXPECT_FALSE(f.m_doc.m_bStageModified);
  EXPECT_EQ(f.m_doc.m_strStagePath, ".\\data\\stg4\\s.stg4_513");
  cStage read;
  ASSERT_TRUE(LoadStageFile(read, "data\\stg4\\s.stg4_513", f.m_records.Context()));
  EXPECT_EQ(read.m_strName, "begun");
  EXPECT_EQ(read.FindHero(), std::make_pair(4, 2));

  // Nothing to write: no saver runs and the first half's answer stands.
  cStageSaver idle;
  // The finished save cleared the modified flag, so this begin has nothing to write and starts no
  // saver; FinishSaveStage then passes on the begin result.
  const cCommandResult unchanged = BeginSaveStage(f.m_doc, f.m_records, true, nullptr, idle);
  EXPECT_FALSE(idle.Started());
  EXPECT_TRUE(FinishSaveStage(f.m_doc, idle, unchanged).m_bOk);
}

TEST(StageSave, CommandWritesTheCommonPaletteAndCancelKeepsTheStageFlag) {
  cFixture f;
  f.m_doc.m_bCommonPaletteModified = true;
  f.m_doc.m_bStageModified = true;
  // Save-as with a chooser that cancels: the common palette is still written and its flag cleared,
  // while the stage stays modified because it was not saved.
  const cCommandResult result = SaveStageCommand(f.m_doc, f.m_records, false,
                                                 [](const cFileRequest&) { return std::optional<fs::path>(); });
  EXPECT_FALSE(result.m_bOk);
  EXPECT_TRUE(fs::exists(text::NativePath(model::kCommonPalettePath)));
  EXPECT_FALSE(f.m_doc.m_bCommonPaletteModified);
  EXPECT_TRUE(f.m_doc.m_bStageModified);
}

// A save that died after the work copy was written and while the stage file was
// written leaves a torn stage file; without a work copy the torn file is kept.
TEST(StageLoad, TornFileIsRestoredFromItsWorkCopyOrKeptAndRefused) {
  // The first pass keeps a work copy of the earlier file beside the torn one; the second pass has
  // none.
  for (bool workCopy : {true, false}) {
    SCOPED_TRACE(workCopy);
    cFixture f;
    f.WriteStage("data\\stg4\\t.stg4_513", "previous");
    const std::string previous = test::ReadFile("data/stg4/t.stg4_513");
    if (workCopy) test::WriteFile("data/work/t.stg4_513", previous);
    f.WriteStage("data\\stg4\\t.stg4_513", "newer");
    std::string torn = test::ReadFile("data/stg4/t.stg4_513");
    // Cutting the last 10 bytes leaves the newer file torn, as a save that died mid-write would.
    torn.resize(torn.size() - 10);
    test::WriteFile("data/stg4/t.stg4_513", torn);
    f.m_stage.m_strName = "live";
    // The live document names another, modified file, so the test can tell whether the open
    // replaced it.
    f.m_doc.m_strStagePath = ".\\data\\stg4\\other.stg4_513";
    f.m_doc.m_bStageOpen = true;
    f.m_doc.m_bStageModified = true;

    // The absolute path is stored in dot-backslash form, as the message text and the document path
    // show.
    const cCommandResult result = OpenStage(f.m_doc, f.m_records, fs::current_path() / "data/stg4/t.stg4_513");
    ASSERT_EQ(result.m_bOk, workCopy);
    ASSERT_EQ(result.m_messages.size(), 1u);
    if (workCopy) {
      EXPECT_EQ(result.m_messages[0].m_strCaption, "ファイルの復旧");
      EXPECT_EQ(f.m_stage.m_strName, "previous");
      EXPECT_EQ(f.m_doc.m_strStagePath, ".\\data\\stg4\\t.stg4_513");
      EXPECT_FALSE(f.m_doc.m_bStageModified);
      EXPECT_EQ(test::ReadFile("data/stg4/t.stg4_513"), previous);
      // Recovery writes the work copy back over the torn file, loads it as an unmodified stage and
      // removes the work copy.
      EXPECT_FALSE(fs::exists("data/work/t.stg4_513"));
    } else {
      EXPECT_EQ(result.m_messages[0].m_strText,
                "ステージファイル .\\data\\stg4\\t.stg4_513 の読み込みに失敗しました！");
      EXPECT_FALSE(result.m_messages[0].m_strDetail.empty());
      EXPECT_EQ(f.m_stage.m_strName, "live");
      EXPECT_EQ(f.m_doc.m_strStagePath, ".\\data\\stg4\\other.stg4_513");
      EXPECT_TRUE(f.m_doc.m_bStageModified);
      // Without a work copy the open is refused with a detailed error, and the torn file, the live
      // stage and the document are all left as they were.
      EXPECT_EQ(test::ReadFile("data/stg4/t.stg4_513"), torn);
    }
  }
}

TEST(StageLoad, CancelStopsTheReadBetweenCellsAndKeepsTheLiveStage) {
  cFixture f;
  f.WriteStage("data\\stg4\\c.stg4_513", "file");
  f.m_stage.m_strName = "live";
  {
    // The cancel flag is already set when the scope installs it, so the load stops at its first
    // check between cells and its error names kLoadCancelled.
    std::atomic<bool> cancel{true};
    const cLoadCancelScope scope(cancel);
    std::string error;
    EXPECT_FALSE(LoadStageFile(f.m_stage, "data\\stg4\\c.stg4_513", f.m_records.Context(), &error));
    EXPECT_NE(error.find(kLoadCancelled), std::string::npos) << error;
  }
  EXPECT_EQ(f.m_stage.m_strName, "live");

  cStageLoader loader;
  ASSERT_TRUE(loader.Start("data\\stg4\\c.stg4_513", f.m_records.Context(), f.m_stage));
  // Cancel can race with a load that has already finished, so either outcome is accepted, but
  // exactly one must hold. Done is expected once Cancel returns, and TakeStage succeeds only for a
  // finished load.
  loader.Cancel();
  EXPECT_TRUE(loader.Done());
  EXPECT_NE(loader.Succeeded(), loader.Cancelled());
  EXPECT_EQ(loader.TakeStage(f.m_stage), loader.Succeeded());
  if (loader.Cancelled()) {
    EXPECT_EQ(f.m_stage.m_strName, "live");
  }

  // The same loader is started again and polled with yield until done; not cancelled, it hands
  // over the stage read from the file.
  ASSERT_TRUE(loader.Start("data\\stg4\\c.stg4_513", f.m_records.Context(), f.m_stage));
  while (!loader.Done()) std::this_thread::yield();
  EXPECT_TRUE(loader.TakeStage(f.m_stage));
  EXPECT_EQ(f.m_stage.m_strName, "file");
}

TEST(StageDocument, CloseClearsTheStageAndTheDocument) {
  cFixture f;
  cFixture::PlaceChara(f.m_stage, 1, 1, 0);
  f.m_doc.StageLoaded(".\\data\\stg4\\a.stg4_513");
  f.m_doc.MarkStageModified();
  CloseStageCommand(f.m_doc, f.m_records);
  EXPECT_FALSE(f.m_doc.m_bStageOpen);
  EXPECT_FALSE(f.m_doc.m_bStageModified);
  EXPECT_TRUE(f.m_doc.m_strStagePath.empty());
  EXPECT_FALSE(f.m_stage.HasHero());
  // Closing resets the stage to its default size, whose width is 20.
  EXPECT_EQ(f.m_stage.m_nWidth, 20);
}

}  // namespace
}  // namespace mn::stage
