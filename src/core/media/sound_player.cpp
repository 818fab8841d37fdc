/*
 * Each slot holds a media-control device number (0 when not open) with its type and stored file,
 * and m_nPlaying is the one slot that plays, or -1. PlayFile picks the type by extension.
 * ChangeSound then reopens the slot, and Play sends the request to its device. Stop always runs
 * before a device is closed, because it acts on the playing slot's device. Failures are kept in
 * m_strLastError and traced; with m_bEnabled false, Init leaves everything as it is.
 */
#include "media/sound_player.h"

#include "base/error_log.h"
#include "media/sound_paths.h"
#include "text/stored_path.h"

namespace mn::media {

bool cSoundPlayer::Init(const std::string& type, const std::vector<std::string>& storedFiles) {
  // Disabled: the current slots are kept and success is reported.
  if (!m_bEnabled) return true;
  Release();
  m_slots.resize(storedFiles.size());
  // Open results are not checked here: a failed slot keeps device 0 and Init still returns true.
  for (std::size_t i = 0; i < storedFiles.size(); ++i) OpenSlot(m_slots[i], type, storedFiles[i]);
  m_nPlaying = -1;
  return true;
}

bool cSoundPlayer::OpenSlot(cSlot& slot, const std::string& type, const std::string& storedFile) {
  std::string error;
  slot.m_strType = type;
  slot.m_strFile = storedFile;
  slot.m_nDevice = m_audio.MediaControl().Open(type, text::NativePath(storedFile), error);
  // Zero is the back end's failure value; error then holds its text.
  if (slot.m_nDevice != 0) return true;
  m_strLastError = error;
  base::TraceText(base::Format("%s %s: %s", type.c_str(), LogName(storedFile).c_str(), error.c_str()));
  return false;
}

void cSoundPlayer::CloseSlot(int index) {
  cSlot& slot = m_slots[static_cast<std::size_t>(index)];
  if (slot.m_nDevice == 0) return;
  // A close failure is only traced; the slot is marked closed either way, so it is never closed
  // twice.
  if (m_audio.MediaControl().Close(slot.m_nDevice) != 0) base::TraceText(base::Format("MCI_CLOSE失敗！ %d", index));
  slot.m_nDevice = 0;
}

bool cSoundPlayer::Refuse(const std::string& why) {
  m_strLastError = why;
  base::TraceText(why);
  return false;
}

bool cSoundPlayer::ChangeSound(int slot, const std::string& type, const std::string& storedFile) {
  if (slot < 0 || slot >= SlotCount()) return Refuse(base::Format("ChangeSound: no slot %d", slot));
  // Stop first: the loop below may close the playing slot's device, which Stop still needs.
  Stop(false);
  if (type == kSequencer) {
    // Only one sequencer can be open: every slot's device is closed.
    for (int i = 0; i < SlotCount(); ++i) CloseSlot(i);
  } else {
    CloseSlot(slot);
  }
  // When the open fails, this slot stays closed, and so do the slots the sequencer branch closed.
  if (OpenSlot(m_slots[static_cast<std::size_t>(slot)], type, storedFile)) return true;
  base::TraceText(base::Format("ChangeSound失敗！ %s", LogName(storedFile).c_str()));
  return false;
}

bool cSoundPlayer::Play(std::function<void()> notify, int slot, bool notifyOn, bool fromStart,
                        std::uint32_t position) {
  if (slot < 0 || slot >= SlotCount()) return Refuse(base::Format("Play: no slot %d", slot));
  if (m_nPlaying >= 0) Stop(false);
  cPlayRequest request;
  if (notifyOn) request.m_notify = std::move(notify);
  // m_bFrom asks the device to start at m_nFrom. PlayFile passes fromStart false, so its position
  // is used; fromStart true leaves m_bFrom false and continues from the device's place.
  request.m_bFrom = !fromStart;
  request.m_nFrom = position;
  const int result = m_audio.MediaControl().Play(m_slots[static_cast<std::size_t>(slot)].m_nDevice, request);
  // After the Stop above, m_nPlaying is still -1 on failure.
  if (result != 0) return Refuse(m_audio.MediaControl().ErrorText(result));
  m_nPlaying = slot;
  return true;
}

void cSoundPlayer::Stop(bool pause) {
  if (m_nPlaying < 0) return;
  cMediaControl& control = m_audio.MediaControl();
  const int device = m_slots[static_cast<std::size_t>(m_nPlaying)].m_nDevice;
  if (!pause) {
    const int result = control.Stop(device);
    base::TraceText(base::Format(result == 0 ? "Stop成功！ mr = %8x stop =%d" : "Stop失敗！ mr = %8x stop =%d",
                                 static_cast<unsigned>(result), m_nPlaying));
    // Seeking back makes a later Play with fromStart true begin at the start.
    control.SeekToStart(device);
  } else {
    control.Pause(device);
  }
  // Cleared after a pause too, so a later Play on that slot with fromStart true resumes from the
  // paused place.
  m_nPlaying = -1;
}

bool cSoundPlayer::PlayFile(std::function<void()> notify, int slot, const std::string& storedPath,
                            std::uint32_t position) {
  if (!m_audio.HasDevice()) return Refuse(kNoDevice);
  std::string path = storedPath;
  std::string type;
  bool notifyOn = false;
  if (HasExtension(path, "mid")) {
    // Only the MIDI path gets its extension lowered, and only the sequencer asks for the
    // completion notice.
    path = WithLowerExtension(path);
    type = kSequencer;
    notifyOn = true;
  } else if (HasExtension(path, "wav")) {
    type = kWaveAudio;
  } else {
    return Refuse(base::Format("PlayFile: %s is neither wav nor mid", LogName(storedPath).c_str()));
  }
  if (!ChangeSound(slot, type, path)) return false;
  return Play(std::move(notify), slot, notifyOn, false, position);
}

void cSoundPlayer::Release() {
  // Stop must come before the devices are closed, since it uses the playing slot's device.
  Stop(false);
  for (int i = 0; i < SlotCount(); ++i) CloseSlot(i);
  m_slots.clear();
  m_nPlaying = -1;
}

}  // namespace mn::media
