#pragma once
// A sound back end for tests: it plays nothing and writes every request into one
// journal, so that a test sees what the players asked for and in which order. Its MIDI
// stream plays its queued buffers only when the test says so, one callback at a time.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media/audio_backend.h"

namespace mn::test {

struct cJournal {
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
  void Add(const std::string& line);
  std::vector<std::string> Take();  // the lines so far, and a fresh start
};

// One event the recording stream played.
struct cPlayedEvent {
  std::uint32_t m_nDelta;
  std::uint32_t m_nEvent;  // the callback flag cleared
  std::string m_strLong;   // the bytes of a long message
  friend bool operator==(const cPlayedEvent&, const cPlayedEvent&) = default;
};

class cRecordingMidiDevice : public media::cMidiStreamDevice {
 public:
  explicit cRecordingMidiDevice(std::shared_ptr<cJournal> journal) : m_journal(std::move(journal)) {}

  int Open(media::cMidiStreamSink& sink) override;
  int SetTimeDivision(int division) override;
  int Queue(int index, const media::cMidiStreamBuffer& buffer) override;
  bool IsQueued(int index) const override;
  int Restart() override;
  int Pause() override;
  int Stop() override;
  int Reset() override;
  int Close() override;
  std::string ErrorText(int result) const override { return "recording device result " + std::to_string(result); }

  // Plays on to the next event with the callback flag and reports it. False when the
  // stream does not run or nothing is queued.
  bool PlayToCallback();
  // Reports the event at offset of the first queued buffer without taking the buffer
  // out of the queue, as a device might that reports early.
  void ReportEarly(std::size_t offset);
  std::vector<cPlayedEvent> TakePlayed();

 private:
  struct cQueued {
    int m_nIndex;
    const media::cMidiStreamBuffer* m_pBuffer;
    std::size_t m_nOffset;
  };
  std::shared_ptr<cJournal> m_journal;
  mutable std::mutex m_mutex;
  media::cMidiStreamSink* m_pSink = nullptr;
  std::vector<cQueued> m_queue;
  bool m_bRunning = false;
  std::vector<cPlayedEvent> m_played;
};

class cRecordingAudio : public media::cAudioBackend {
 public:
  explicit cRecordingAudio(bool hasDevice = true);
  ~cRecordingAudio() override;

  bool HasDevice() const override { return m_bHasDevice; }
  std::string DeviceProblem() const override { return m_bHasDevice ? "" : "the test has no sound"; }
  std::unique_ptr<media::cMidiStreamDevice> CreateMidiStream() override;
  std::unique_ptr<media::cOggStream> CreateOggStream() override;
  media::cMediaControl& MediaControl() override { return *m_control; }

  std::shared_ptr<cJournal> Journal() const { return m_journal; }
  // The stream device the last CreateMidiStream made (owned by its player).
  cRecordingMidiDevice* LastMidiDevice() const { return m_pLastMidi; }

 private:
  bool m_bHasDevice;
  std::shared_ptr<cJournal> m_journal = std::make_shared<cJournal>();
  std::unique_ptr<media::cMediaControl> m_control;
  cRecordingMidiDevice* m_pLastMidi = nullptr;
};

}  // namespace mn::test
