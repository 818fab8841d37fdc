// The real back end on SDL's dummy output (which plays into nothing at the pace of a
// real device) and on a machine without sound.
#include "audio/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <thread>

#include "media/bgm_player.h"
#include "media/sound_player.h"
#include "core/media/smf_fixture.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::audio {
namespace {

using namespace std::chrono_literals;

// Sets an environment variable for one test.
class cScopedEnv {
 public:
  // Saves the variable's earlier value before overwriting it, so the destructor can restore it.
  cScopedEnv(const char* name, const char* value) : m_szName(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    ::setenv(name, value, 1);
  }
  ~cScopedEnv() {
    // An earlier value that was set but empty cannot be told apart from an unset one, so both
    // cases end unset.
    if (m_old.empty())
      ::unsetenv(m_szName);
    else
      ::setenv(m_szName, m_old.c_str(), 1);
  }

 private:
  const char* m_szName;
  std::string m_old;
};

template <class tCondition>
bool WaitFor(tCondition condition, std::chrono::milliseconds limit) {
  // Polls the condition every 10 ms and returns false once the deadline has passed while the
  // condition is still false.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

TEST(SdlAudio, EffectsAndMusicPlayAndTheOutputClosesWhenNothingPlays) {
  cScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  mn::test::cTestFolder folder;
  ASSERT_TRUE(mn::test::MakeFactoryProject(false));
  cSdlAudio audio;
  ASSERT_TRUE(audio.HasDevice()) << audio.DeviceProblem();
  EXPECT_FALSE(audio.Output().IsOpen());  // opened only to be heard

  std::mutex mutex;
  std::condition_variable done;
  bool ended = false;
  media::cSoundPlayer sound(audio);
  sound.Init(media::kWaveAudio, {"wave\\Jump.wav"});
  ASSERT_TRUE(sound.PlayFile({}, 0, "wave\\Cursor.wav", 0)) << sound.LastError();
  // Playing the first effect opens the output.
  EXPECT_TRUE(audio.Output().IsOpen());
  // The sequencer reports the end of its song.
  const auto notify = [&] {
    std::lock_guard lock(mutex);
    ended = true;
    done.notify_all();
  };
  using namespace media::test;
  // A one-note song: a note-on at tick 0, a note-off 96 ticks later, then the end of the track, so
  // it finishes quickly and the callback fires.
  mn::test::WriteFile("wave/Short.mid", cSmf{0, 480, 6, {Ev(0, {0x90, 60, 100}) + Ev(96, {0x80, 60, 0}) + EndOfTrack(0)}}.Str());
  ASSERT_TRUE(sound.PlayFile(notify, 0, "wave\\Short.mid", 0)) << sound.LastError();
  {
    std::unique_lock lock(mutex);
    // Waits up to 5 seconds. The predicate reads ended under the lock, so a notification that
    // arrives before the wait begins is not lost.
    EXPECT_TRUE(done.wait_for(lock, 5s, [&] { return ended; }));
  }

  media::cBgmPlayer bgm(audio);
  std::string message;
  ASSERT_TRUE(bgm.Init(1, {""}, {""}, 1, message)) << message;
  bgm.SetTrack(0, "bgm\\Field.ogg");
  // The same track plays an Ogg file and then a MIDI file; the MIDI file must leave its player in
  // the playing state.
  EXPECT_TRUE(bgm.PlayTrack(0, 0, true, false, true)) << bgm.LastError();
  bgm.SetTrack(0, "bgm\\Title.mid");
  EXPECT_TRUE(bgm.PlayTrack(0, 0, true, false, true)) << bgm.LastError();
  ASSERT_NE(bgm.MidiPlayer(0), nullptr);
  EXPECT_EQ(bgm.MidiPlayer(0)->State(), media::cMidiPlayer::kPlaying);
  bgm.StopAll();
  sound.Release();
  // With nothing left to hear the device closes after a short while.
  EXPECT_TRUE(WaitFor([&] { return !audio.Output().IsOpen(); }, 5s));
}

// An unknown driver name leaves no device, and the sound player refuses to play with kNoDevice.
TEST(SdlAudio, WithoutAnOutputEveryPlayIsRefused) {
  cScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  mn::test::cTestFolder folder;
  cSdlAudio audio;
  EXPECT_FALSE(audio.HasDevice());
  EXPECT_FALSE(audio.DeviceProblem().empty());
  media::cSoundPlayer sound(audio);
  EXPECT_FALSE(sound.PlayFile({}, 0, "wave\\a.wav", 0));
  EXPECT_EQ(sound.LastError(), media::kNoDevice);
}

}  // namespace
}  // namespace mn::audio
