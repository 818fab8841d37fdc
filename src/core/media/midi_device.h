#pragma once
// A MIDI stream device: it plays queued stream buffers with its own timing and reports
// each event that carries the callback flag. The player owns the buffers; a queued
// buffer is read by the device in place until it has been played, and the player never
// writes into a buffer the device still holds. The real device sends the events to a
// synthesiser; tests use one that records what it is asked to do.
#include <cstddef>
#include <string>

#include "media/midi_buffer.h"

namespace mn::media {

// Receives the device's reports. Called on the device's own thread, one at a time.
class cMidiStreamSink {
 public:
  virtual ~cMidiStreamSink() = default;
  // The event at offset in buffer index was played and carried the callback flag. When
  // it was the buffer's last event, the buffer is no longer queued.
  virtual void OnPosition(int index, std::size_t offset) = 0;
};

class cMidiStreamDevice {
 public:
  virtual ~cMidiStreamDevice() = default;

  // Every operation returns 0 on success or a result code that ErrorText describes.
  // A new stream is paused with nothing queued.
  virtual int Open(cMidiStreamSink& sink) = 0;
  // Ticks per quarter note, or an SMPTE division (top bit set).
  virtual int SetTimeDivision(int division) = 0;
  // Adds a buffer to the end of the queue; index is what the reports name it by.
  virtual int Queue(int index, const cMidiStreamBuffer& buffer) = 0;
  virtual bool IsQueued(int index) const = 0;
  // Starts or resumes playing.
  virtual int Restart() = 0;
  // Holds the position; sounding notes stop.
  virtual int Pause() = 0;
  // Silences, drops every queued buffer and rewinds.
  virtual int Stop() = 0;
  // Turns every note off and resets the controllers.
  virtual int Reset() = 0;
  virtual int Close() = 0;
  virtual std::string ErrorText(int result) const = 0;
};

}  // namespace mn::media
