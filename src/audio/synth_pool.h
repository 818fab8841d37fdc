#pragma once
// FluidSynth synthesisers with a General MIDI sound font from the system. Loading the
// sound font takes a while, so a synthesiser that is no longer used is reset and kept
// for the next song.
#include <fluidsynth.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mn::audio {

// The sound font used: $MILNESTA_SOUNDFONT, else the system's default General MIDI
// font, else the fonts Debian installs. Empty when none is there.
std::string FindSoundFont();

class cSynth {
 public:
  cSynth() = default;
  ~cSynth();
  cSynth(const cSynth&) = delete;
  cSynth& operator=(const cSynth&) = delete;

  // A synthesiser at the output rate with the sound font loaded. False with a reason.
  bool Create(const std::string& soundFont, std::string& error);
  fluid_synth_t* Get() const { return m_pSynth; }

 private:
  fluid_settings_t* m_pSettings = nullptr;
  fluid_synth_t* m_pSynth = nullptr;
};

class cSynthPool {
 public:
  cSynthPool();
  // A synthesiser to use alone until Give back; null with a reason when none can be made.
  std::unique_ptr<cSynth> Take(std::string& error);
  void GiveBack(std::unique_ptr<cSynth> synth);

 private:
  std::mutex m_mutex;
  std::string m_strSoundFont;
  std::vector<std::unique_ptr<cSynth>> m_free;
};

}  // namespace mn::audio
