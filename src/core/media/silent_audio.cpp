// The back end of a machine without sound: the players start, and every attempt to
// play fails and says why.
#include "media/audio_backend.h"

namespace mn::media {
namespace {

// The nonzero result of every media-control call except Open; cSoundPlayer reads any nonzero
// result as failure and asks ErrorText for its text.
constexpr int kNoDeviceResult = 1;

class cSilentOggStream : public cOggStream {
 public:
  bool Load(const std::filesystem::path&, std::string& error) override {
    error = kNoDevice;
    return false;
  }
  bool Play(std::string& error) override {
    error = kNoDevice;
    return false;
  }
  void Stop() override {}
  void CloseFile() override {}
  void SetLoopCount(std::int32_t) override {}
};

class cSilentMediaControl : public cMediaControl {
 public:
  int Open(const std::string&, const std::filesystem::path&, std::string& error) override {
    error = kNoDevice;
    // Device 0 is what cSoundPlayer treats as not open, so every slot stays closed and error
    // carries kNoDevice.
    return 0;
  }
  int Close(int) override { return kNoDeviceResult; }
  int Play(int, const cPlayRequest&) override { return kNoDeviceResult; }
  int Stop(int) override { return kNoDeviceResult; }
  int Pause(int) override { return kNoDeviceResult; }
  int SeekToStart(int) override { return kNoDeviceResult; }
  std::string ErrorText(int) const override { return kNoDevice; }
};

class cSilentAudio : public cAudioBackend {
 public:
  bool HasDevice() const override { return false; }
  std::string DeviceProblem() const override { return "no sound output is configured"; }
  // A null MIDI stream tells callers there is nothing to play MIDI on.
  std::unique_ptr<cMidiStreamDevice> CreateMidiStream() override { return nullptr; }
  // A real object is returned so cOggPlayer::Init and SetSlots succeed; the refusal comes only
  // from Load and Play.
  std::unique_ptr<cOggStream> CreateOggStream() override { return std::make_unique<cSilentOggStream>(); }
  cMediaControl& MediaControl() override { return m_control; }

 private:
  cSilentMediaControl m_control;
};

}  // namespace

cAudioBackend& SilentAudio() {
  // A function-local static: it is built on the first call, and every caller shares this one
  // instance.
  static cSilentAudio audio;
  return audio;
}

}  // namespace mn::media
