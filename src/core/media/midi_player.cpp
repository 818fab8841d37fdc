/*
 * Drives a stream device from a loaded song, using two buffers that take turns. The device reports
 * flagged events through OnPosition, which only records them with the current generation. The
 * worker thread started in the constructor takes the reports one at a time. HandleReport, holding
 * m_mutex, either refills the free buffer or handles the song's end. Play and Stop hold the same
 * mutex, and each full stop bumps the generation so that reports from dropped buffers are ignored.
 */
#include "media/midi_player.h"

#include "base/error_log.h"

namespace mn::media {

cMidiPlayer::cMidiPlayer(const std::filesystem::path& file, std::string name,
                         std::unique_ptr<cMidiStreamDevice> device)
    : m_strName(std::move(name)), m_device(std::move(device)) {
  std::string error;
  if (!LoadMidiSong(file.string(), m_strName, m_song, error)) {
    base::LogErrorAndTrace(error);
    m_strLoadProblem = error;
    return;
  }
  if (!m_device) return;
  // The worker runs whenever the song loaded and a device was given, even if Open then fails. The
  // destructor joins it in each of those cases.
  m_worker = std::thread([this] { RunWorker(); });
  const int opened = m_device->Open(*this);
  if (opened != 0) {
    // Without a stream nothing can play: the player keeps no song.
    Check(opened, "Open");
    m_strLoadProblem = base::Format("Midi %s Open %s", m_strName.c_str(), m_device->ErrorText(opened).c_str());
    return;
  }
  m_bHasSong = true;
  // The first buffer is queued while the new stream is still paused, so nothing sounds until Play
  // calls Restart.
  std::lock_guard lock(m_mutex);
  Check(m_device->SetTimeDivision(m_song.TimeDivision()), "Property");
  m_nReadPos = kMidiTrackStart;
  m_nState = kStopped;
  FillAndQueue();
}

cMidiPlayer::~cMidiPlayer() {
  if (m_worker.joinable()) {
    {
      std::lock_guard lock(m_queueMutex);
      m_bQuit = true;
    }
    m_queueChanged.notify_all();
    m_worker.join();
  }
  if (m_bHasSong) {
    Check(m_device->Reset(), "Reset");
    Check(m_device->Close(), "Close");
  }
}

bool cMidiPlayer::Play(bool loop) {
  if (!m_bHasSong) return false;
  std::lock_guard lock(m_mutex);
  return PlayLocked(loop);
}

void cMidiPlayer::Stop(bool pause) {
  if (!m_bHasSong) return;
  std::lock_guard lock(m_mutex);
  StopLocked(pause);
}

cMidiPlayer::eState cMidiPlayer::State() const {
  std::lock_guard lock(m_mutex);
  return m_nState;
}

void cMidiPlayer::SetEndHandler(std::function<void()> handler) {
  std::lock_guard lock(m_mutex);
  m_onEnd = std::move(handler);
}

void cMidiPlayer::WaitIdle() {
  std::unique_lock lock(m_queueMutex);
  m_queueChanged.wait(lock, [this] { return (m_reports.empty() && !m_bBusy) || m_bQuit; });
}

bool cMidiPlayer::PlayLocked(bool loop) {
  m_bLoop = loop;
  // When the song is already playing, only the loop setting changes.
  if (m_nState == kPlaying) return true;
  const int restarted = m_device->Restart();
  Check(restarted, "Restart");
  if (restarted != 0) return false;
  const bool wasPaused = m_nState == kPaused;
  m_nState = kPlaying;
  // A resume keeps the buffers already queued. From a stop, one buffer is already queued, so this
  // fills the other.
  if (!wasPaused) FillAndQueue();
  return true;
}

void cMidiPlayer::StopLocked(bool pause) {
  if (!pause) {
    Check(m_device->Stop(), "Stop");
    // Whatever the device reported before the stop belongs to buffers it dropped.
    ++m_nGeneration;
    m_nState = kStopped;
    m_nReadPos = kMidiTrackStart;
    FillAndQueue();
  } else if (m_nState == kPlaying) {
    Check(m_device->Pause(), "Pause");
    m_nState = kPaused;
  }
}

void cMidiPlayer::FillAndQueue() {
  // Nothing is filled at the track end, or while the device still holds the buffer next in turn,
  // because the device reads it in place.
  if (m_nReadPos >= m_song.TrackEnd() || m_device->IsQueued(m_nCurrent)) return;
  cMidiStreamBuffer& buffer = m_aBuffers[m_nCurrent];
  m_nReadPos = FillMidiBuffer(m_song, m_nReadPos, buffer);
  Check(m_device->Queue(m_nCurrent, buffer), "Out");
  m_nCurrent ^= 1;
}

void cMidiPlayer::Check(int result, const char* what) {
  if (result == 0) return;
  base::LogErrorAndTrace(base::Format("Midi %s %s %s", m_strName.c_str(), what, m_device->ErrorText(result).c_str()));
}

void cMidiPlayer::OnPosition(int index, std::size_t offset) {
  {
    std::lock_guard lock(m_queueMutex);
    // The generation is taken when the report arrives, so a stop before the worker handles the
    // report makes it stale.
    m_reports.push_back({index, offset, m_nGeneration.load()});
  }
  m_queueChanged.notify_all();
}

void cMidiPlayer::RunWorker() {
  std::unique_lock lock(m_queueMutex);
  for (;;) {
    // Each report is handled outside m_queueMutex. m_bBusy covers that handling, so WaitIdle
    // cannot return while a report is still in progress.
    m_queueChanged.wait(lock, [this] { return m_bQuit || !m_reports.empty(); });
    if (m_bQuit) return;
    const cReport report = m_reports.front();
    m_reports.pop_front();
    m_bBusy = true;
    lock.unlock();
    HandleReport(report);
    lock.lock();
    m_bBusy = false;
    m_queueChanged.notify_all();
  }
}

void cMidiPlayer::HandleReport(const cReport& report) {
  std::function<void()> onEnd;
  {
    std::lock_guard lock(m_mutex);
    // Stale reports, and indices that name neither buffer, are dropped.
    if (report.m_nGeneration != m_nGeneration.load() || (report.m_nIndex != 0 && report.m_nIndex != 1)) return;
    cMidiStreamEvent event;
    const bool read = ReadStreamEvent(m_aBuffers[report.m_nIndex], report.m_nOffset, event);
    if (read && event.IsEndMarker()) {
      StopLocked(false);
      onEnd = m_onEnd;
      // A song without length would start again at once, forever.
      if (m_bLoop && m_song.m_nEndTick > 0) PlayLocked(true);
    } else {
      FillAndQueue();
    }
  }
  // The end handler runs on a copy after m_mutex is released, so it may call Play or Stop, which
  // lock that mutex.
  if (onEnd) onEnd();
}

}  // namespace mn::media
