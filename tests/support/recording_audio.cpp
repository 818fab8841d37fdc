/*
 * Provides a sound back end for tests that plays nothing and records each request as one line in a
 * shared cJournal. cRecordingAudio gives that journal to the media control, to each Ogg player and
 * to each MIDI stream it makes, so their lines interleave in call order. A MIDI stream moves only
 * when a test calls PlayToCallback. That call walks the queued buffers event by event and reports
 * to the sink given at Open.
 */
#include "support/recording_audio.h"

#include <fstream>
#include <utility>

#include "media/midi_buffer.h"

namespace mn::test {
namespace {

// An Ogg Vorbis player that loads any file beginning with "OggS".
class cRecordingOgg : public media::cOggStream {
 public:
  explicit cRecordingOgg(std::shared_ptr<cJournal> journal) : m_journal(std::move(journal)) {}
  // Only the first four bytes are read, so a missing file or one shorter than four bytes counts as
  // a failed load.
  bool Load(const std::filesystem::path& file, std::string& error) override {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    const bool ok = in.read(magic, 4) && std::string(magic, 4) == "OggS";
    m_journal->Add("ogg load " + file.generic_string() + (ok ? "" : " failed"));
    if (!ok) error = "not an Ogg file";
    return ok;
  }
  bool Play(std::string&) override {
    m_journal->Add("ogg play");
    return true;
  }
  void Stop() override { m_journal->Add("ogg stop"); }
  void CloseFile() override {}
  void SetLoopCount(std::int32_t count) override { m_journal->Add("ogg loop " + std::to_string(count)); }

 private:
  std::shared_ptr<cJournal> m_journal;
};

// Opens any file that exists; the id counts up.
class cRecordingControl : public media::cMediaControl {
 public:
  explicit cRecordingControl(std::shared_ptr<cJournal> journal) : m_journal(std::move(journal)) {}
  // Ids start at 1 and rise by one per successful open. A failed open returns 0 with error set and
  // does not use up an id.
  int Open(const std::string& type, const std::filesystem::path& file, std::string& error) override {
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    m_journal->Add("open " + type + " " + file.generic_string() + (exists ? "" : " failed"));
    if (!exists) {
      error = "no such file";
      return 0;
    }
    return ++m_nNext;
  }
  int Close(int device) override { return Note("close", device); }
  int Play(int device, const media::cPlayRequest& request) override {
    m_journal->Add("play " + std::to_string(device) + (request.m_notify ? " notify" : "") +
                   (request.m_bFrom ? " from " + std::to_string(request.m_nFrom) : ""));
    return 0;
  }
  int Stop(int device) override { return Note("stop", device); }
  int Pause(int device) override { return Note("pause", device); }
  int SeekToStart(int device) override { return Note("seek", device); }
  std::string ErrorText(int) const override { return "recording control"; }

