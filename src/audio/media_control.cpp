/*
 * Keeps a table of opened media files: Open reads the file, builds a device object for its type
 * and stores it in a map under a new id, and every other call looks that id up and forwards to the
 * device. A wave device holds a fully decoded clip as a voice on the shared output. A sequencer
 * device wraps a MIDI player whose synthesiser stream draws from the shared pool and mixes into
 * the same output. Calls return eResult values, which ErrorText turns into text; Open returns 0 on
 * failure, and no device gets that id because ids start at 1.
 */
#include "audio/media_control.h"

#include "audio/synth_stream.h"
#include "audio/voices.h"
#include "media/midi_player.h"
#include "record/atomic_file.h"

namespace mn::audio {
namespace {

using eResult = cOutputMediaControl::eResult;

class cWaveDevice : public cOutputMediaControl::cDevice {
 public:
  cWaveDevice(cAudioOutput& output, cClip clip) : m_output(output), m_voice(std::move(clip)) {}
  // Close destroys the device by erasing it, and once Detach returns the audio thread no longer
  // touches m_voice, so the voice can then be destroyed.
  ~cWaveDevice() override { m_output.Detach(m_voice); }

  int Play(const media::cPlayRequest& request) override {
    // Detaching first means the seek and the new notify are set while the audio thread is not
    // mixing the voice; Attach then starts it again.
    m_output.Detach(m_voice);
    // The position is taken as milliseconds and turned into output frames, e.g. 1500 becomes 1500
    // * 44100 / 1000 = 66150; the cast comes before the multiply so the product is computed in
    // size_t.
    if (request.m_bFrom) m_voice.Seek(static_cast<std::size_t>(request.m_nFrom) * kOutputRate / 1000);
    m_voice.SetNotify(request.m_notify);
    std::string error;
    // Attach's own reason is dropped; kNoOutput maps to a fixed text in ErrorText.
    return m_output.Attach(m_voice, error) ? eResult::kOk : eResult::kNoOutput;
  }
  void Stop() override { m_output.Detach(m_voice); }
  // Pause does the same as Stop here: neither calls Seek, and only SeekToStart moves the voice
  // back to 0.
  void Pause() override { m_output.Detach(m_voice); }
  void SeekToStart() override {
    m_output.Detach(m_voice);
    m_voice.Seek(0);
  }

 private:
  cAudioOutput& m_output;
  cClipVoice m_voice;
};

class cSequencerDevice : public cOutputMediaControl::cDevice {
 public:
  explicit cSequencerDevice(std::unique_ptr<media::cMidiPlayer> player) : m_player(std::move(player)) {}

  int Play(const media::cPlayRequest& request) override {
    // The sequencer plays from where it is; a position inside the song is not offered.
    if (request.m_bFrom && request.m_nFrom != 0) return eResult::kNotSupported;
    m_player->SetEndHandler(request.m_notify);
    return m_player->Play(false) ? eResult::kOk : eResult::kNoOutput;
  }
  void Stop() override { m_player->Stop(false); }
  // Pause differs from Stop only in the flag passed to the player.
  void Pause() override { m_player->Stop(true); }
  void SeekToStart() override { m_player->Stop(false); }

 private:
  std::unique_ptr<media::cMidiPlayer> m_player;
};

}  // namespace

int cOutputMediaControl::Open(const std::string& type, const std::filesystem::path& file, std::string& error) {
  std::unique_ptr<cDevice> device;
  if (type == media::kWaveAudio) {
    std::string bytes;
    cClip clip;
    // On a read or decode failure the called function has already set error; 0 tells the caller no
    // device was made.
    if (!record::ReadWholeFile(file, bytes, error) || !DecodeWave(bytes, clip, error)) return 0;
    device = std::make_unique<cWaveDevice>(m_output, std::move(clip));
  } else if (type == media::kSequencer) {
    auto player = std::make_unique<media::cMidiPlayer>(file, file.string(),
                                                       std::make_unique<cSynthStream>(m_synths, &m_output));
    // A player without a song is refused here, before it is given an id.
    if (!player->HasSong()) {
      error = "not a standard MIDI file this player reads, or no synthesiser (see the error log)";
      return 0;
    }
    device = std::make_unique<cSequencerDevice>(std::move(player));
  } else {
    error = "no device type " + type;
    return 0;
  }
  // m_nNext only grows, so an id is never handed out twice and a closed id stays unknown.
  const int id = m_nNext++;
  m_devices[id] = std::move(device);
  return id;
}

cOutputMediaControl::cDevice* cOutputMediaControl::Find(int device) {
  const auto it = m_devices.find(device);
  return it == m_devices.end() ? nullptr : it->second.get();
}

// erase returns 0 for an id not in the map; erasing a wave device runs its destructor, which
// detaches its voice.
int cOutputMediaControl::Close(int device) { return m_devices.erase(device) ? kOk : kNoSuchDevice; }

int cOutputMediaControl::Play(int device, const media::cPlayRequest& request) {
  cDevice* d = Find(device);
  return d ? d->Play(request) : kNoSuchDevice;
}

int cOutputMediaControl::Stop(int device) {
  cDevice* d = Find(device);
  if (!d) return kNoSuchDevice;
  d->Stop();
  return kOk;
}

int cOutputMediaControl::Pause(int device) {
  cDevice* d = Find(device);
  if (!d) return kNoSuchDevice;
  d->Pause();
  return kOk;
}

int cOutputMediaControl::SeekToStart(int device) {
  cDevice* d = Find(device);
  if (!d) return kNoSuchDevice;
  d->SeekToStart();
  return kOk;
}

std::string cOutputMediaControl::ErrorText(int result) const {
  switch (result) {
    case kOk: return "";
    case kNoSuchDevice: return "no such device";
    case kNoOutput: return "the sound output cannot be opened";
    case kNotSupported: return "the sequencer cannot start inside a song";
  }
  // Any value outside the enum, e.g. one from another control, gets a text with its number.
  return "unknown result " + std::to_string(result);
}

}  // namespace mn::audio
