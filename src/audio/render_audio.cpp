/*
 * Renders a file offline to interleaved stereo floats at the output rate, choosing the decoder by
 * extension. A MIDI file plays through a player whose synthesiser stream has no output and is
 * mixed here by hand in small chunks. Ogg is read from its decoder in pieces, and wave is decoded
 * whole and then cut. The samples are built in a local vector and moved into the caller's only on
 * success, so a failure leaves stereo as it was.
 */
#include "audio/render_audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/ogg_decoder.h"
#include "audio/pcm_converter.h"
#include "audio/synth_stream.h"
#include "media/midi_player.h"
#include "media/sound_paths.h"
#include "record/atomic_file.h"

namespace mn::audio {
namespace {

// Small pieces, so that the player's worker refills a stream buffer long before the
// synthesiser reaches its end, as it does in real time.
constexpr std::size_t kChunkFrames = 256;

bool RenderMidi(const std::filesystem::path& file, std::size_t maxFrames, std::vector<float>& out,
                std::string& error) {
  cSynthPool synths;
  // With no output the stream is never attached, so only the loop below calls Mix; the reference
  // is kept because the pointer moves into the player.
  auto stream = std::make_unique<cSynthStream>(synths, nullptr);
  cSynthStream& synth = *stream;
  media::cMidiPlayer player(file, file.string(), std::move(stream));
  if (!player.HasSong()) {
    error = player.LoadProblem();
    return false;
  }
  if (!player.Play(false)) {
    error = "the MIDI stream did not start";
    return false;
  }
  std::uint64_t end = 0;
  while (out.size() / kOutputChannels < maxFrames) {
    const std::size_t at = out.size();
    const std::size_t n = std::min(kChunkFrames, maxFrames - at / kOutputChannels);
    out.resize(at + n * kOutputChannels, 0.0f);
    synth.Mix(out.data() + at, n);
    // After each chunk the player's worker is given time to catch up before the next chunk is
    // mixed; a stopped player ends rendering.
    player.WaitIdle();
    if (player.State() == media::cMidiPlayer::kStopped) break;
  }
  // The song lasts until its end marker; what was rendered after it is left out.
  if (synth.EndReached(end)) out.resize(std::min(out.size(), static_cast<std::size_t>(end) * kOutputChannels));
  return true;
}

bool RenderOgg(const std::string& bytes, std::size_t maxFrames, std::vector<float>& out, std::string& error) {
  cOggDecoder decoder;
  if (!decoder.Open(bytes, error)) return false;
  for (;;) {
    const std::size_t at = out.size();
    // Pieces of 4096 frames, fewer at maxFrames; a short read means the file has ended.
    const std::size_t want = std::min<std::size_t>(4096, maxFrames - at / kOutputChannels);
    if (want == 0) break;
    out.resize(at + want * kOutputChannels);
    const std::size_t got = decoder.Read(out.data() + at, want);
    out.resize(at + got * kOutputChannels);
    if (got < want) break;
  }
  return true;
}

}  // namespace

bool RenderAudioFile(const std::filesystem::path& file, double maxSeconds, std::vector<float>& stereo,
                     std::string& error) {
  // 2.5 seconds give 110250 frames; 0 or less means no limit, and dividing by the channel count
  // keeps maxFrames * kOutputChannels from overflowing.
  const std::size_t maxFrames = maxSeconds > 0 ? static_cast<std::size_t>(maxSeconds * kOutputRate)
                                               : std::numeric_limits<std::size_t>::max() / kOutputChannels;
  const std::string name = file.string();
  std::vector<float> out;
  if (media::HasExtension(name, "mid")) {
    if (!RenderMidi(file, maxFrames, out, error)) return false;
  } else {
    std::string bytes;
    if (!record::ReadWholeFile(file, bytes, error)) return false;
    if (media::HasExtension(name, "ogg")) {
      if (!RenderOgg(bytes, maxFrames, out, error)) return false;
    } else if (media::HasExtension(name, "wav")) {
      if (!DecodeWave(bytes, out, error)) return false;
      out.resize(std::min(out.size(), maxFrames * kOutputChannels));
    } else {
      error = "not a wav, ogg or mid file: " + name;
      return false;
    }
  }
  stereo = std::move(out);
  return true;
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return pcm;
}

}  // namespace mn::audio
