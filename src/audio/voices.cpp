/*
 * Each voice adds its samples into the output: a clip is mixed from memory at its own position,
 * and an Ogg stream is decoded one block at a time.
 */
#include "audio/voices.h"

namespace mn::audio {

bool cClipVoice::Mix(float* out, std::size_t frames) {
  // At the end n is zero, so each later call calls notify again.
  const std::size_t n = std::min(frames, Frames() - m_nPosition);
  const float* from = m_clip.data() + m_nPosition * kOutputChannels;
  for (std::size_t i = 0; i < n * kOutputChannels; ++i) out[i] += from[i];
  m_nPosition += n;
  if (m_nPosition < Frames()) return true;
  if (m_notify) m_notify();
  return false;
}

bool cOggVoice::Mix(float* out, std::size_t frames) {
  m_scratch.resize(frames * kOutputChannels);
  const std::size_t n = m_decoder.Read(m_scratch.data(), frames);
  for (std::size_t i = 0; i < n * kOutputChannels; ++i) out[i] += m_scratch[i];
  return n == frames;
}

}  // namespace mn::audio
