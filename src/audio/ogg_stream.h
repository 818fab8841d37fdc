#pragma once
// The Ogg Vorbis player object of this machine: the file is decoded from memory as it
// plays on the output.
#include "audio/audio_output.h"
#include "audio/voices.h"
#include "media/audio_backend.h"

namespace mn::audio {

class cOutputOggStream : public media::cOggStream {
 public:
  explicit cOutputOggStream(cAudioOutput& output) : m_output(output) {}
  ~cOutputOggStream() override { m_output.Detach(m_voice); }

  bool Load(const std::filesystem::path& file, std::string& error) override;
  bool Play(std::string& error) override;
  void Stop() override { m_output.Detach(m_voice); }
  void CloseFile() override;
  void SetLoopCount(std::int32_t count) override;

 private:
  cAudioOutput& m_output;
  cOggVoice m_voice;
};

}  // namespace mn::audio
