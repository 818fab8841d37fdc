// The "再生" previews on the editor's players: the sample sounds play on SDL's dummy
// output, a file that does not play says so, and without an output the editor starts
// all the same and every preview tells why it is silent.
#include "media/sound_preview.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/editor_app.h"
#include "base/error_log.h"
#include "support/factory_project.h"
#include "support/test_folder.h"
#include "editor/ui/ui_test_support.h"

namespace mn::editor {
namespace {

// Startup UI that answers yes to every question and keeps each error text instead of showing it,
// so a test can check that startup reported none.
class cQuietUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string& text) override { m_errors.push_back(text); }
  std::vector<std::string> m_errors;
};

TEST(SoundPreview, SampleSoundsPlayAndAMissingFileSaysSo) {
  mn::test::cTestFolder folder;
  ASSERT_TRUE(mn::test::MakeFactoryProject(true));
  test::cRecordedBoxes boxes;
  cQuietUi ui;
  cEditorApp editor;
  ASSERT_TRUE(editor.Initialize(ui));
  app::cPlayers& players = editor.Project().m_players;
  // Each preview returns true when the sound starts, and none of these three may raise a box.
  EXPECT_TRUE(PlaySoundPreview(nullptr, players, "wave\\Jump.wav"));
  EXPECT_TRUE(PlayBgmPreview(nullptr, players, "bgm\\Field.ogg"));
  EXPECT_TRUE(PlayBgmPreview(nullptr, players, "bgm\\Title.mid"));
  EXPECT_TRUE(boxes.m_astrTexts.empty());
  // A missing file returns false and raises one box with kLoadFailed, so the two failures leave
  // exactly two texts.
  EXPECT_FALSE(PlayBgmPreview(nullptr, players, "bgm\\Missing.ogg"));
  EXPECT_FALSE(PlaySoundPreview(nullptr, players, "wave\\Missing.wav"));
  EXPECT_EQ(boxes.m_astrTexts, (std::vector<QString>{QString(kLoadFailed), QString(kLoadFailed)}));
  StopBgmPreview(players);
  editor.Shutdown();
  // The players hold no BGM once the preview is stopped and the editor shut down.
  EXPECT_EQ(players.m_bgm, nullptr);
}

// SDL picks its audio driver from SDL_AUDIODRIVER, so naming one that does not exist leaves the
// editor with no output.
TEST(SoundPreview, WithoutAnOutputTheEditorRunsSilently) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  mn::test::cTestFolder folder;
  ASSERT_TRUE(mn::test::MakeFactoryProject(true));
  // The log is opened before the editor starts so that the missing device is written to it.
  ASSERT_TRUE(base::OpenErrorLog("Report_Editor.txt"));
  test::cRecordedBoxes boxes;
  cQuietUi ui;
  {
    cEditorApp editor;
    ASSERT_TRUE(editor.Initialize(ui));
    // No output is not a startup error: nothing reaches ShowError.
    EXPECT_TRUE(ui.m_errors.empty());
    EXPECT_FALSE(PlaySoundPreview(nullptr, editor.Project().m_players, "wave\\Jump.wav"));
    EXPECT_FALSE(PlayBgmPreview(nullptr, editor.Project().m_players, "bgm\\Title.mid"));
    EXPECT_EQ(boxes.m_astrTexts, (std::vector<QString>{QString(kNoSoundDevice), QString(kNoSoundDevice)}));
    editor.Shutdown();
  }
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // With the driver set back to dummy for later tests, the log must name the device failure once,
  // right at its start: found at 0, and not again from 1.
  const std::string log = mn::test::ReadFile(base::ErrorLogPath());
  EXPECT_EQ(log.find("no device"), 0u) << log;
  EXPECT_EQ(log.find("no device", 1), std::string::npos) << log;
}

}  // namespace
}  // namespace mn::editor
