/*
 * Wraps an SDL audio stream that converts from a given format to the output's stereo float,
 * counting the input frames put in and the output frames taken out. Flush pads the input with
 * silence so the resampler gives up its held-back tail, then caps output at the input's length at
 * the output rate, so none of the padding reaches the caller. DecodeWave runs a whole wave file
 * through one converter at once to make a clip.
 */
#include "audio/pcm_converter.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "audio/audio_voice.h"

namespace mn::audio {

cPcmConverter::~cPcmConverter() {
  if (m_pStream) SDL_FreeAudioStream(m_pStream);
}

namespace {

constexpr std::size_t kOutputFrameBytes = sizeof(float) * kOutputChannels;
// SDL's resampler keeps the last stretch of its input back even when flushed: this much
// silence after the end brings all of it out.
constexpr std::size_t kFlushPaddingFrames = 4096;

}  // namespace

bool cPcmConverter::Start(SDL_AudioFormat format, int channels, int rate, std::string& error) {
  if (m_pStream) SDL_FreeAudioStream(m_pStream);
  m_pStream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, kOutputChannels, kOutputRate);
  if (!m_pStream) {
    error = std::string("SDL cannot convert the samples: ") + SDL_GetError();
    return false;
  }
  m_nFormat = format;
  // Bytes per input frame, e.g. 16-bit stereo gives 2 * 2 = 4.
  m_nFrameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  m_nRate = rate;
  Clear();
  return true;
}

void cPcmConverter::Put(const void* data, std::size_t bytes) {
  if (!m_pStream || bytes == 0) return;
  SDL_AudioStreamPut(m_pStream, data, static_cast<int>(bytes));
  // Counts whole frames only; a partial frame's bytes are not counted.
  m_nFramesIn += bytes / m_nFrameBytes;
}

void cPcmConverter::Flush() {
  if (!m_pStream) return;
  // Silence of the input's format: zero, or the middle value of unsigned samples.
  std::vector<Uint8> silence(kFlushPaddingFrames * m_nFrameBytes, 0);
  if (!SDL_AUDIO_ISSIGNED(m_nFormat)) {
    // For 8-bit samples every byte is 0x80; for wider little-endian samples the high byte is the
    // second of each sample, so the loop starts at 1, and for big-endian samples it is the first.
    const std::size_t high = SDL_AUDIO_BITSIZE(m_nFormat) == 8 || SDL_AUDIO_ISBIGENDIAN(m_nFormat) ? 0 : 1;
    for (std::size_t i = high; i < silence.size(); i += SDL_AUDIO_BITSIZE(m_nFormat) / 8) silence[i] = 0x80;
  }
  SDL_AudioStreamPut(m_pStream, silence.data(), static_cast<int>(silence.size()));
  SDL_AudioStreamFlush(m_pStream);
  // The input length at the output rate, rounded to nearest: 11025 frames at 22050 Hz give (11025
  // * 44100 + 11025) / 22050 = 22050.
  m_nLimit = static_cast<std::size_t>((static_cast<unsigned long long>(m_nFramesIn) * kOutputRate +
                                       static_cast<unsigned long long>(m_nRate) / 2) /
                                      static_cast<unsigned long long>(m_nRate));
}

std::size_t cPcmConverter::Available() const {
  if (!m_pStream) return 0;
  const auto available = static_cast<std::size_t>(SDL_AudioStreamAvailable(m_pStream)) / kOutputFrameBytes;
  // Before Flush the limit is the largest size_t, so nothing is capped; Take never takes past the
  // limit, so the subtraction cannot wrap.
  return std::min(available, m_nLimit - m_nFramesOut);
}

std::size_t cPcmConverter::Take(float* out, std::size_t frames) {
  frames = std::min(frames, m_nLimit - m_nFramesOut);
  if (!m_pStream || frames == 0) return 0;
  const int got = SDL_AudioStreamGet(m_pStream, out, static_cast<int>(frames * kOutputFrameBytes));
  const std::size_t taken = got > 0 ? static_cast<std::size_t>(got) / kOutputFrameBytes : 0;
  m_nFramesOut += taken;
  return taken;
}

void cPcmConverter::Clear() {
  if (m_pStream) SDL_AudioStreamClear(m_pStream);
  m_nFramesIn = 0;
  m_nFramesOut = 0;
  // Back to no cap, as before a Flush.
  m_nLimit = std::numeric_limits<std::size_t>::max();
}

bool DecodeWave(const std::string& bytes, cClip& clip, std::string& error) {
  // SDL_RWFromConstMem takes an int size, so larger inputs are refused before the cast.
  if (bytes.size() > 0x7FFFFFFF) {
    error = "the wave file is too large";
    return false;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL_LoadWAV_RW close source itself, on success and failure alike.
  if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &samples, &length)) {
    error = std::string("not a wave file SDL reads: ") + SDL_GetError();
    return false;
  }
  // Frees the SDL sample buffer on every return below.
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(samples, SDL_FreeWAV);
  cPcmConverter converter;
  if (!converter.Start(spec.format, spec.channels, spec.freq, error)) return false;
  converter.Put(samples, length);
  converter.Flush();
  const std::size_t frames = converter.Available();
  clip.assign(frames * kOutputChannels, 0.0f);
  // The clip is sized for what was available, then cut to what Take actually returned.
  clip.resize(converter.Take(clip.data(), frames) * kOutputChannels);
  return true;
}

}  // namespace mn::audio
