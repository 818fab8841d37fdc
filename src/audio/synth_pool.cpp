/*
 * Finds a General MIDI sound font and hands out FluidSynth synthesisers set to the output rate,
 * keeping returned ones for reuse. Take prefers a returned synthesiser and creates a new one only
 * when none is free. GiveBack resets a synthesiser before storing it. The free list is changed
 * only under the mutex.
 */
#include "audio/synth_pool.h"

#include <cstdlib>
#include <filesystem>

#include "audio/audio_voice.h"
#include "base/error_log.h"

namespace mn::audio {
namespace {

// FluidSynth's own messages go to the trace log instead of the terminal.
void TraceFluid(int level, const char* message, void*) {
  // Only error and panic messages are traced; in FluidSynth's levels a lower value is more severe.
  if (level <= FLUID_ERR) base::TraceText(std::string("FluidSynth: ") + message);
}

}  // namespace

std::string FindSoundFont() {
  std::vector<std::string> candidates;
  // The environment variable is tried first, then the fixed paths in order; the first regular file
  // wins, and the error_code overload keeps a missing directory from throwing.
  if (const char* chosen = std::getenv("MILNESTA_SOUNDFONT"); chosen && *chosen) candidates.emplace_back(chosen);
  for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                           "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"})
    candidates.emplace_back(path);
  for (const std::string& path : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  // Empty when nothing is found, which Take reports as a missing sound font.
  return {};
}

cSynth::~cSynth() {
  if (m_pSynth) delete_fluid_synth(m_pSynth);
  if (m_pSettings) delete_fluid_settings(m_pSettings);
}

bool cSynth::Create(const std::string& soundFont, std::string& error) {
  // On any failure below, whatever was already made is freed by the destructor.
  m_pSettings = new_fluid_settings();
  if (!m_pSettings) {
    error = "FluidSynth: no settings";
    return false;
  }
  fluid_settings_setnum(m_pSettings, "synth.sample-rate", kOutputRate);
  fluid_settings_setint(m_pSettings, "synth.cpu-cores", 1);
  m_pSynth = new_fluid_synth(m_pSettings);
  if (!m_pSynth) {
    error = "FluidSynth: no synthesiser";
    return false;
  }
  if (fluid_synth_sfload(m_pSynth, soundFont.c_str(), 1) == FLUID_FAILED) {
    error = "FluidSynth cannot load the sound font " + soundFont;
    return false;
  }
  return true;
}

cSynthPool::cSynthPool() {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, &TraceFluid, nullptr);
  m_strSoundFont = FindSoundFont();
}

std::unique_ptr<cSynth> cSynthPool::Take(std::string& error) {
  std::lock_guard lock(m_mutex);
  if (!m_free.empty()) {
    std::unique_ptr<cSynth> synth = std::move(m_free.back());
    m_free.pop_back();
    return synth;
  }
  if (m_strSoundFont.empty()) {
    error = "no General MIDI sound font (install timgm6mb-soundfont or set MILNESTA_SOUNDFONT)";
    return nullptr;
  }
  auto synth = std::make_unique<cSynth>();
  // A synthesiser that fails to set up is destroyed here; nothing is added to the pool.
  if (!synth->Create(m_strSoundFont, error)) return nullptr;
  return synth;
}

void cSynthPool::GiveBack(std::unique_ptr<cSynth> synth) {
  if (!synth) return;
  // The reset runs before the lock is taken, so other callers of Take are not held up by it.
  fluid_synth_system_reset(synth->Get());
  std::lock_guard lock(m_mutex);
  m_free.push_back(std::move(synth));
}

}  // namespace mn::audio
