/*
 * Turns a cTune into mono float samples with simple synthesized voices, and encodes samples as Ogg
 * Vorbis bytes. RenderTune converts ticks to seconds through the tempo, renders each note with its
 * own cSynth, and mixes it in at its start. OggVorbisBytes sets up the encoder held in cEncoder
 * and writes the three header packets onto pages. It then feeds the samples in chunks and drains
 * finished blocks into pages after each chunk and again after end of stream.
 */
#include "audio/ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mn::factory {
namespace {

// Equal-tempered frequency with key 69 at 440 Hz; key 81 gives 880 Hz.
double KeyHz(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// Adds voice into out from sample index at. out grows with silence when the voice runs past its
// end, so notes that ring beyond the tune's length still fit.
void Mix(cSamples& out, std::size_t at, const cSamples& voice) {
  if (out.size() < at + voice.size()) out.resize(at + voice.size(), 0.0f);
  for (std::size_t i = 0; i < voice.size(); ++i) out[at + i] += voice[i];
}

// Releases the encoder's state in reverse order of set-up on every path.
struct cEncoder {
  vorbis_info m_info;
  vorbis_comment m_comment;
  vorbis_dsp_state m_dsp;
  vorbis_block m_block;
  ogg_stream_state m_stream;
  // Set only once the DSP, block and stream are all initialised. Before that, the destructor
  // clears only the info and comment, which the constructor always sets up.
  bool m_bDsp = false;
  cEncoder() {
    vorbis_info_init(&m_info);
    vorbis_comment_init(&m_comment);
  }
  ~cEncoder() {
    if (m_bDsp) {
      ogg_stream_clear(&m_stream);
      vorbis_block_clear(&m_block);
      vorbis_dsp_clear(&m_dsp);
    }
    vorbis_comment_clear(&m_comment);
    vorbis_info_clear(&m_info);
  }
  void Append(std::string& bytes, const ogg_page& page) {
    bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
  }
  // Hands finished blocks to the stream and collects its pages.
  void Drain(std::string& bytes) {
    // Each ready block is analysed and passed to the bitrate manager, which may hold packets back,
    // so flushpacket is looped. Each packet may complete any number of pages.
    while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
      vorbis_analysis(&m_block, nullptr);
      vorbis_bitrate_addblock(&m_block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&m_dsp, &packet)) {
        ogg_stream_packetin(&m_stream, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&m_stream, &page)) Append(bytes, page);
      }
    }
  }
};

}  // namespace

cSamples RenderTune(const cTune& tune) {
  // With 500000 microseconds per quarter and 480 ticks per quarter, a tick lasts 0.5 / 480
  // seconds, and a bar of 1920 ticks lasts 2 seconds.
  const double secondsPerTick = kTuneTempo / 1e6 / kTicksPerQuarter;
  cSamples out(static_cast<std::size_t>(tune.m_nLength * secondsPerTick * kWaveRate), 0.0f);
  for (const cNote& n : tune.m_notes) {
    cSynth voice;
    const double seconds = n.m_nLength * secondsPerTick;
    const double gain = n.m_nVelocity / 127.0;
    // On channel 9 the key picks a drum: 36 is a triangle falling from 120 to 45 Hz, 38 is coarse
    // noise, and any other key is short fine noise. Drum lengths are fixed and ignore the note's
    // length.
    if (n.m_nChannel == 9) {
      if (n.m_nKey == 36) voice.Triangle(0.15, 120, 45, gain * 0.5);   // kick
      else if (n.m_nKey == 38) voice.Noise(0.15, gain * 0.25, 2);     // snare
      else voice.Noise(0.04, gain * 0.08, 1);                         // hi-hat
    } else if (n.m_nChannel == 0) {
      voice.Square(seconds, KeyHz(n.m_nKey), KeyHz(n.m_nKey), gain * 0.12);
    } else {
      voice.Triangle(seconds, KeyHz(n.m_nKey), KeyHz(n.m_nKey), gain * 0.3);
    }
    Mix(out, static_cast<std::size_t>(n.m_nStart * secondsPerTick * kWaveRate), voice.Samples());
  }
  // Overlapping voices can sum past full scale, so every sample is clamped after mixing.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

bool OggVorbisBytes(const cSamples& samples, int rate, std::string& bytes, std::string& error) {
  cEncoder enc;
  // Failing here returns before the DSP state exists, so the destructor clears only the info and
  // comment.
  if (vorbis_encode_init_vbr(&enc.m_info, 1, rate, 0.3f) != 0) {
    error = "the Vorbis encoder refused mono at " + std::to_string(rate) + " Hz";
    return false;
  }
  vorbis_comment_add_tag(&enc.m_comment, "ENCODER", "milnesta-factory");
  vorbis_analysis_init(&enc.m_dsp, &enc.m_info);
  vorbis_block_init(&enc.m_dsp, &enc.m_block);
  ogg_stream_init(&enc.m_stream, 20261213);  // fixed serial: the same bytes every run
  // The flag is set only after all three inits above have run.
  enc.m_bDsp = true;

  ogg_packet header, comment, codebooks;
  vorbis_analysis_headerout(&enc.m_dsp, &enc.m_comment, &header, &comment, &codebooks);
  ogg_stream_packetin(&enc.m_stream, &header);
  ogg_stream_packetin(&enc.m_stream, &comment);
  ogg_stream_packetin(&enc.m_stream, &codebooks);
  ogg_page page;
  bytes.clear();
  while (ogg_stream_flush(&enc.m_stream, &page)) enc.Append(bytes, page);

  constexpr std::size_t kChunk = 4096;
  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    const std::size_t n = std::min(kChunk, samples.size() - at);
    // Only channel 0 is filled, since the encoder was set up for one channel.
    float** buffer = vorbis_analysis_buffer(&enc.m_dsp, static_cast<int>(n));
    std::memcpy(buffer[0], samples.data() + at, n * sizeof(float));
    vorbis_analysis_wrote(&enc.m_dsp, static_cast<int>(n));
    enc.Drain(bytes);
  }
  // Writing zero samples marks end of stream, so the next Drain releases the last partial block.
  vorbis_analysis_wrote(&enc.m_dsp, 0);  // end of stream
  enc.Drain(bytes);
  while (ogg_stream_flush(&enc.m_stream, &page)) enc.Append(bytes, page);
  return true;
}

}  // namespace mn::factory
