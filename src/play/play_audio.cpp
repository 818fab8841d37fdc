/*
 * Turns a frame's play events into music and sound-effect playback and records what was asked for.
 * Music goes through one BGM player set up with the music table's paths. Each sound file gets its
 * own media device, opened the first time that file plays and kept until destruction. The names of
 * started music and the counts of sound files are recorded before any playback is tried, so a play
 * without working audio still reports them.
 */
#include "play/play_audio.h"

#include "base/error_log.h"
#include "media/sound_paths.h"
#include "text/cp932.h"
#include "text/stored_path.h"

namespace mn::play {
namespace {

// The file name of a stored path (CP932) for the report (UTF-8).
std::string ReportName(const std::string& stored) { return text::Cp932ToUtf8(text::FileNameOf(stored)); }

}  // namespace

cPlayAudio::cPlayAudio(media::cAudioBackend& audio, const model::cGameDatabase& database,
                       const model::cSystemData& system)
    : m_audio(audio), m_database(database), m_system(system), m_bgm(audio) {
  std::string message;
  const int tracks = m_database.m_listBgm.Count();
  // If the BGM player cannot start, the reason is traced; music calls then only record names.
  m_bBgmReady = m_bgm.Init(1, {}, {}, tracks, message);
  if (!m_bBgmReady) base::TraceText(message);
  // Tracks start at row 1, because row 0 means "stop" to PlayMusic.
  for (int row = 1; m_bBgmReady && row < tracks; ++row)
    m_bgm.SetTrack(row, m_database.m_listBgm[static_cast<std::size_t>(row)].m_strPath);
}

cPlayAudio::~cPlayAudio() {
  m_bgm.Release();
  // A device stored as 0 was never opened, so it is not closed.
  for (const auto& [path, device] : m_devices)
    if (device != 0) m_audio.MediaControl().Close(device);
}

void cPlayAudio::Hear(const std::vector<cPlayEvent>& events) {
  for (const cPlayEvent& event : events) {
    switch (event.m_eKind) {
      // The first parameter of a music event is its loop flag.
      case ePlayEventKind::Music: PlayMusic(event.m_nRow, event.m_anParams[0] != 0); break;
      case ePlayEventKind::Sound: PlaySound(event.m_nRow); break;
      case ePlayEventKind::SystemSound: PlaySystemSound(event.m_nRow); break;
      default: break;
    }
  }
}

void cPlayAudio::PlayMusic(int row, bool loop) {
  if (row <= 0 || row >= m_database.m_listBgm.Count()) {
    StopMusic();
    return;
  }
  const std::string& path = m_database.m_listBgm[static_cast<std::size_t>(row)].m_strPath;
  // A row with no file is ignored entirely: nothing is recorded and the music already playing goes
  // on.
  if (path.empty()) return;
  m_music.push_back(ReportName(path));
  if (m_bBgmReady) m_bgm.PlayTrack(0, row, loop, false, true);
}

void cPlayAudio::StopMusic() {
  if (m_bBgmReady) m_bgm.StopAll();
}

void cPlayAudio::PlaySound(int row) {
  if (row <= 0 || row >= m_database.m_listSound.Count()) return;
  PlayFile(m_database.m_listSound[static_cast<std::size_t>(row)].m_strPath);
}

void cPlayAudio::PlaySystemSound(int index) {
  if (index < 0 || index >= static_cast<int>(m_system.m_astrSePaths.size())) return;
  PlayFile(m_system.m_astrSePaths[static_cast<std::size_t>(index)]);
}

void cPlayAudio::PlayFile(const std::string& storedPath) {
  if (storedPath.empty()) return;
  // Counted before the device is opened, so files that cannot play still appear in the report.
  ++m_sounds[ReportName(storedPath)];
  auto found = m_devices.find(storedPath);
  if (found == m_devices.end()) {
    // Each file has its own device, so that different sounds overlap (a MIDI file on
    // the sequencer, of which there is one).
    std::string error;
    const char* type = media::HasExtension(storedPath, "mid") ? media::kSequencer : media::kWaveAudio;
    const int device = m_audio.MediaControl().Open(type, text::NativePath(storedPath), error);
    if (device == 0) base::TraceText(error);
    // A failed open is cached as 0, so later plays of that file return at once without trying to
    // open it again.
    found = m_devices.emplace(storedPath, device).first;
  }
  if (found->second == 0) return;
  media::cPlayRequest request;
  request.m_bFrom = true;  // from its start, also when it still plays
  request.m_nFrom = 0;
  const int result = m_audio.MediaControl().Play(found->second, request);
  // Any failure other than the device failing to open is only traced.
  if (result != 0) base::TraceText(m_audio.MediaControl().ErrorText(result));
}

}  // namespace mn::play
