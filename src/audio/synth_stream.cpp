/*
 * Drives a pooled FluidSynth synthesiser as a MIDI stream device. Open takes a synthesiser from
 * the pool and Close gives it back, and Queue appends the player's buffers. Mix is called by the
 * audio output after Restart attaches the stream, or by whoever renders the song; it sends each
 * event when its frame count comes due and renders the samples in between. All public methods
 * except ErrorText take m_mutex, so the player's thread and the audio thread can share the queue,
 * the pending event and the counters. NextEvent, Send and Silence expect that lock to be held.
 */
#include "audio/synth_stream.h"

#include <cmath>

namespace mn::audio {

cSynthStream::~cSynthStream() { Close(); }

int cSynthStream::Open(media::cMidiStreamSink& sink) {
  std::string error;
  // The synthesiser is taken before our lock, so making one, which may load the sound font, does
  // not hold up Mix.
  std::unique_ptr<cSynth> synth = m_synths.Take(error);
  std::lock_guard lock(m_mutex);
  if (!synth) {
    m_strError = error;
    return kNoSynth;
  }
  m_synth = std::move(synth);
  m_pSink = &sink;
  return kOk;
}

int cSynthStream::SetTimeDivision(int division) {
  std::lock_guard lock(m_mutex);
  if (!m_synth) return kNotOpen;
  m_nDivision = division;
  return kOk;
}

int cSynthStream::Queue(int index, const media::cMidiStreamBuffer& buffer) {
  std::lock_guard lock(m_mutex);
  if (!m_synth) return kNotOpen;
  // Only a pointer is kept, so the buffer must stay alive until IsQueued no longer finds its index
  // or Stop or Close clears the queue.
  m_queue.push_back({index, &buffer, 0});
  return kOk;
}

bool cSynthStream::IsQueued(int index) const {
  std::lock_guard lock(m_mutex);
  for (const cQueued& q : m_queue)
    if (q.m_nIndex == index) return true;
  return false;
}

int cSynthStream::Restart() {
  {
    std::lock_guard lock(m_mutex);
    if (!m_synth) return kNotOpen;
    m_bRunning = true;
  }
  // Attached outside the lock: the audio thread takes the output's lock, then ours.
  if (m_pOutput && !m_pOutput->Attach(*this, m_strError)) {
    std::lock_guard lock(m_mutex);
    // A failed attach leaves the stream stopped, and m_strError holds the reason for
    // ErrorText(kNoDevice).
    m_bRunning = false;
    return kNoDevice;
  }
  return kOk;
}

int cSynthStream::Pause() {
  std::lock_guard lock(m_mutex);
  if (!m_synth) return kNotOpen;
  m_bRunning = false;
  // The queue and the pending event are kept so Restart resumes where it paused; notes still
  // sounding are cut.
  Silence();
  return kOk;
}

int cSynthStream::Stop() {
  std::lock_guard lock(m_mutex);
  if (!m_synth) return kNotOpen;
  m_bRunning = false;
  m_queue.clear();
  m_bHaveNext = false;
  // Unlike Pause, every buffer and the pending wait are dropped, while the tempo, the frame count
  // and the end-marker state stay.
  m_dWait = 0;
  Silence();
  return kOk;
}

int cSynthStream::Reset() {
  std::lock_guard lock(m_mutex);
  if (!m_synth) return kNotOpen;
  Silence();
  fluid_synth_system_reset(m_synth->Get());
  return kOk;
}

int cSynthStream::Close() {
  // Detached before our lock is taken, keeping the output-then-stream lock order that Restart
  // describes.
  if (m_pOutput) m_pOutput->Detach(*this);
  std::unique_ptr<cSynth> synth;
  {
    std::lock_guard lock(m_mutex);
    m_bRunning = false;
    m_queue.clear();
    m_bHaveNext = false;
    m_pSink = nullptr;
    synth = std::move(m_synth);
  }
  // The synthesiser is moved out under the lock but given back after it, and m_synth is left null,
  // so a second Close returns kNotOpen.
  if (!synth) return kNotOpen;
  m_synths.GiveBack(std::move(synth));
  return kOk;
}

std::string cSynthStream::ErrorText(int result) const {
  switch (result) {
    case kOk: return "";
    case kNotOpen: return "the stream is not open";
    case kNoSynth:
    case kNoDevice: return m_strError;
  }
  return "unknown result " + std::to_string(result);
}

bool cSynthStream::EndReached(std::uint64_t& frame) const {
  std::lock_guard lock(m_mutex);
  frame = m_nEndFrame;
  return m_bEndReached;
}

void cSynthStream::Silence() {
  // Channel -1 turns sound off on all channels.
  if (m_synth) fluid_synth_all_sounds_off(m_synth->Get(), -1);
}

bool cSynthStream::NextEvent() {
  while (!m_queue.empty()) {
    cQueued& front = m_queue.front();
    if (media::ReadStreamEvent(*front.m_pBuffer, front.m_nOffset, m_next)) {
      // The delta is added to the carried wait, so a leftover of -0.3 and a new 100.0 frames gives
      // 99.7. The tempo in force now times this delta.
      m_dWait += m_next.m_nDelta * media::SecondsPerTick(m_nDivision, m_nTempo) * kOutputRate;
      return true;
    }
    m_queue.pop_front();  // nothing more in it
  }
  m_dWait = 0;  // a buffer queued later starts when it comes
  return false;
}

void cSynthStream::Send(const media::cMidiStreamEvent& event) {
  fluid_synth_t* synth = m_synth->Get();
  if (event.IsLong()) {
    // A system exclusive message goes without its F0 and F7 bytes.
    std::size_t size = event.m_nLongSize;
    // Input shorter than two bytes, or not starting with F0, is dropped. For F0 41 10 42 F7, size
    // 5 becomes 4, and the three bytes after F0 are passed.
    if (size >= 2 && event.m_pLong[0] == 0xF0) {
      if (event.m_pLong[size - 1] == 0xF7) --size;
      fluid_synth_sysex(synth, reinterpret_cast<const char*>(event.m_pLong + 1), static_cast<int>(size - 1), nullptr,
                        nullptr, nullptr, 0);
    }
    return;
  }
  if (event.IsTempo()) {
    // A tempo event reaches no synthesiser; it only changes the tempo NextEvent uses for the
    // deltas that follow.
    m_nTempo = event.Value();
    return;
  }
  // The status is in the low byte and the data bytes are above it, each masked to 7 bits. For
  // example, 0x00403C90 gives note on, channel 0, key 0x3C, velocity 0x40.
  const std::uint32_t value = event.Value();
  const auto status = static_cast<int>(value & 0xFF);
  const int channel = status & 0x0F;
  const auto data1 = static_cast<int>((value >> 8) & 0x7F);
  const auto data2 = static_cast<int>((value >> 16) & 0x7F);
  switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90: fluid_synth_noteon(synth, channel, data1, data2); break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, data1); break;
    // Pitch bend joins two 7-bit halves: data1 0x00 and data2 0x40 give 0x2000.
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | data2 << 7); break;
    default: break;  // system messages and the end marker are not sent
  }
}

