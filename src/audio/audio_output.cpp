#include "audio/audio_output.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace mn::audio {
namespace {

// How long the device stays open after the last voice ended: short sounds played one
// after another do not reopen it each time.
constexpr std::chrono::seconds kIdleClose{2};

}  // namespace

cAudioOutput::cAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m_strProblem = std::string("SDL audio: ") + SDL_GetError();
    return;
  }
  m_bSdlStarted = true;
  std::string error;
  if (!OpenDevice(error)) {
    m_strProblem = error;
    return;
  }
  SDL_CloseAudioDevice(m_nDevice);
  m_nDevice = 0;
  m_closer = std::thread([this] { RunCloser(); });
}

cAudioOutput::~cAudioOutput() {
  if (m_closer.joinable()) {
    {
      std::lock_guard lock(m_closerMutex);
      m_bQuit = true;
    }
    m_closerWake.notify_all();
    m_closer.join();
  }
  if (m_nDevice) SDL_CloseAudioDevice(m_nDevice);
  if (m_bSdlStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool cAudioOutput::OpenDevice(std::string& error) {
  SDL_AudioSpec wanted{};
  wanted.freq = kOutputRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = 1024;
  wanted.callback = &cAudioOutput::Callback;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  m_nDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (m_nDevice == 0) {
    error = std::string("SDL audio: ") + SDL_GetError();
    return false;
  }
  SDL_PauseAudioDevice(m_nDevice, 0);
  return true;
}

bool cAudioOutput::Attach(cAudioVoice& voice, std::string& error) {
  if (!HasDevice()) {
    error = m_strProblem;
    return false;
  }
  std::lock_guard device(m_deviceMutex);
  if (!m_nDevice && !OpenDevice(error)) return false;
  {
    std::lock_guard voices(m_voicesMutex);
    if (std::find(m_voices.begin(), m_voices.end(), &voice) == m_voices.end()) m_voices.push_back(&voice);
  }
  std::lock_guard closer(m_closerMutex);
  m_bIdle = false;
  return true;
}

void cAudioOutput::Detach(cAudioVoice& voice) {
  bool idle = false;
  {
    std::lock_guard voices(m_voicesMutex);
    std::erase(m_voices, &voice);
    idle = m_voices.empty();
  }
  if (!idle) return;
  {
    std::lock_guard closer(m_closerMutex);
    m_bIdle = true;
  }
  m_closerWake.notify_all();
}

bool cAudioOutput::IsAttached(const cAudioVoice& voice) {
  std::lock_guard voices(m_voicesMutex);
  return std::find(m_voices.begin(), m_voices.end(), &voice) != m_voices.end();
}

bool cAudioOutput::IsOpen() {
  std::lock_guard device(m_deviceMutex);
  return m_nDevice != 0;
}

void cAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  auto& output = *static_cast<cAudioOutput*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  const auto samples = static_cast<std::size_t>(bytes) / sizeof(float);
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  bool idle = false;
  {
    std::lock_guard voices(output.m_voicesMutex);
    if (output.m_voices.empty()) return;
    std::erase_if(output.m_voices, [&](cAudioVoice* voice) { return !voice->Mix(out, samples / kOutputChannels); });
    idle = output.m_voices.empty();
  }
  for (std::size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  if (!idle) return;
  {
    std::lock_guard closer(output.m_closerMutex);
    output.m_bIdle = true;
  }
  output.m_closerWake.notify_all();
}

void cAudioOutput::RunCloser() {
  std::unique_lock lock(m_closerMutex);
  for (;;) {
    m_closerWake.wait(lock, [this] { return m_bQuit || m_bIdle; });
    if (m_bQuit) return;
    // A voice started in the meantime clears the idle mark and keeps the device.
    if (m_closerWake.wait_for(lock, kIdleClose, [this] { return m_bQuit || !m_bIdle; })) {
      if (m_bQuit) return;
      continue;
    }
    lock.unlock();
    CloseIfIdle();
    lock.lock();
  }
}

void cAudioOutput::CloseIfIdle() {
  std::lock_guard device(m_deviceMutex);
  {
    std::lock_guard voices(m_voicesMutex);
    // A voice attached since keeps the device; its end marks the output idle again.
    if (!m_voices.empty()) return;
  }
  if (m_nDevice) SDL_CloseAudioDevice(m_nDevice);
  m_nDevice = 0;
  // Nothing plays and no callback runs any more: the next idle mark comes after the
  // next Attach, which needs the device lock held here.
  std::lock_guard closer(m_closerMutex);
  m_bIdle = false;
}

}  // namespace mn::audio
