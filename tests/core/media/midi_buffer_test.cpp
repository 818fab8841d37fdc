// Filling stream buffers from a song: the event words, long messages with their
// padding, left-out meta events and where a full buffer ends.
#include "media/midi_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/media/smf_fixture.h"

namespace mn::media {
namespace {

using namespace test;

cMidiSong Song(const std::string& events, int division = 480) {
  cSmf file{0, division, 6, {events}};
  cMidiSong song;
  std::string error;
  EXPECT_TRUE(ConvertMidiFile(file.Str(), "t.mid", song, error)) << error;
  return song;
}

std::vector<cMidiStreamEvent> Events(const cMidiStreamBuffer& buffer) {
  std::vector<cMidiStreamEvent> events;
  cMidiStreamEvent e;
  for (std::size_t at = 0; ReadStreamEvent(buffer, at, e); at += e.m_nSize) events.push_back(e);
  return events;
}

TEST(MidiBuffer, EventWordsLongMessagesAndLeftOutMetaEvents) {
  const cMidiSong song = Song(Ev(10, {0xC1, 33}) + Ev(5, {0xFF, 0x03, 2, 'a', 'b'}) + Ev(7, {0x91, 60, 100}) +
                              Ev(0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) + Ev(1, {0xF0, 5, 0x7E, 0x7F, 0x09, 0x01, 0xF7}) +
                              EndOfTrack(3));
  cMidiStreamBuffer buffer;
  EXPECT_EQ(FillMidiBuffer(song, kMidiTrackStart, buffer), song.TrackEnd());
  const std::vector<cMidiStreamEvent> events = Events(buffer);
  ASSERT_EQ(events.size(), 5u);
  // The track name is left out; its 5 ticks go to the next event.
  EXPECT_EQ(events[0].m_nDelta, 10u);
  EXPECT_EQ(events[0].m_nEvent, 0x000021C1u);
  EXPECT_EQ(events[1].m_nDelta, 12u);
  EXPECT_EQ(events[1].m_nEvent, 0x00643C91u);
  EXPECT_EQ(events[2].m_nEvent, 0x0107A120u);
  EXPECT_TRUE(events[2].IsTempo());
  // F0 and its five data bytes: six bytes, padded to eight.
  EXPECT_EQ(events[3].m_nEvent, 0x80000006u);
  EXPECT_EQ(events[3].m_nSize, 20u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(events[3].m_pLong), 8), Bytes({0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0, 0}));
  EXPECT_EQ(events[4].m_nDelta, 3u);
  EXPECT_EQ(events[4].m_nEvent, kMidiEndMarker);
  EXPECT_TRUE(events[4].IsEndMarker());
  EXPECT_EQ(buffer.m_nBytesUsed, 12u * 4 + 20u);
  // Stream id words are 0.
  for (const cMidiStreamEvent& e : events) EXPECT_EQ(buffer.m_abData[e.m_nOffset + 4], 0);
}

TEST(MidiBuffer, FullBuffersEndWithTheCallbackFlagAndTheSongGoesOnInTheNext) {
  // 1999 short events and a long message of 30 bytes (44 with the event words) do not
  // fit into 24000 bytes together: the long message opens the second buffer.
  std::string events;
  for (int i = 0; i < 1999; ++i) events += Ev(1, {0x90, 60, i % 2 ? 0 : 100});
  std::string sysex = Bytes({0xF0, 29});
  sysex += std::string(28, '\x01') + "\xF7";
  events += VarLength(2) + sysex + Ev(4, {0xFF, 0x01, 1, 'x'}) + Ev(0, {0xB0, 7, 90}) + EndOfTrack(0);
  const cMidiSong song = Song(events);

  cMidiStreamBuffer first;
  const std::size_t next = FillMidiBuffer(song, kMidiTrackStart, first);
  std::vector<cMidiStreamEvent> played = Events(first);
  ASSERT_EQ(played.size(), 1999u);
  EXPECT_EQ(first.m_nBytesUsed, 1999u * 12);
  for (std::size_t i = 0; i + 1 < played.size(); ++i) EXPECT_FALSE(played[i].HasCallback());
  EXPECT_TRUE(played.back().HasCallback());

  cMidiStreamBuffer second;
  EXPECT_EQ(FillMidiBuffer(song, next, second), song.TrackEnd());
  played = Events(second);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].m_nEvent, 0x8000001Eu);
  EXPECT_EQ(played[0].m_nDelta, 2u);
  EXPECT_EQ(played[1].m_nDelta, 4u);  // the text event's ticks carried
  EXPECT_TRUE(played[2].IsEndMarker());
}

TEST(MidiBuffer, AnEndMarkerThatDoesNotFitWaitsForTheNextBuffer) {
  std::string events;
  for (int i = 0; i < 2000; ++i) events += Ev(1, {0x80, 60, 0});
  const cMidiSong song = Song(events + EndOfTrack(9));
  cMidiStreamBuffer buffer;
  const std::size_t next = FillMidiBuffer(song, kMidiTrackStart, buffer);
  EXPECT_EQ(buffer.m_nBytesUsed, kMidiBufferBytes);
  EXPECT_TRUE(Events(buffer).back().HasCallback());
  EXPECT_FALSE(Events(buffer).back().IsEndMarker());
  EXPECT_LT(next, song.TrackEnd());
  EXPECT_EQ(FillMidiBuffer(song, next, buffer), song.TrackEnd());
  ASSERT_EQ(Events(buffer).size(), 1u);
  EXPECT_EQ(Events(buffer)[0].m_nDelta, 9u);
  EXPECT_TRUE(Events(buffer)[0].IsEndMarker());
}

TEST(MidiBuffer, AMessageLongerThanAnyBufferIsLeftOutWithItsTicksCarried) {
  std::string huge = Bytes({0xF0}) + VarLength(30000) + std::string(30000, '\x05');
  const cMidiSong song = Song(VarLength(6) + huge + Ev(1, {0x90, 1, 1}) + EndOfTrack(0));
  cMidiStreamBuffer buffer;
  EXPECT_EQ(FillMidiBuffer(song, kMidiTrackStart, buffer), song.TrackEnd());
  ASSERT_EQ(Events(buffer).size(), 2u);
  EXPECT_EQ(Events(buffer)[0].m_nDelta, 7u);
  EXPECT_EQ(Events(buffer)[0].m_nEvent, 0x00010190u);
}

}  // namespace
}  // namespace mn::media
