// Sound: a minute of the factory tune rendered through FluidSynth (the rate counter
// says how many seconds of music one second of work renders), and the processor time
// the sound output costs once the music has stopped.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "audio/audio_voice.h"
#include "audio/render_audio.h"
#include "audio/sdl_audio.h"
#include "media/bgm_player.h"

namespace {
namespace fs = std::filesystem;

// The factory project in a temporary folder, made once.
const fs::path& FactoryFolder() {
  static const fs::path folder = [] {
    const fs::path path = fs::temp_directory_path() / ("milnesta-audio-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    const std::string command = std::string(MILNESTA_FACTORY) + " " + path.string() + " >/dev/null";
    if (std::system(command.c_str()) != 0) std::abort();
    return path;
  }();
  return folder;
}

struct cRemoveFolder {
  ~cRemoveFolder() {
    std::error_code ec;
    fs::remove_all(fs::temp_directory_path() / ("milnesta-audio-bench-" + std::to_string(::getpid())), ec);
  }
} g_removeFolder;

void RenderFactoryTuneMinute(benchmark::State& state) {
  const fs::path tune = FactoryFolder() / "bgm" / "Title.mid";
  double seconds = 0;
  for (auto _ : state) {
    // The 16-second tune four times: a little over a minute.
    for (int i = 0; i < 4; ++i) {
      std::vector<float> samples;
      std::string error;
      if (!mn::audio::RenderAudioFile(tune, 0, samples, error)) state.SkipWithError(error.c_str());
      seconds += static_cast<double>(samples.size() / mn::audio::kOutputChannels) / mn::audio::kOutputRate;
    }
  }
  state.counters["times_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(RenderFactoryTuneMinute)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Music plays on SDL's dummy output (paced like a real device), stops, and the process
// then waits: the processor time spent in those idle seconds is what the sound output
// costs an editor that plays nothing.
void IdleAfterMusicStopped(benchmark::State& state) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path previous = fs::current_path();
  fs::current_path(FactoryFolder());
  {
    mn::audio::cSdlAudio audio;
    mn::media::cBgmPlayer bgm(audio);
    std::string message;
    bgm.Init(1, {""}, {""}, 1, message);
    bgm.SetTrack(0, "bgm\\Title.mid");
    bgm.PlayTrack(0, 0, true, false, true);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    bgm.StopAll();
    for (auto _ : state) {
      std::this_thread::sleep_for(std::chrono::seconds(3));  // the output closes meanwhile
      const double before = ProcessCpuSeconds();
      std::this_thread::sleep_for(std::chrono::seconds(2));
      state.counters["cpu_ms_per_idle_second"] = (ProcessCpuSeconds() - before) * 1000.0 / 2.0;
      state.counters["output_open"] = audio.Output().IsOpen() ? 1 : 0;
    }
  }
  fs::current_path(previous);
}
BENCHMARK(IdleAfterMusicStopped)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
