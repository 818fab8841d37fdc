/*
 * Writes the factory's sample sound effects and its two sample tunes to the paths listed in
 * sample_media.h. Each effect index is synthesized into samples and saved as a wave file. Tune 0
 * is saved as MIDI, and tune 1 is rendered and encoded as Ogg Vorbis. The first failed write stops
 * the step, and its message is left in error.
 */
#include "audio/midi_file.h"
#include "audio/ogg_file.h"
#include "audio/wave_file.h"
#include "record/record_file.h"
#include "steps/sample_media.h"
#include "steps/steps.h"

namespace mn::factory {
namespace {

// Calls on one synth follow each other in order. The default branch serves kSoundClear and any
// index past it.
cSamples SoundSamples(int sound) {
  cSynth s;
  switch (sound) {
    case kSoundJump: s.Square(0.16, 300, 900, 0.35); break;
    case kSoundShot: s.Square(0.12, 1400, 300, 0.3); break;
    case kSoundCoin: s.Square(0.07, 988, 988, 0.3); s.Square(0.3, 1319, 1319, 0.3); break;
    case kSoundDamage: s.Square(0.25, 220, 70, 0.4); break;
    case kSoundExplosion: s.Noise(0.7, 0.8, 4); break;
    case kSoundCursor: s.Square(0.04, 880, 880, 0.25); break;
    case kSoundDecide: s.Square(0.06, 660, 660, 0.3); s.Square(0.12, 990, 990, 0.3); break;
    case kSoundCancel: s.Square(0.06, 440, 440, 0.3); s.Square(0.12, 330, 330, 0.3); break;
    default:  // stage clear: a rising C major arpeggio
      for (double hz : {523.25, 659.25, 783.99}) s.Square(0.12, hz, hz, 0.3);
      s.Square(0.6, 1046.5, 1046.5, 0.3);
      break;
  }
  s.Silence(0.02);
  return s.Samples();
}

}  // namespace

bool WriteSounds(std::string& error) {
  // Effect i goes to kSampleSounds[i], so this loop and the eSampleSound order have to stay in
  // step.
  for (int i = 0; i < kSampleSoundCount; ++i)
    if (!record::SaveFileBytes(kSampleSounds[i].m_szPath, WaveFileBytes(SoundSamples(i)), &error))
      return false;
  if (!record::SaveFileBytes(kSampleTunes[0].m_szPath, MidiFileBytes(SampleTune(0)), &error)) return false;
  std::string ogg;
  // Unlike tune 0, tune 1 goes through sample rendering at kWaveRate before it is encoded.
  if (!OggVorbisBytes(RenderTune(SampleTune(1)), kWaveRate, ogg, error)) return false;
  return record::SaveFileBytes(kSampleTunes[1].m_szPath, ogg, &error);
}

}  // namespace mn::factory
