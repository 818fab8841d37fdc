#pragma once
// Renders a sound file as the players play it, without an output device: wave files
// through SDL's decoder, Ogg Vorbis through libvorbisfile, standard MIDI files through
// the MIDI stream player and FluidSynth. So a sound can be checked, or a tune heard,
// on a machine without sound.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mn::audio {

// The file (chosen by its extension: wav, ogg, mid, in any letter case) as 44.1 kHz
// stereo samples, interleaved, -1..1; at most maxSeconds of it when that is above 0.
// False with a reason.
bool RenderAudioFile(const std::filesystem::path& file, double maxSeconds, std::vector<float>& stereo,
                     std::string& error);

// Samples -1..1 as 16-bit values.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace mn::audio
