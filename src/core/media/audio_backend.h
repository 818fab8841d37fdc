#pragma once
// What the sound and music players need from the machine: an output device, a MIDI
// stream, Ogg Vorbis players and a media control that plays wave and MIDI files by
// name. The real back end lives beside the core and is handed in by the front end;
// SilentAudio() is the one for machines without sound, tools and tests.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "media/midi_device.h"

namespace mn::media {

// One Ogg Vorbis player object: a file is loaded, played (from its start), stopped and
// closed; the loop count says how often it starts again at its end.
class cOggStream {
 public:
  virtual ~cOggStream() = default;
  virtual bool Load(const std::filesystem::path& file, std::string& error) = 0;
  virtual bool Play(std::string& error) = 0;
  virtual void Stop() = 0;
  virtual void CloseFile() = 0;
  virtual void SetLoopCount(std::int32_t count) = 0;
};

inline constexpr std::int32_t kLoopForever = 0x7FFFFFFF;

struct cPlayRequest {
  bool m_bFrom = false;            // play from m_nFrom (milliseconds), else from where it is
  std::uint32_t m_nFrom = 0;
  std::function<void()> m_notify;  // called on the audio thread when playing completes
};

// Devices opened by type ("waveaudio" for wave files, "sequencer" for standard MIDI
// files) on one file each. Every operation but Open returns 0 on success or a result
// code that ErrorText describes.
class cMediaControl {
 public:
  virtual ~cMediaControl() = default;
  // The new device's id, or 0 with the reason in error.
  virtual int Open(const std::string& type, const std::filesystem::path& file, std::string& error) = 0;
  virtual int Close(int device) = 0;
  virtual int Play(int device, const cPlayRequest& request) = 0;
  virtual int Stop(int device) = 0;
  virtual int Pause(int device) = 0;
  virtual int SeekToStart(int device) = 0;
  virtual std::string ErrorText(int result) const = 0;
};

inline constexpr const char* kWaveAudio = "waveaudio";
inline constexpr const char* kSequencer = "sequencer";
inline constexpr const char* kNoDevice = "no device";

class cAudioBackend {
 public:
  virtual ~cAudioBackend() = default;
  // False where nothing can be heard; DeviceProblem then says why.
  virtual bool HasDevice() const = 0;
  virtual std::string DeviceProblem() const = 0;
  virtual std::unique_ptr<cMidiStreamDevice> CreateMidiStream() = 0;
  // Null when the back end has no Ogg Vorbis decoder.
  virtual std::unique_ptr<cOggStream> CreateOggStream() = 0;
  virtual cMediaControl& MediaControl() = 0;
};

// A back end without an output device: every open and load fails with "no device".
cAudioBackend& SilentAudio();

}  // namespace mn::media
