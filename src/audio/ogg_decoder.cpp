/*
 * Decodes an Ogg Vorbis file from a byte string held by the decoder itself: libvorbisfile reads it
 * through callbacks over that in-memory copy. Read pulls decoded pieces through DecodeMore, which
 * folds every piece to stereo and feeds a cPcmConverter that resamples to the output rate. At the
 * end of the data DecodeMore seeks back to the first sample while loops are left; otherwise it
 * flushes the converter and marks the end, after which Read only returns what the converter still
 * holds. Open must succeed before Read yields anything, and Rewind resets the position, converter,
 * loop count and end flags.
 */
#include "audio/ogg_decoder.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "audio/audio_voice.h"
#include "media/audio_backend.h"

namespace mn::audio {
namespace {

// Samples decoded per call: small enough for the audio thread, large enough to be cheap.
constexpr int kDecodeFrames = 4096;

// The lambdas capture nothing, so they convert to the plain function pointers ov_callbacks needs;
// the template parameter lets them reach m_bytes and m_nPos through the void* source.
template <class tFile>
ov_callbacks MemoryCallbacks() {
  ov_callbacks callbacks{};
  callbacks.read_func = [](void* out, std::size_t size, std::size_t count, void* source) -> std::size_t {
    auto& file = *static_cast<tFile*>(source);
    // Guards the division below against a zero item size.
    if (size == 0) return 0;
    const std::size_t left = file.m_bytes.size() - file.m_nPos;
    // Only whole items are copied, e.g. size 4 with 10 bytes left and count 3 gives 2 items (8
    // bytes), leaving 2 bytes unread.
    const std::size_t items = std::min(count, left / size);
    std::memcpy(out, file.m_bytes.data() + file.m_nPos, items * size);
    file.m_nPos += items * size;
    return items;
  };
  callbacks.seek_func = [](void* source, ogg_int64_t offset, int whence) -> int {
    auto& file = *static_cast<tFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file.m_bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(file.m_nPos);
    else if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    // Seeking to exactly the end is allowed; outside 0..size it fails with -1 and leaves the
    // position as it was.
    if (target < 0 || target > size) return -1;
    file.m_nPos = static_cast<std::size_t>(target);
    return 0;
  };
  callbacks.tell_func = [](void* source) -> long {
    return static_cast<long>(static_cast<tFile*>(source)->m_nPos);
  };
  // The bytes live in m_source, which Close resets, so libvorbisfile has nothing to close.
  callbacks.close_func = nullptr;
  return callbacks;
}

}  // namespace

cOggDecoder::~cOggDecoder() { Close(); }

bool cOggDecoder::Open(std::string bytes, std::string& error) {
  // Reopening first releases any file already open.
  Close();
  m_source.m_bytes = std::move(bytes);
  m_source.m_nPos = 0;
  // libvorbisfile keeps &m_source as its data source and reads it through the callbacks for as
  // long as the file stays open.
  if (ov_open_callbacks(&m_source, &m_file, nullptr, 0, MemoryCallbacks<cMemoryFile>()) != 0) {
    error = "not an Ogg Vorbis file";
    m_source = {};
    return false;
  }
  m_bOpen = true;
  const vorbis_info* info = ov_info(&m_file, -1);
  // The converter is told its input is stereo float at the file's rate, because DecodeMore folds
  // every channel count to stereo before Put.
  if (!info || info->channels < 1 || !m_converter.Start(AUDIO_F32SYS, 2, static_cast<int>(info->rate), error)) {
    // Start sets error only when it fails itself, so an empty error means the info was missing or
    // had no channels.
    if (error.empty()) error = "the Ogg Vorbis file has no channels";
    Close();
    return false;
  }
  Rewind();
  return true;
}

void cOggDecoder::Close() {
  if (m_bOpen) ov_clear(&m_file);
  m_bOpen = false;
  m_source = {};
  m_converter.Clear();
}

void cOggDecoder::Rewind() {
  if (!m_bOpen) return;
  ov_pcm_seek(&m_file, 0);
  m_converter.Clear();
  m_nLoopsLeft = m_nLoops;
  m_bEnded = false;
  m_bPassHadSamples = false;
}

double cOggDecoder::Seconds() { return m_bOpen ? ov_time_total(&m_file, -1) : 0.0; }

bool cOggDecoder::DecodeMore() {
  float** pcm = nullptr;
  int link = 0;
  // link names the logical stream the samples came from; its info gives the channel count, which
  // can differ between the links of a chained file.
  const long frames = ov_read_float(&m_file, &pcm, kDecodeFrames, &link);
  if (frames == OV_HOLE) return true;  // a gap in the data: go on after it
  if (frames <= 0) {
    // The end (or a read error): start again while loops are left and the file has
    // samples at all, so that an empty file cannot loop forever.
    if (frames == 0 && m_nLoopsLeft > 0 && m_bPassHadSamples && ov_pcm_seek(&m_file, 0) == 0) {
      // With a loop count of 2 the first two ends seek back, so the file is heard three times.
      if (m_nLoopsLeft != media::kLoopForever) --m_nLoopsLeft;
      m_bPassHadSamples = false;
      return true;
    }
    // A read error ends the stream just like the end of the data, and Flush lets the converter
    // give up the last samples it holds.
    m_converter.Flush();
    m_bEnded = true;
    return false;
  }
  m_bPassHadSamples = true;
  const vorbis_info* info = ov_info(&m_file, link);
  const int channels = info ? info->channels : 1;
  const auto count = static_cast<std::size_t>(frames);
  m_stereo.resize(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    float left = pcm[0][i];
    float right = left;
    if (channels == 2) {
      right = pcm[1][i];
    } else if (channels > 2) {  // more than stereo: every channel to both sides
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += pcm[c][i];
      left = right = sum / static_cast<float>(channels);
    }
    m_stereo[2 * i] = left;
    m_stereo[2 * i + 1] = right;
  }
  m_converter.Put(m_stereo.data(), m_stereo.size() * sizeof(float));
  return true;
}

std::size_t cOggDecoder::Read(float* out, std::size_t frames) {
  if (!m_bOpen) return 0;
  // Decodes until the converter holds enough frames or the end is reached; a hole returns true, so
  // the loop goes on past it.
  while (m_converter.Available() < frames && !m_bEnded && DecodeMore()) {
  }
  return m_converter.Take(out, frames);
}

}  // namespace mn::audio
