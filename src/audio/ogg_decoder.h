#pragma once
// Decodes an Ogg Vorbis file held in memory with libvorbisfile, a piece at a time, into
// the output's format, starting again at its end as often as its loop count says.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio/pcm_converter.h"

namespace mn::audio {

class cOggDecoder {
 public:
  cOggDecoder() = default;
  ~cOggDecoder();
  cOggDecoder(const cOggDecoder&) = delete;
  cOggDecoder& operator=(const cOggDecoder&) = delete;

  // False with a reason when the bytes are not an Ogg Vorbis file.
  bool Open(std::string bytes, std::string& error);
  void Close();
  bool IsOpen() const { return m_bOpen; }
  // How often the file starts again at its end; media::kLoopForever never stops.
  void SetLoopCount(std::int32_t count) { m_nLoops = count; }
  // Back to the first sample.
  void Rewind();
  // Writes up to frames stereo frames into out; fewer only at the end.
  std::size_t Read(float* out, std::size_t frames);
  double Seconds();

 private:
  bool DecodeMore();

  // The file's bytes and the read position of libvorbisfile's callbacks.
  struct cMemoryFile {
    std::string m_bytes;
    std::size_t m_nPos = 0;
  };
  cMemoryFile m_source;
  OggVorbis_File m_file{};
  bool m_bOpen = false;
  std::int32_t m_nLoops = 0;
  std::int32_t m_nLoopsLeft = 0;
  bool m_bEnded = false;
  bool m_bPassHadSamples = false;
  cPcmConverter m_converter;
  std::vector<float> m_stereo;
};

}  // namespace mn::audio