 private:
  int Note(const char* what, int device) {
    m_journal->Add(std::string(what) + " " + std::to_string(device));
    return 0;
  }
  std::shared_ptr<cJournal> m_journal;
  int m_nNext = 0;
};

}  // namespace

void cJournal::Add(const std::string& line) {
  std::lock_guard lock(m_mutex);
  m_lines.push_back(line);
}

std::vector<std::string> cJournal::Take() {
  std::lock_guard lock(m_mutex);
  return std::exchange(m_lines, {});
}

int cRecordingMidiDevice::Open(media::cMidiStreamSink& sink) {
  std::lock_guard lock(m_mutex);
  m_pSink = &sink;
  m_journal->Add("midi open");
  return 0;
}

int cRecordingMidiDevice::SetTimeDivision(int division) {
  m_journal->Add("midi division " + std::to_string(division));
  return 0;
}

// Only a pointer to the buffer is kept, with its read offset at 0. The caller's buffer must stay
// alive until it is played out, stopped or closed.
int cRecordingMidiDevice::Queue(int index, const media::cMidiStreamBuffer& buffer) {
  std::lock_guard lock(m_mutex);
  m_queue.push_back({index, &buffer, 0});
  m_journal->Add("midi queue " + std::to_string(index));
  return 0;
}

bool cRecordingMidiDevice::IsQueued(int index) const {
  std::lock_guard lock(m_mutex);
  for (const cQueued& q : m_queue)
    if (q.m_nIndex == index) return true;
  return false;
}

int cRecordingMidiDevice::Restart() {
  std::lock_guard lock(m_mutex);
  m_bRunning = true;
  m_journal->Add("midi restart");
  return 0;
}

int cRecordingMidiDevice::Pause() {
  std::lock_guard lock(m_mutex);
  m_bRunning = false;
  m_journal->Add("midi pause");
  return 0;
}

int cRecordingMidiDevice::Stop() {
  std::lock_guard lock(m_mutex);
  m_bRunning = false;
  m_queue.clear();
  m_journal->Add("midi stop");
  return 0;
}

int cRecordingMidiDevice::Reset() {
  m_journal->Add("midi reset");
  return 0;
}

int cRecordingMidiDevice::Close() {
  std::lock_guard lock(m_mutex);
  m_queue.clear();
  m_pSink = nullptr;
  m_journal->Add("midi close");
  return 0;
}

// Buffers are consumed in queue order. A buffer whose next event cannot be read is dropped, and
// the walk moves on to the following one.
bool cRecordingMidiDevice::PlayToCallback() {
  std::lock_guard lock(m_mutex);
  while (m_bRunning && !m_queue.empty()) {
    cQueued& front = m_queue.front();
    media::cMidiStreamEvent event;
    if (!media::ReadStreamEvent(*front.m_pBuffer, front.m_nOffset, event)) {
      m_queue.erase(m_queue.begin());
      continue;
    }
    const int index = front.m_nIndex;
    // The recorded event has the callback flag cleared, so an expected cPlayedEvent need not carry
    // it.
    cPlayedEvent played{event.m_nDelta, event.m_nEvent & ~media::kMidiCallbackFlag, {}};
    if (event.IsLong()) played.m_strLong.assign(reinterpret_cast<const char*>(event.m_pLong), event.m_nLongSize);
    m_played.push_back(played);
    front.m_nOffset += event.m_nSize;
    // The buffer leaves the queue as soon as its used bytes are consumed. This happens before the
    // sink hears of the event, so IsQueued already answers false when the last event's callback
    // arrives.
    if (front.m_nOffset >= front.m_pBuffer->m_nBytesUsed) m_queue.erase(m_queue.begin());
    if (event.HasCallback()) {
      // The position reported is the one the event carries, not the advanced read offset. Without
      // a sink, true is still returned.
      if (m_pSink) m_pSink->OnPosition(index, event.m_nOffset);
      return true;
    }
  }
  return false;
}

// Nothing is consumed or recorded here. With no sink or an empty queue, the call does nothing.
void cRecordingMidiDevice::ReportEarly(std::size_t offset) {
  std::lock_guard lock(m_mutex);
  if (m_pSink && !m_queue.empty()) m_pSink->OnPosition(m_queue.front().m_nIndex, offset);
}

std::vector<cPlayedEvent> cRecordingMidiDevice::TakePlayed() {
  std::lock_guard lock(m_mutex);
  return std::exchange(m_played, {});
}

// m_journal is declared before m_control, so the shared journal already exists when the control
// receives its copy.
cRecordingAudio::cRecordingAudio(bool hasDevice)
    : m_bHasDevice(hasDevice), m_control(std::make_unique<cRecordingControl>(m_journal)) {}

cRecordingAudio::~cRecordingAudio() = default;

// The caller owns the device; m_pLastMidi is only a view that is no longer valid once that owner
// destroys it.
std::unique_ptr<media::cMidiStreamDevice> cRecordingAudio::CreateMidiStream() {
  auto device = std::make_unique<cRecordingMidiDevice>(m_journal);
  m_pLastMidi = device.get();
  return device;
}

std::unique_ptr<media::cOggStream> cRecordingAudio::CreateOggStream() {
  return std::make_unique<cRecordingOgg>(m_journal);
}

}  // namespace mn::test
