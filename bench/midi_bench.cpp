// Loading standard MIDI files: a type-1 file of about 1 MB in 16 tracks is converted to
// the player's single-track image (merge, running status written out, tempo map).
#include <benchmark/benchmark.h>

#include <string>

#include "media/midi_song.h"

namespace {

std::string BigEndian(std::uint32_t v, int count) {
  std::string s;
  for (int i = count - 1; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// 16 tracks of notes with running status and a controller now and then, about 1 MB.
std::string TypeOneFile() {
  std::string file = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) + BigEndian(16, 2) + BigEndian(480, 2);
  for (int track = 0; track < 16; ++track) {
    std::string events;
    if (track == 0) events += std::string("\0\xFF\x51\x03\x07\xA1\x20", 7);
    events += std::string(1, '\0') + static_cast<char>(0x90 | track) + "\x3C\x40";
    for (int i = 0; i < 21000; ++i) {
      events += static_cast<char>(1 + (i + track) % 7);  // delta
      events += static_cast<char>(0x30 + i % 40);         // running status: key, velocity
      events += static_cast<char>(i % 2 ? 0 : 90);
      if (i % 500 == 0) {  // a volume change, then the note status again
        events += '\0';
        events += static_cast<char>(0xB0 | track);
        events += "\x07\x64";
        events += '\0';
        events += static_cast<char>(0x90 | track);
        events += "\x3C\x40";
      }
    }
    events += std::string("\0\xFF\x2F\0", 4);
    file += "MTrk" + BigEndian(static_cast<std::uint32_t>(events.size()), 4) + events;
  }
  return file;
}

void LoadTypeOneMidi(benchmark::State& state) {
  const std::string file = TypeOneFile();
  for (auto _ : state) {
    mn::media::cMidiSong song;
    std::string error;
    if (!mn::media::ConvertMidiFile(file, "bench.mid", song, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(song.m_image.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(LoadTypeOneMidi)->Unit(benchmark::kMillisecond);

}  // namespace
