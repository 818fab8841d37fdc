/*
 * Makes the players' streams, each tied to the shared output; MIDI streams also use the shared
 * synthesiser pool.
 */
#include "audio/sdl_audio.h"

#include "audio/ogg_stream.h"
#include "audio/synth_stream.h"

namespace mn::audio {

std::unique_ptr<media::cMidiStreamDevice> cSdlAudio::CreateMidiStream() {
  return std::make_unique<cSynthStream>(m_synths, &m_output);
}

std::unique_ptr<media::cOggStream> cSdlAudio::CreateOggStream() {
  return std::make_unique<cOutputOggStream>(m_output);
}

}  // namespace mn::audio
