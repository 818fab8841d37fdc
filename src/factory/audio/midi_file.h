#pragma once
// A standard MIDI file (format 0, one track) of a tune.
#include <string>

#include "audio/sample_tune.h"

namespace mn::factory {

std::string MidiFileBytes(const cTune& tune);

}  // namespace mn::factory