bool cSynthStream::Mix(float* out, std::size_t frames) {
  std::lock_guard lock(m_mutex);
  if (!m_bRunning || !m_synth) return false;
  std::size_t done = 0;
  while (done < frames) {
    // Each pass either sends one due event without rendering, or renders only up to the frame
    // where the pending event falls due.
    if (!m_bHaveNext) m_bHaveNext = NextEvent();
    if (m_bHaveNext && m_dWait <= 0) {
      // m_next is copied because NextEvent overwrites it. The front entry holds this event, since
      // NextEvent pops only buffers it found empty.
      const media::cMidiStreamEvent event = m_next;
      const int index = m_queue.front().m_nIndex;
      m_bHaveNext = false;
      Send(event);
      if (event.IsEndMarker() && !m_bEndReached) {
        m_nEndFrame = m_nFrames;
        m_bEndReached = true;
      }
      m_queue.front().m_nOffset += event.m_nSize;
      // A buffer whose last event has played is no longer queued when its report comes.
      if (m_queue.front().m_nOffset >= m_queue.front().m_pBuffer->m_nBytesUsed) m_queue.pop_front();
      if (event.HasCallback() && m_pSink) m_pSink->OnPosition(index, event.m_nOffset);
      continue;
    }
    std::size_t n = frames - done;
    // A wait of 99.7 renders 100 frames and leaves -0.3 to carry over.
    if (m_bHaveNext) n = std::min(n, static_cast<std::size_t>(std::ceil(m_dWait)));
    m_scratch.resize(n * kOutputChannels);
    // Left and right are written into even and odd slots of one interleaved buffer, which is added
    // into out rather than copied over it.
    fluid_synth_write_float(m_synth->Get(), static_cast<int>(n), m_scratch.data(), 0, 2, m_scratch.data(), 1, 2);
    float* target = out + done * kOutputChannels;
    for (std::size_t i = 0; i < n * kOutputChannels; ++i) target[i] += m_scratch[i];
    done += n;
    // Only frames rendered while running are counted; this is the clock behind m_nEndFrame.
    m_nFrames += n;
    if (m_bHaveNext) m_dWait -= static_cast<double>(n);
  }
  return true;
}

}  // namespace mn::audio
