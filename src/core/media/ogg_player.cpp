/*
 * Each slot holds one back-end Ogg stream, and m_nPlaying records the slot that plays, or -1. Init
 * checks once that the back end can make a stream. SetSlots then builds the slot streams and
 * refuses them all until Init has succeeded. PlayFile stops whatever plays before it loads another
 * file. Every failure passes through Refuse, which keeps the text for LastError and traces it.
 * Release, which the destructor also calls, drops the streams and the readiness.
 */
#include "media/ogg_player.h"

#include "base/error_log.h"
#include "media/sound_paths.h"
#include "text/stored_path.h"

namespace mn::media {

bool cOggPlayer::Init(std::string& message) {
  // The stream made here is only a probe: the temporary is destroyed at the end of this statement.
  m_bReady = m_audio.CreateOggStream() != nullptr;
  if (!m_bReady) message = kOggInitFailed;
  return m_bReady;
}

bool cOggPlayer::SetSlots(int count) {
  Stop();
  m_slots.clear();
  for (int i = 0; i < count; ++i) {
    // A failure partway leaves the streams made so far in m_slots; a count of zero or less gives
    // no slots and true.
    std::unique_ptr<cOggStream> stream = m_bReady ? m_audio.CreateOggStream() : nullptr;
    if (!stream) return Refuse(kOggInitFailed);
    m_slots.push_back(std::move(stream));
  }
  return true;
}

bool cOggPlayer::Refuse(const std::string& why) {
  m_strLastError = why;
  base::TraceText(why);
  return false;
}

bool cOggPlayer::PlayFile(int slot, const std::string& storedPath, bool loop) {
  if (storedPath.empty()) return Refuse("ogg: no file");
  if (slot < 0 || slot >= static_cast<int>(m_slots.size())) return Refuse(base::Format("ogg: no slot %d", slot));
  if (!m_audio.HasDevice()) return Refuse(kNoDevice);
  Stop();
  cOggStream& stream = *m_slots[static_cast<std::size_t>(slot)];
  // Dropping the slot's earlier file first means a failed Load leaves nothing playable in this
  // slot.
  stream.CloseFile();
  std::string error;
  if (!stream.Load(text::NativePath(storedPath), error)) {
    m_nPlaying = -1;
    return Refuse(base::Format("ogg %s: %s", LogName(storedPath).c_str(), error.c_str()));
  }
  stream.SetLoopCount(loop ? kLoopForever : 0);
  // On failure m_nPlaying stays -1 from the Stop above, so Stop later touches no stream.
  if (!stream.Play(error)) return Refuse(base::Format("ogg %s: %s", LogName(storedPath).c_str(), error.c_str()));
  m_nPlaying = slot;
  return true;
}

void cOggPlayer::Stop() {
  // m_nPlaying is only set by a successful PlayFile, and SetSlots and Release stop before
  // clearing, so the index is always in range here.
  if (m_nPlaying >= 0) m_slots[static_cast<std::size_t>(m_nPlaying)]->Stop();
  m_nPlaying = -1;
}

void cOggPlayer::Release() {
  Stop();
  m_slots.clear();
  m_bReady = false;
}

}  // namespace mn::media
