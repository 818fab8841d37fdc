// The MIDI stream player on the recording device: buffers queued in turn, looping,
// pausing and stopping, and a queued buffer never refilled.
#include "media/midi_player.h"

#include <gtest/gtest.h>

#include "core/media/smf_fixture.h"
#include "support/recording_audio.h"
#include "support/test_folder.h"

namespace mn::media {
namespace {

using namespace test;
using mn::test::cPlayedEvent;
using Lines = std::vector<std::string>;

// Notes with one tick between them, then the end of the track.
std::string NotesFile(int count) {
  std::string events;
  for (int i = 0; i < count; ++i) events += Ev(1, {0x90, i % 128, 64});
  return cSmf{0, 480, 6, {events + EndOfTrack(1)}}.Str();
}

std::vector<cPlayedEvent> Notes(int from, int to, bool withEnd) {
  std::vector<cPlayedEvent> played;
  for (int i = from; i < to; ++i)
    played.push_back({1, 0x90u | static_cast<std::uint32_t>(i % 128) << 8 | 64u << 16, {}});
  if (withEnd) played.push_back({1, kMidiEndMarker & ~kMidiCallbackFlag, {}});
  return played;
}

struct MidiPlayer : ::testing::Test {
  mn::test::cTestFolder m_folder;
  mn::test::cRecordingAudio m_audio;
  std::unique_ptr<cMidiPlayer> m_player;
  mn::test::cRecordingMidiDevice* m_pDevice = nullptr;

  void Open(int notes) {
    mn::test::WriteFile("t.mid", NotesFile(notes));
    m_player = std::make_unique<cMidiPlayer>("t.mid", "t.mid", m_audio.CreateMidiStream());
    m_pDevice = m_audio.LastMidiDevice();
    ASSERT_TRUE(m_player->HasSong());
  }
  // Plays to the next callback and lets the worker answer it.
  void PlayToCallback() {
    ASSERT_TRUE(m_pDevice->PlayToCallback());
    m_player->WaitIdle();
  }
  Lines Journal() { return m_audio.Journal()->Take(); }
};

TEST_F(MidiPlayer, ASongOfThreeBuffersPlaysThroughAndStopsRewoundAtItsEnd) {
  Open(4500);  // 2000 events a buffer
  EXPECT_EQ(Journal(), (Lines{"midi open", "midi division 480", "midi queue 0"}));
  EXPECT_EQ(m_player->State(), cMidiPlayer::kStopped);
  ASSERT_TRUE(m_player->Play(false));
  EXPECT_EQ(Journal(), (Lines{"midi restart", "midi queue 1"}));

  PlayToCallback();  // the last event of buffer 0: it is filled again while 1 plays
  EXPECT_EQ(Journal(), Lines{"midi queue 0"});
  EXPECT_EQ(m_pDevice->TakePlayed(), Notes(0, 2000, false));
  PlayToCallback();  // the end of buffer 1: the track has been converted to its end
  EXPECT_EQ(Journal(), Lines{});
  PlayToCallback();  // the end marker: stopped, and the first buffer ready again
  EXPECT_EQ(m_pDevice->TakePlayed(), Notes(2000, 4500, true));
  EXPECT_EQ(Journal(), (Lines{"midi stop", "midi queue 1"}));
  EXPECT_EQ(m_player->State(), cMidiPlayer::kStopped);
  EXPECT_FALSE(m_pDevice->PlayToCallback());

  m_player.reset();
  EXPECT_EQ(Journal(), (Lines{"midi reset", "midi close"}));
}

TEST_F(MidiPlayer, LoopingStartsAgainFromTickZero) {
  Open(10);
  ASSERT_TRUE(m_player->Play(true));
  Journal();
  PlayToCallback();
  EXPECT_EQ(Journal(), (Lines{"midi stop", "midi queue 1", "midi restart"}));
  EXPECT_EQ(m_player->State(), cMidiPlayer::kPlaying);
  PlayToCallback();
  std::vector<cPlayedEvent> twice = Notes(0, 10, true);
  const std::vector<cPlayedEvent> again = twice;
  twice.insert(twice.end(), again.begin(), again.end());
  EXPECT_EQ(m_pDevice->TakePlayed(), twice);
}

TEST_F(MidiPlayer, PauseResumesWhereItWasAndStopStartsFromTheBeginning) {
  Open(4500);
  m_player->Play(false);
  PlayToCallback();
  m_pDevice->TakePlayed();
  Journal();

  m_player->Stop(true);
  EXPECT_EQ(m_player->State(), cMidiPlayer::kPaused);
  EXPECT_FALSE(m_pDevice->PlayToCallback());
  m_player->Play(false);
  EXPECT_EQ(Journal(), (Lines{"midi pause", "midi restart"}));  // nothing new queued
  PlayToCallback();
  EXPECT_EQ(m_pDevice->TakePlayed(), Notes(2000, 4000, false));

  m_player->Stop(false);
  EXPECT_EQ(m_player->State(), cMidiPlayer::kStopped);
  m_player->Play(false);
  EXPECT_EQ(Journal(), (Lines{"midi stop", "midi queue 1", "midi restart", "midi queue 0"}));
  PlayToCallback();
  EXPECT_EQ(m_pDevice->TakePlayed(), Notes(0, 2000, false));
}

TEST_F(MidiPlayer, AReportForABufferStillQueuedFillsNothing) {
  Open(4500);
  m_player->Play(false);
  Journal();
  // Both buffers are queued; a device reporting before it lets go of buffer 0 must not
  // have it overwritten.
  m_pDevice->ReportEarly(0);
  m_player->WaitIdle();
  EXPECT_EQ(Journal(), Lines{});
  PlayToCallback();
  EXPECT_EQ(m_pDevice->TakePlayed(), Notes(0, 2000, false));
}

TEST_F(MidiPlayer, AFileThatDoesNotLoadHasNoSongAndDoesNotPlay) {
  mn::test::WriteFile("bad.mid", "MThd");
  cMidiPlayer player("bad.mid", "bad.mid", m_audio.CreateMidiStream());
  EXPECT_FALSE(player.HasSong());
  EXPECT_FALSE(player.Play(true));
  EXPECT_EQ(Journal(), Lines{});  // no stream was opened
}

}  // namespace
}  // namespace mn::media
