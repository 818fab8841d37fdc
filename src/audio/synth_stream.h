#pragma once
// The MIDI stream device of this machine: it plays the player's stream buffers on a
// FluidSynth synthesiser, timing the events by the samples it renders, so the music is
// exact to the sample whether it goes to the output device or into a file.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/audio_output.h"
#include "audio/synth_pool.h"
#include "media/midi_device.h"

namespace mn::audio {

class cSynthStream : public media::cMidiStreamDevice, public cAudioVoice {
 public:
  enum eResult { kOk = 0, kNotOpen, kNoSynth, kNoDevice };

  // With output the stream is heard through it; without, Mix is called by whoever
  // renders the song.
  cSynthStream(cSynthPool& synths, cAudioOutput* output) : m_synths(synths), m_pOutput(output) {}
  ~cSynthStream() override;

  int Open(media::cMidiStreamSink& sink) override;
  int SetTimeDivision(int division) override;
  int Queue(int index, const media::cMidiStreamBuffer& buffer) override;
  bool IsQueued(int index) const override;
  int Restart() override;
  int Pause() override;
  int Stop() override;
  int Reset() override;
  int Close() override;
  std::string ErrorText(int result) const override;

  // Renders frames while the stream runs; false when it is paused or stopped.
  bool Mix(float* out, std::size_t frames) override;
  // Whether the end marker has been played, and at which frame of everything rendered
  // while running.
  bool EndReached(std::uint64_t& frame) const;

 private:
  struct cQueued {
    int m_nIndex;
    const media::cMidiStreamBuffer* m_pBuffer;
    std::size_t m_nOffset;
  };

  bool NextEvent();
  void Send(const media::cMidiStreamEvent& event);
  void Silence();

  cSynthPool& m_synths;
  cAudioOutput* m_pOutput;
  std::string m_strError;

  mutable std::mutex m_mutex;
  std::unique_ptr<cSynth> m_synth;
  media::cMidiStreamSink* m_pSink = nullptr;
  std::deque<cQueued> m_queue;
  bool m_bRunning = false;
  int m_nDivision = 480;
  std::uint32_t m_nTempo = 500000;
  // The next event and the frames until it is due (at most zero: due now; the part
  // below zero is carried to the next event so that timing errors do not add up).
  media::cMidiStreamEvent m_next;
  bool m_bHaveNext = false;
  double m_dWait = 0;
  std::uint64_t m_nFrames = 0;
  std::uint64_t m_nEndFrame = 0;
  bool m_bEndReached = false;
  std::vector<float> m_scratch;
};

}  // namespace mn::audio
