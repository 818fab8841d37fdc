#pragma once
// Ogg Vorbis files of the factory tunes: the tune rendered with simple voices, then
// encoded with libvorbisenc.
#include <string>

#include "audio/sample_tune.h"
#include "audio/wave_file.h"

namespace mn::factory {

// The tune as mono samples at kWaveRate.
cSamples RenderTune(const cTune& tune);

// Encodes mono samples (-1..1) at rate as Ogg Vorbis (variable bit rate, quality
// 0.3). False with a message when the encoder refuses the settings.
bool OggVorbisBytes(const cSamples& samples, int rate, std::string& bytes, std::string& error);

}  // namespace mn::factory
