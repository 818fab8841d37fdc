#pragma once
// Plays a standard MIDI file on a stream device. The whole file is converted once, at
// construction; playing then only copies events into two stream buffers that take
// turns: while the device plays one, the player's worker thread fills the other when
// the device reports the last event of a buffer. Problems go to the error log with the
// song's name; nothing is shown.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "media/midi_buffer.h"
#include "media/midi_device.h"
#include "media/midi_song.h"

namespace mn::media {

class cMidiPlayer : private cMidiStreamSink {
 public:
  enum eState { kStopped = 0, kPlaying = 1, kPaused = 2 };

  // Loads file (name: the song name of the log lines); with a song, opens the stream on
  // device and queues the first buffer, ready to play.
  cMidiPlayer(const std::filesystem::path& file, std::string name, std::unique_ptr<cMidiStreamDevice> device);
  // Ends the worker, silences and closes the device.
  ~cMidiPlayer() override;
  cMidiPlayer(const cMidiPlayer&) = delete;
  cMidiPlayer& operator=(const cMidiPlayer&) = delete;

  bool HasSong() const { return m_bHasSong; }
  // Why there is no song: the line the error log got ("Midi <name> Init 標準MIDIでない(4)"),
  // empty when the song loaded.
  const std::string& LoadProblem() const { return m_strLoadProblem; }
  // Starts, or resumes after a pause. With loop the song starts again at its end. False
  // when there is no song or the device did not start (the error log says why).
  bool Play(bool loop);
  // pause false: stops and rewinds (the first buffer is queued again for the next
  // Play); pause true: pauses a playing song.
  void Stop(bool pause);
  eState State() const;
  double DurationSeconds() const { return m_song.m_dDuration; }

  // Called on the worker thread when the song has ended (and, looping, before it starts
  // again).
  void SetEndHandler(std::function<void()> handler);
  // Returns once the worker has handled every report the device sent before the call:
  // for rendering without a device clock, and for tests.
  void WaitIdle();

 private:
  struct cReport {
    int m_nIndex;
    std::size_t m_nOffset;
    std::uint64_t m_nGeneration;
  };

  void OnPosition(int index, std::size_t offset) override;
  void RunWorker();
  void HandleReport(const cReport& report);
  // The three below run with m_mutex held.
  bool PlayLocked(bool loop);
  void StopLocked(bool pause);
  void FillAndQueue();
  void Check(int result, const char* what);

  std::string m_strName;
  std::string m_strLoadProblem;
  cMidiSong m_song;
  bool m_bHasSong = false;
  std::unique_ptr<cMidiStreamDevice> m_device;

  mutable std::mutex m_mutex;  // the song position, the buffers and the state
  cMidiStreamBuffer m_aBuffers[2];
  int m_nCurrent = 0;
  std::size_t m_nReadPos = kMidiTrackStart;
  eState m_nState = kStopped;
  bool m_bLoop = false;
  std::function<void()> m_onEnd;
  // Reports of buffers dropped by a stop are older than the stop and are ignored.
  std::atomic<std::uint64_t> m_nGeneration{0};

  std::mutex m_queueMutex;
  std::condition_variable m_queueChanged;
  std::deque<cReport> m_reports;
  bool m_bBusy = false;
  bool m_bQuit = false;
  std::thread m_worker;
};

}  // namespace mn::media
