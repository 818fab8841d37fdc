#pragma once
// The voices the players put on the output: a decoded wave clip and a decoded-as-it-
// plays Ogg Vorbis file. Their settings are changed only while they are detached.
#include <algorithm>
#include <functional>

#include "audio/audio_voice.h"
#include "audio/ogg_decoder.h"
#include "audio/pcm_converter.h"

namespace mn::audio {

class cClipVoice : public cAudioVoice {
 public:
  explicit cClipVoice(cClip clip) : m_clip(std::move(clip)) {}
  std::size_t Frames() const { return m_clip.size() / kOutputChannels; }
  std::size_t Position() const { return m_nPosition; }
  void Seek(std::size_t frame) { m_nPosition = std::min(frame, Frames()); }
  // Called on the audio thread when the clip has played to its end.
  void SetNotify(std::function<void()> notify) { m_notify = std::move(notify); }
  bool Mix(float* out, std::size_t frames) override;

 private:
  cClip m_clip;
  std::size_t m_nPosition = 0;
  std::function<void()> m_notify;
};

class cOggVoice : public cAudioVoice {
 public:
  cOggDecoder& Decoder() { return m_decoder; }
  bool Mix(float* out, std::size_t frames) override;

 private:
  cOggDecoder m_decoder;
  std::vector<float> m_scratch;
};

}  // namespace mn::audio
