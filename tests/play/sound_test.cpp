// What a play sounds like, heard through the recording back end: the music the stage
// starts and "BGMの再生" changes, the sound effects commands play, and the report's
// "music" and "sounds".
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/project.h"
#include "play/play_session.h"
#include "play_fixture.h"
#include "stage/stage_context.h"
#include "stage/stage_file.h"
#include "support/factory_project.h"
#include "support/recording_audio.h"
#include "support/test_folder.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::play::test {
namespace {

std::string NameOf(const std::string& stored) { return text::Cp932ToUtf8(text::FileNameOf(stored)); }

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// A stage of the factory project whose music is tune 1 (a MIDI file, looped) and whose
// hero plays sound 1, waits, plays it again and starts tune 2 (Ogg Vorbis, looped).
struct cHeard {
  std::vector<std::string> m_atStart, m_later;
  nlohmann::json m_report;
  std::string m_commandTune, m_sound;
  std::vector<std::string> m_names;  // the two tunes and the sound, as the report names them
};

cHeard PlayWithSound(bool hasDevice) {
  cHeard heard;
  mn::test::cTestFolder folder;
  EXPECT_TRUE(mn::test::MakeFactoryProject(true));
  app::cProject project;
  EXPECT_TRUE(LoadProjectWithoutQuestions(project));
  if (project.m_database.m_listBgm.Count() < 3 || project.m_database.m_listSound.Count() < 2) {
    ADD_FAILURE() << "the factory project has no tunes or sounds";
    return heard;
  }
  heard.m_commandTune = project.m_database.m_listBgm[2].m_strPath;
  heard.m_sound = project.m_database.m_listSound[1].m_strPath;
  heard.m_names = {NameOf(project.m_database.m_listBgm[1].m_strPath), NameOf(heard.m_commandTune),
                   NameOf(heard.m_sound)};

  cLegend legend = Legend();
  flow::cFlowCommand play = Command(flow::kCmdSound);
  play.m_anParams.At(0) = 1;
  flow::cFlowCommand tune = Command(flow::kCmdBgm);
  tune.m_anParams.At(0) = 2;
  tune.m_anParams.At(1) = 1;
  legend.m_charas['H'].m_listFlows.push_back(Flow(0, {play, Wait(1), play, tune, Wait(100)}));
  stage::cStage stage = StageOf({"H...", "####"}, legend);
  stage.m_nBgm = 1;
  stage.m_bBgmLoop = 1;
  std::string error;
  EXPECT_TRUE(stage::SaveStageFile(stage, ".\\data\\stg4\\Sound.stg4_513",
                                   stage::StageContextOf(project.m_database, project.m_commonPalette, project.m_options),
                                   &error))
      << error;

  mn::test::cRecordingAudio audio(hasDevice);
  {
    cPlaySession session;
    session.UseAudio(audio);
    EXPECT_TRUE(session.Open({".\\data\\stg4\\Sound.stg4_513"}, error)) << error;
    heard.m_atStart = audio.Journal()->Take();
    for (int n = 0; n < 30; ++n) session.Step(cPlayInput{});
    heard.m_later = audio.Journal()->Take();
    heard.m_report = nlohmann::json::parse(session.ReportJson());
  }
  return heard;
}

TEST(PlaySound, TheStagesMusicTheCommandsMusicAndSoundsPlayAndAreReported) {
  const cHeard heard = PlayWithSound(true);
  // The stage's MIDI tune starts with the stage, the command's Ogg tune after it; the
  // sound plays twice on its one device.
  EXPECT_TRUE(Contains(heard.m_atStart, "midi restart")) << ::testing::PrintToString(heard.m_atStart);
  EXPECT_FALSE(Contains(heard.m_atStart, "ogg play")) << ::testing::PrintToString(heard.m_atStart);
  EXPECT_TRUE(Contains(heard.m_later, "ogg load") && Contains(heard.m_later, text::FileNameOf(heard.m_commandTune)) &&
              Contains(heard.m_later, "ogg play"))
      << ::testing::PrintToString(heard.m_later);
  EXPECT_TRUE(Contains(heard.m_later, "open waveaudio") && Contains(heard.m_later, text::FileNameOf(heard.m_sound)))
      << ::testing::PrintToString(heard.m_later);
  EXPECT_EQ(std::count_if(heard.m_later.begin(), heard.m_later.end(),
                          [](const std::string& l) { return l.rfind("play ", 0) == 0; }),
            2)
      << ::testing::PrintToString(heard.m_later);
  EXPECT_EQ(heard.m_report["music"], nlohmann::json::array({heard.m_names[0], heard.m_names[1]}));
  EXPECT_EQ(heard.m_report["sounds"], nlohmann::json::object({{heard.m_names[2], 2}}));
}

TEST(PlaySound, WithoutADeviceNothingPlaysAndTheReportSaysWhatWouldHave) {
  const cHeard heard = PlayWithSound(false);
  EXPECT_FALSE(Contains(heard.m_later, "ogg play")) << ::testing::PrintToString(heard.m_later);
  EXPECT_FALSE(Contains(heard.m_atStart, "midi restart")) << ::testing::PrintToString(heard.m_atStart);
  EXPECT_EQ(heard.m_report["music"], nlohmann::json::array({heard.m_names[0], heard.m_names[1]}));
  EXPECT_EQ(heard.m_report["sounds"], nlohmann::json::object({{heard.m_names[2], 2}}));
}

}  // namespace
}  // namespace mn::play::test
