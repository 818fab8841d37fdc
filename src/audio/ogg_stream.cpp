/*
 * Every call first detaches the voice, so the audio thread has stopped reading the decoder before
 * it is reopened, rewound, closed or given a new loop count. Play then rewinds and attaches the
 * voice again, and fails when no file is loaded.
 */
#include "audio/ogg_stream.h"

#include "record/atomic_file.h"

namespace mn::audio {

bool cOutputOggStream::Load(const std::filesystem::path& file, std::string& error) {
  m_output.Detach(m_voice);
  std::string bytes;
  if (!record::ReadWholeFile(file, bytes, error)) return false;
  return m_voice.Decoder().Open(std::move(bytes), error);
}

bool cOutputOggStream::Play(std::string& error) {
  m_output.Detach(m_voice);
  if (!m_voice.Decoder().IsOpen()) {
    error = "no file loaded";
    return false;
  }
  m_voice.Decoder().Rewind();
  return m_output.Attach(m_voice, error);
}

void cOutputOggStream::CloseFile() {
  m_output.Detach(m_voice);
  m_voice.Decoder().Close();
}

void cOutputOggStream::SetLoopCount(std::int32_t count) {
  m_output.Detach(m_voice);
  m_voice.Decoder().SetLoopCount(count);
}

}  // namespace mn::audio
