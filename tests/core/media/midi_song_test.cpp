// Loading standard MIDI files: the merged format-0 image, the tempo map and the files
// that are refused.
#include "media/midi_song.h"

#include <gtest/gtest.h>

#include "core/media/smf_fixture.h"
#include "support/test_folder.h"

namespace mn::media {
namespace {

using namespace test;

// Each case converts a built file, then checks the 22-byte format-0 header, the merged events and
// the duration in seconds.
TEST(MidiSong, ImagesOfSmallFiles) {
  struct cCase {
    const char* m_szWhat;
    cSmf m_file;
    std::string m_strEvents;  // the merged track of the image
    double m_dSeconds;
  };
  // Durations: with no tempo event a quarter lasts 500000 microseconds (120 a minute), so 480
  // ticks at division 480 take 0.5 s. The meta case has 10 + 5 + 7 = 22 ticks at division 96,
  // giving 22 * 0.5 / 96. In the tempo case, 0x03D090 is 250000 microseconds (240 a minute), so
  // 960 ticks take 1.0 s and the next 960 take 0.5 s. In the SMPTE case the high byte 0xE7 is -25
  // as a signed byte and the low byte is 40 ticks a frame, i.e. 1000 ticks a second, so 2000 ticks
  // take 2.0 s.
  const cCase cases[] = {
      {"running status is written out with its status byte",
       {0, 480, 6, {Ev(0, {0x90, 60, 100}) + Ev(240, {62, 100}) + Ev(240, {0x80, 60, 0}) + Ev(0, {62, 0}) + EndOfTrack(0)}},
       Ev(0, {0x90, 60, 100}) + Ev(240, {0x90, 62, 100}) + Ev(240, {0x80, 60, 0}) + Ev(0, {0x80, 62, 0}) +
           Ev(0, {0xFF, 0x2F, 0}),
       0.5},
      {"format 1: equal ticks in track order, the end at the longest track's end",
       {1, 480, 6,
        {Ev(0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) + EndOfTrack(0),
         Ev(0, {0x91, 40, 90}) + Ev(480, {0x81, 40, 0}) + EndOfTrack(0),
         Ev(0, {0x92, 50, 80}) + Ev(480, {0x82, 50, 0}) + EndOfTrack(480),
         Ev(0, {0xC3, 5}) + Ev(480, {0x93, 60, 70}) + EndOfTrack(0)}},
       Ev(0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) + Ev(0, {0x91, 40, 90}) + Ev(0, {0x92, 50, 80}) + Ev(0, {0xC3, 5}) +
           Ev(480, {0x81, 40, 0}) + Ev(0, {0x82, 50, 0}) + Ev(0, {0x93, 60, 70}) + Ev(480, {0xFF, 0x2F, 0}),
       1.0},
      {"meta and system exclusive events are kept; a track without its end is closed",
       {0, 96, 6, {Ev(10, {0xFF, 0x03, 2, 'a', 'b'}) + Ev(5, {0xF0, 3, 0x7E, 0x09, 0xF7}) + Ev(7, {0xB0, 7, 100})}},
       Ev(10, {0xFF, 0x03, 2, 'a', 'b'}) + Ev(5, {0xF0, 3, 0x7E, 0x09, 0xF7}) + Ev(7, {0xB0, 7, 100}) +
           Ev(0, {0xFF, 0x2F, 0}),
       22 * 0.5 / 96},
      {"tempo changes: 960 ticks at 120 and 960 at 240 quarters a minute",
       {0, 480, 6,
        {Ev(0, {0x90, 60, 1}) + Ev(960, {0xFF, 0x51, 3, 0x03, 0xD0, 0x90}) + Ev(960, {0x80, 60, 0}) + EndOfTrack(0)}},
       Ev(0, {0x90, 60, 1}) + Ev(960, {0xFF, 0x51, 3, 0x03, 0xD0, 0x90}) + Ev(960, {0x80, 60, 0}) +
           Ev(0, {0xFF, 0x2F, 0}),
       1.5},
      {"an SMPTE division counts frames: 25 a second of 40 ticks",
       {0, 0xE728, 6, {Ev(0, {0x90, 60, 1}) + EndOfTrack(2000)}},
       Ev(0, {0x90, 60, 1}) + Ev(2000, {0xFF, 0x2F, 0}), 2.0},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    cMidiSong song;
    std::string error;
    // The file name is passed only for the error text; the bytes come from the built file.
    ASSERT_TRUE(ConvertMidiFile(c.m_file.Str(), "t.mid", song, error)) << error;
    // A format-0 file with one track, the source's division, the right track length.
    EXPECT_EQ(song.m_image.substr(0, 14), "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) +
                                              BigEndian(static_cast<std::uint32_t>(c.m_file.m_nDivision), 2));
    // The track length field counts everything after the 14-byte header chunk and the 8-byte track
    // chunk header.
    EXPECT_EQ(song.m_image.substr(14, 8), "MTrk" + BigEndian(static_cast<std::uint32_t>(song.m_image.size() - 22), 4));
    // The division is copied unchanged, SMPTE values included, as the last case shows.
    EXPECT_EQ(song.TimeDivision(), c.m_file.m_nDivision);
    // In format 1, events with equal ticks are merged in track order, and running status is always
    // written out in full.
    EXPECT_EQ(ImageEvents(song.m_image), c.m_strEvents);
    EXPECT_NEAR(song.m_dDuration, c.m_dSeconds, 1e-9);
  }
}

// Each malformed file must fail with its own log line and leave the song untouched; a missing file
// fails at the open step instead.
TEST(MidiSong, RefusedFilesSayWhy) {
  const std::string track = Track(Ev(0, {0x90, 60, 1}) + EndOfTrack(0));
  // Builds a header chunk whose length, format, track count and division can each be set wrong on
  // their own.
  auto header = [](std::uint32_t length, int format, int tracks, int division) {
    return "MThd" + BigEndian(length, 4) + BigEndian(static_cast<std::uint32_t>(format), 2) +
           BigEndian(static_cast<std::uint32_t>(tracks), 2) + BigEndian(static_cast<std::uint32_t>(division), 2);
  };
  struct cCase {
    const char* m_szWhat;
    std::string m_bytes;
    std::string m_strLog;
  };
  // "header length 8" pads the header to its stated length, so only the length is wrong; "a second
  // track missing" declares two tracks but has one; the five-byte delta has a continuation bit on
  // each of its first four bytes.
  const cCase cases[] = {
      {"not a MIDI file", "RIFF" + header(6, 0, 1, 480).substr(4) + track, "Midi t.mid Init 標準MIDIでない(4)"},
      {"header length 8", header(8, 0, 1, 480) + "\0\0" + track, "Midi t.mid Init 標準MIDIでない(6)"},
      {"format 2", header(6, 2, 1, 480) + track, "Midi t.mid Init 対応フォーマットが2でない"},
      {"format 3", header(6, 3, 1, 480) + track, "Midi t.mid Init 対応フォーマットが0または1でない"},
      {"no track chunk", header(6, 0, 1, 480) + "XTrk" + track.substr(4), "Midi t.mid Init 標準MIDIでない(4)"},
      {"a second track missing", header(6, 1, 2, 480) + track, "Midi t.mid Init 標準MIDIでない(4)"},
      {"division 0", header(6, 0, 1, 0) + track, "Midi t.mid Init 分解能が0"},
      {"an event cut off", header(6, 0, 1, 480) + Track(Ev(0, {0x90, 60})), "Midi t.mid Init データが壊れている(22)"},
      {"data bytes before any status", header(6, 0, 1, 480) + Track(Ev(0, {60, 1}) + EndOfTrack(0)),
       "Midi t.mid Init データが壊れている(22)"},
      {"a length past the track's end", header(6, 0, 1, 480) + Track(Ev(0, {0xFF, 0x01, 0x7F, 'x'})),
       "Midi t.mid Init データが壊れている(22)"},
      {"a delta time of five bytes", header(6, 0, 1, 480) + Track(Bytes({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 1, 1})),
       "Midi t.mid Init データが壊れている(22)"},
  };
  for (const cCase& c : cases) {
    cMidiSong song;
    // Preset so that any write by a refused conversion shows in the comparison below.
    song.m_image = "kept";
    std::string error;
    EXPECT_FALSE(ConvertMidiFile(c.m_bytes, "t.mid", song, error)) << c.m_szWhat;
    EXPECT_EQ(error, c.m_strLog) << c.m_szWhat;
    EXPECT_EQ(song.m_image, "kept") << c.m_szWhat << ": a refused file leaves the song alone";
  }
  mn::test::cTestFolder folder;
  cMidiSong song;
  std::string error;
  // A file that cannot be opened is reported at the Create step rather than at Init.
  EXPECT_FALSE(LoadMidiSong("missing.mid", "missing.mid", song, error));
  EXPECT_EQ(error, "Midi missing.mid Create ファイルが開けません");
}

}  // namespace
}  // namespace mn::media
