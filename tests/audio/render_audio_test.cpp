// The sample project's sounds rendered through the decoders and the synthesiser, as
// the tool renders them: heard, and as long as the files are.
#include "audio/render_audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_voice.h"
#include "media/midi_song.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn::audio {
namespace {

double Seconds(const std::vector<float>& stereo) {
  return static_cast<double>(stereo.size() / kOutputChannels) / kOutputRate;
}

// The loudness of a stretch of samples (root mean square).
double Loudness(const std::vector<float>& stereo, double from, double to) {
  const auto begin = static_cast<std::size_t>(from * kOutputRate) * kOutputChannels;
  const auto end = std::min(stereo.size(), static_cast<std::size_t>(to * kOutputRate) * kOutputChannels);
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(stereo[i]) * stereo[i];
  return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}

struct RenderAudio : ::testing::Test {
  mn::test::cTestFolder m_folder;
  void SetUp() override { ASSERT_TRUE(mn::test::MakeFactoryProject(false)); }
};

TEST_F(RenderAudio, TheFactoryTuneSoundsThroughFluidSynthForItsWholeLength) {
  std::vector<float> samples;
  std::string error;
  ASSERT_TRUE(RenderAudioFile("bgm/Title.mid", 0, samples, error)) << error;
  media::cMidiSong song;
  ASSERT_TRUE(media::LoadMidiSong("bgm/Title.mid", "Title.mid", song, error)) << error;
  // Eight bars of 4/4 at 120 quarters a minute; the synthesiser's clock agrees with the
  // tempo map to the sample.
  EXPECT_NEAR(song.m_dDuration, 16.0, 1e-9);
  EXPECT_NEAR(Seconds(samples), song.m_dDuration, 1.0 / kOutputRate);
  for (double bar = 0; bar < 16; bar += 2) EXPECT_GT(Loudness(samples, bar, bar + 2), 0.01) << "bar at " << bar << " s";

  std::vector<float> part;
  ASSERT_TRUE(RenderAudioFile("bgm/Title.mid", 1.5, part, error)) << error;
  EXPECT_EQ(part.size(), static_cast<std::size_t>(1.5 * kOutputRate) * kOutputChannels);
  EXPECT_TRUE(std::equal(part.begin(), part.end(), samples.begin()));
}

TEST_F(RenderAudio, TheFactoryOggAndWaveDecodeToTheirLength) {
  std::vector<float> samples;
  std::string error;
  ASSERT_TRUE(RenderAudioFile("bgm/Field.ogg", 0, samples, error)) << error;
  EXPECT_NEAR(Seconds(samples), 16.0, 0.01);  // 22.05 kHz mono, resampled
  EXPECT_GT(Loudness(samples, 0, 16), 0.01);

  ASSERT_TRUE(RenderAudioFile("wave/Jump.wav", 0, samples, error)) << error;
  EXPECT_NEAR(Seconds(samples), 0.18, 0.001);
  EXPECT_GT(Loudness(samples, 0, 0.16), 0.05);

  EXPECT_FALSE(RenderAudioFile("bmp/Block.bmp", 0, samples, error));
  EXPECT_NE(error.find("not a wav, ogg or mid file"), std::string::npos) << error;
  EXPECT_FALSE(RenderAudioFile("bgm/missing.ogg", 0, samples, error));
  mn::test::WriteFile("bgm/fake.ogg", "not an ogg file at all");
  EXPECT_FALSE(RenderAudioFile("bgm/fake.ogg", 0, samples, error));
  EXPECT_EQ(error, "not an Ogg Vorbis file");
}

}  // namespace
}  // namespace mn::audio
