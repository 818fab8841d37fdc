/*
 * Plays background music into numbered slots through one Ogg player and a table of MIDI players,
 * one place per slot. Init must run first: it sizes the slot and track tables and marks every
 * track's kind unknown. SetTrack then fixes a track's kind from its file's extension, and
 * PlayTrack picks the player by that kind, trying Ogg and then MIDI when the kind is unknown. Each
 * refusal goes through Refuse, which keeps the text for LastError. Release empties every table and
 * disables the player, and the destructor calls it.
 */
#include "media/bgm_player.h"

#include <algorithm>

#include "base/error_log.h"
#include "media/sound_paths.h"
#include "text/stored_path.h"

namespace mn::media {

// Negative counts are clamped to 0, and the path tables are cut or padded to the track count. For
// example, three Ogg paths with tracks 5 gain two empty strings, while slots -3 leaves no slots,
// so every later PlayTrack is refused.
bool cBgmPlayer::Init(int slots, std::vector<std::string> oggPaths, std::vector<std::string> midPaths, int tracks,
                      std::string& message) {
  m_bEnabled = true;
  if (!m_ogg.Init(message)) {
    base::TraceText("m_Vox.Init失敗！");
    return false;
  }
  const auto slotCount = static_cast<std::size_t>(std::max(slots, 0));
  const auto trackCount = static_cast<std::size_t>(std::max(tracks, 0));
  // Clearing before resizing destroys any MIDI players left from an earlier Init, so the table
  // holds slotCount null pointers.
  m_midi.clear();
  m_midi.resize(slotCount);
  if (!m_ogg.SetSlots(static_cast<int>(slotCount))) {
    message = kOggInitFailed;
    return false;
  }
  m_slotKinds.assign(slotCount, kBgmNone);
  oggPaths.resize(trackCount);
  midPaths.resize(trackCount);
  m_oggPaths = std::move(oggPaths);
  m_midPaths = std::move(midPaths);
  m_trackKinds.assign(trackCount, kBgmNone);
  // -1 matches no track, so the first PlayTrack is never skipped as already playing.
  m_nCurrentTrack = -1;
  return true;
}

// The .mid test comes before .ogg, and a MIDI path is stored with its extension lower-cased. For
// any other extension the path goes into both tables (empty when there is none) and the kind stays
// unknown, so PlayTrack will try it as Ogg and then as MIDI, yet SetTrack still returns false.
bool cBgmPlayer::SetTrack(int track, const std::string& storedPath) {
  if (track < 0 || track >= static_cast<int>(m_trackKinds.size())) return Refuse(base::Format("SetTrack: no track %d", track));
  const auto t = static_cast<std::size_t>(track);
  if (HasExtension(storedPath, "mid")) {
    m_midPaths[t] = WithLowerExtension(storedPath);
    m_trackKinds[t] = kBgmMid;
    return true;
  }
  if (HasExtension(storedPath, "ogg")) {
    m_oggPaths[t] = storedPath;
    m_trackKinds[t] = kBgmOgg;
    return true;
  }
  const bool named = !text::ExtensionOf(storedPath).empty();
  m_oggPaths[t] = named ? storedPath : std::string();
  m_midPaths[t] = named ? storedPath : std::string();
  m_trackKinds[t] = kBgmNone;
  return false;
}

// Returning false lets callers write "return Refuse(...)" in one step.
bool cBgmPlayer::Refuse(const std::string& why) {
  m_strLastError = why;
  base::TraceText(why);
  return false;
}

bool cBgmPlayer::PlayTrack(int slot, int track, bool loop, bool stopMode, bool force) {
  // A disabled player, or a request for the current track without force, reports success without
  // doing anything. The device check comes before the range checks.
  if (!m_bEnabled || (track == m_nCurrentTrack && !force)) return true;
  if (!m_audio.HasDevice()) return Refuse(kNoDevice);
  if (slot < 0 || slot >= static_cast<int>(m_slotKinds.size()) || track < 0 ||
      track >= static_cast<int>(m_trackKinds.size()))
    return Refuse(base::Format("PlayTrack: no slot %d or track %d", slot, track));
  // The track is recorded before the attempt and reset to -1 on failure, so a retry of a failed
  // track is not skipped.
  m_nCurrentTrack = track;
  const auto t = static_cast<std::size_t>(track);
  eBgmKind& kind = m_slotKinds[static_cast<std::size_t>(slot)];
  switch (m_trackKinds[t]) {
    // Only this unknown-kind branch stops the MIDI players with stopMode. The Ogg branch always
    // passes false.
    case kBgmNone:
      if (m_ogg.PlayFile(slot, m_oggPaths[t], loop)) {
        kind = kBgmOgg;
        StopMidi(stopMode);
        return true;
      }
      if (PlayMidi(slot, m_midPaths[t], loop)) {
        kind = kBgmMid;
        m_ogg.Stop();
        return true;
      }
      break;
    case kBgmOgg:
      if (m_ogg.PlayFile(slot, m_oggPaths[t], loop)) {
        kind = kBgmOgg;
        StopMidi(false);
        return true;
      }
      break;
    case kBgmMid:
      if (PlayMidi(slot, m_midPaths[t], loop)) {
        kind = kBgmMid;
        m_ogg.Stop();
        return true;
      }
      break;
  }
  // Every attempt failed: the slot is marked empty and both kinds of player are stopped.
  kind = kBgmNone;
  m_nCurrentTrack = -1;
  StopMidi(false);
  m_ogg.Stop();
  return false;
}

// Every slot's player is destroyed before the new one is made, so at most one MIDI song exists.
// The extension is checked again because an unknown-kind track may hold any path. A player that
// does not load or start is deleted, which leaves its slot null.
bool cBgmPlayer::PlayMidi(int slot, const std::string& storedPath, bool loop) {
  StopMidi(true);
  for (std::unique_ptr<cMidiPlayer>& player : m_midi) player.reset();
  if (!HasExtension(storedPath, "mid")) return Refuse(base::Format("mid: %s is not a .mid file", LogName(storedPath).c_str()));
  std::unique_ptr<cMidiPlayer>& player = m_midi[static_cast<std::size_t>(slot)];
  player = std::make_unique<cMidiPlayer>(text::NativePath(storedPath), LogName(storedPath), m_audio.CreateMidiStream());
  if (!player->HasSong()) {
    player.reset();
    return Refuse(base::Format("mid: %s did not load", LogName(storedPath).c_str()));
  }
  if (!player->Play(loop)) {
    player.reset();
    return Refuse(base::Format("mid: %s did not start", LogName(storedPath).c_str()));
  }
  return true;
}

void cBgmPlayer::StopMidi(bool pause) {
  for (std::unique_ptr<cMidiPlayer>& player : m_midi)
    if (player) player->Stop(pause);
}

void cBgmPlayer::StopAll() {
  StopMidi(false);
  m_ogg.Stop();
}

// After this call PlayTrack returns true without playing until Init runs again.
void cBgmPlayer::Release() {
  m_ogg.Release();
  m_midi.clear();
  m_slotKinds.clear();
  m_oggPaths.clear();
  m_midPaths.clear();
  m_trackKinds.clear();
  m_nCurrentTrack = -1;
  m_bEnabled = false;
}

// An out-of-range slot reads as kBgmNone rather than failing.
eBgmKind cBgmPlayer::SlotKind(int slot) const {
  return slot >= 0 && slot < static_cast<int>(m_slotKinds.size()) ? m_slotKinds[static_cast<std::size_t>(slot)] : kBgmNone;
}

eBgmKind cBgmPlayer::TrackKind(int track) const {
  return track >= 0 && track < static_cast<int>(m_trackKinds.size()) ? m_trackKinds[static_cast<std::size_t>(track)]
                                                                     : kBgmNone;
}

// Returns null both for an out-of-range slot and for a slot whose player was never made or has
// been deleted.
cMidiPlayer* cBgmPlayer::MidiPlayer(int slot) {
  return slot >= 0 && slot < static_cast<int>(m_midi.size()) ? m_midi[static_cast<std::size_t>(slot)].get() : nullptr;
}

}  // namespace mn::media
