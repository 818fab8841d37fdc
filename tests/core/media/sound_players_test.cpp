// The sound-effect and music players on the recording back end: which device each file
// goes to, what a track of each kind plays, and silence without a device.
#include <gtest/gtest.h>

#include "app/players.h"
#include "base/error_log.h"
#include "core/media/smf_fixture.h"
#include "media/bgm_player.h"
#include "media/sound_player.h"
#include "support/recording_audio.h"
#include "support/test_folder.h"

namespace mn::media {
namespace {

using Lines = std::vector<std::string>;

struct SoundPlayers : ::testing::Test {
  mn::test::cTestFolder m_folder;
  mn::test::cRecordingAudio m_audio;

  void SetUp() override {
    for (const char* name : {"wave/a.wav", "wave/x.WAV", "wave/s.mid", "bgm/t.mid", "bgm/Song.MID"})
      mn::test::WriteFile(name, test::cSmf{0, 480, 6, {test::EndOfTrack(480)}}.Str());
    mn::test::WriteFile("bgm/f.ogg", "OggS and more");
    mn::test::WriteFile("bgm/fake.ogg", "not ogg");
  }
  Lines Journal() { return m_audio.Journal()->Take(); }
};

TEST_F(SoundPlayers, EffectsGoToWaveaudioAndMidiToTheSequencer) {
  cSoundPlayer sound(m_audio);
  ASSERT_TRUE(sound.Init(kWaveAudio, {"wave\\a.wav", "wave\\gone.wav"}));
  EXPECT_EQ(Journal(), (Lines{"open waveaudio wave/a.wav", "open waveaudio wave/gone.wav failed"}));

  EXPECT_TRUE(sound.PlayFile({}, 0, "wave\\x.WAV", 0));
  EXPECT_EQ(Journal(), (Lines{"close 1", "open waveaudio wave/x.WAV", "play 2 from 0"}));
  EXPECT_EQ(sound.PlayingSlot(), 0);

  // A MIDI file: the playing sound stops and rewinds, every slot's device closes (one
  // sequencer only), and the end is reported.
  bool notified = false;
  EXPECT_TRUE(sound.PlayFile([&] { notified = true; }, 1, "wave\\s.mid", 0));
  EXPECT_EQ(Journal(), (Lines{"stop 2", "seek 2", "close 2", "open sequencer wave/s.mid", "play 3 notify from 0"}));

  EXPECT_FALSE(sound.PlayFile({}, 0, "bgm\\f.ogg", 0));
  EXPECT_FALSE(sound.PlayFile({}, 5, "wave\\a.wav", 0));
  sound.Stop(true);
  EXPECT_EQ(sound.PlayingSlot(), -1);
  sound.Release();
  EXPECT_EQ(Journal(), (Lines{"pause 3", "close 3"}));
}

TEST_F(SoundPlayers, TracksPlayByTheirKind) {
  cBgmPlayer bgm(m_audio);
  std::string message;
  ASSERT_TRUE(bgm.Init(1, {"bgm\\f.ogg"}, {"bgm\\t.mid"}, 2, message));
  EXPECT_EQ(bgm.TrackKind(0), kBgmNone);

  // Unknown kind: the Ogg file plays.
  EXPECT_TRUE(bgm.PlayTrack(0, 0, true, false, false));
  EXPECT_EQ(bgm.SlotKind(0), kBgmOgg);
  EXPECT_EQ(Journal(), (Lines{"ogg load bgm/f.ogg", "ogg loop 2147483647", "ogg play"}));
  // The same track again without force: nothing restarts.
  EXPECT_TRUE(bgm.PlayTrack(0, 0, true, false, false));
  EXPECT_EQ(Journal(), Lines{});

  // "MID" is written "mid"; the MIDI song starts and the Ogg player stops.
  EXPECT_TRUE(bgm.SetTrack(1, "bgm\\Song.MID"));
  EXPECT_EQ(bgm.MidPath(1), "bgm\\Song.mid");
  EXPECT_EQ(bgm.TrackKind(1), kBgmMid);
  EXPECT_TRUE(bgm.PlayTrack(0, 1, false, false, false));
  EXPECT_EQ(bgm.SlotKind(0), kBgmMid);
  EXPECT_EQ(Journal(), (Lines{"midi open", "midi division 480", "midi queue 0", "midi restart", "ogg stop"}));
  ASSERT_NE(bgm.MidiPlayer(0), nullptr);
  EXPECT_EQ(bgm.MidiPlayer(0)->State(), cMidiPlayer::kPlaying);

  // Unknown kind whose Ogg file does not load: the MIDI player refuses it for its
  // extension, and the slot plays nothing.
  EXPECT_FALSE(bgm.SetTrack(0, "bgm\\fake.ogx"));
  EXPECT_EQ(bgm.OggPath(0), "bgm\\fake.ogx");
  EXPECT_FALSE(bgm.PlayTrack(0, 0, false, false, true));
  EXPECT_EQ(bgm.SlotKind(0), kBgmNone);
  EXPECT_EQ(bgm.CurrentTrack(), -1);
  EXPECT_EQ(bgm.MidiPlayer(0), nullptr);
  EXPECT_FALSE(bgm.SetTrack(0, "bgm\\noextension"));
  EXPECT_EQ(bgm.OggPath(0), "");
}

TEST_F(SoundPlayers, WithoutADeviceEveryPlayIsRefusedAndTheLogSaysSoOnce) {
  mn::test::cRecordingAudio silent(false);
  ASSERT_TRUE(base::OpenErrorLog("Report_Editor.txt"));
  app::cPlayers players;
  std::string message;
  EXPECT_TRUE(app::OpenPlayers(players, silent, message));
  EXPECT_FALSE(players.m_sound->PlayFile({}, 0, "wave\\a.wav", 0));
  EXPECT_EQ(players.m_sound->LastError(), kNoDevice);
  players.m_bgm->SetTrack(0, "bgm\\t.mid");
  EXPECT_FALSE(players.m_bgm->PlayTrack(0, 0, true, false, true));
  EXPECT_EQ(players.m_bgm->LastError(), kNoDevice);
  app::ClosePlayers(players);
  EXPECT_EQ(mn::test::ReadFile(base::ErrorLogPath()), "no device: the test has no sound\n");
  // Nothing but the free-play sound's open was asked of the back end.
  EXPECT_EQ(silent.Journal()->Take(), Lines{"open waveaudio wave/free.wav failed"});
}

}  // namespace
}  // namespace mn::media
