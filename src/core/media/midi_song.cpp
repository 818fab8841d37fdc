#include "media/midi_song.h"

#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

#include "base/error_log.h"
#include "record/atomic_file.h"

namespace mn::media {
namespace {

std::uint32_t BigEndian(std::string_view b, std::size_t at, int count) {
  std::uint32_t v = 0;
  for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

void PutBigEndian(std::string& out, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads one track's events in order, one at a time, so that the tracks are merged
// without lists of events: the head event is the next one to be written.
class cTrackCursor {
 public:
  cTrackCursor(std::string_view track, std::size_t start) : m_track(track), m_nPos(start) {}

  // Reads the next event into the head. False with the offset of a damaged event; at
  // the end of the track (its end event or the end of its chunk) Done() becomes true
  // and Tick() is the track's end.
  bool Next(std::size_t& badAt) {
    if (m_nPos >= m_track.size()) return Finish();
    const std::size_t eventAt = m_nPos;
    std::uint32_t delta = 0;
    if (!ReadVarLength(m_track, m_nPos, delta) || m_nPos >= m_track.size()) return Bad(eventAt, badAt);
    m_nTick += delta;
    m_nStatus = static_cast<std::uint8_t>(m_track[m_nPos]);
    if (m_nStatus & 0x80)
      ++m_nPos;
    else if (m_nRunning)
      m_nStatus = m_nRunning;  // running status: the byte is data
    else
      return Bad(eventAt, badAt);
    m_nDataAt = m_nPos;
    const std::size_t left = m_track.size() - m_nPos;
    std::uint32_t length = 0;
    if (m_nStatus == 0xFF) {
      if (left < 1) return Bad(eventAt, badAt);
      const auto type = static_cast<std::uint8_t>(m_track[m_nPos++]);
      if (!ReadVarLength(m_track, m_nPos, length) || length > m_track.size() - m_nPos) return Bad(eventAt, badAt);
      m_nPos += length;
      if (type == 0x2F) return Finish();  // nothing after the end belongs to the track
    } else if (m_nStatus == 0xF0 || m_nStatus == 0xF7) {
      if (!ReadVarLength(m_track, m_nPos, length) || length > m_track.size() - m_nPos) return Bad(eventAt, badAt);
      m_nPos += length;
    } else {
      const auto size = static_cast<std::size_t>(ChannelDataBytes(m_nStatus));
      if (size > left) return Bad(eventAt, badAt);
      m_nPos += size;
      // Meta and system events do not replace the status that data bytes continue.
      if (m_nStatus < 0xF0) m_nRunning = m_nStatus;
    }
    return true;
  }

  bool Done() const { return m_bDone; }
  std::uint64_t Tick() const { return m_nTick; }
  std::uint8_t Status() const { return m_nStatus; }
  // Everything after the status byte.
  std::string_view Data() const { return m_track.substr(m_nDataAt, m_nPos - m_nDataAt); }

 private:
  bool Finish() {
    m_bDone = true;
    return true;
  }
  static bool Bad(std::size_t at, std::size_t& badAt) {
    badAt = at;
    return false;
  }

  std::string_view m_track;  // the file up to the end of this track's chunk
  std::size_t m_nPos;
  std::uint64_t m_nTick = 0;
  std::uint8_t m_nRunning = 0;
  std::uint8_t m_nStatus = 0;
  std::size_t m_nDataAt = 0;
  bool m_bDone = false;
};

// The header's refusals, in the order they are checked; null for a usable header.
const char* HeaderProblem(std::string_view bytes) {
  if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd") return "標準MIDIでない(4)";
  if (BigEndian(bytes, 4, 4) != 6) return "標準MIDIでない(6)";
  if (BigEndian(bytes, 8, 2) == 2) return "対応フォーマットが2でない";
  if (BigEndian(bytes, 8, 2) > 2) return "対応フォーマットが0または1でない";
  if (bytes.size() < 18 || bytes.substr(14, 4) != "MTrk") return "標準MIDIでない(4)";
  if (SecondsPerTick(static_cast<int>(BigEndian(bytes, 12, 2)), 500000) <= 0) return "分解能が0";
  return nullptr;
}

}  // namespace

int cMidiSong::TimeDivision() const {
  if (m_image.size() < kMidiTrackStart) return 0;
  return static_cast<int>(BigEndian(m_image, 12, 2));
}

double SecondsPerTick(int division, std::uint32_t tempo) {
  if (division & 0x8000) {
    const int frames = -static_cast<std::int8_t>((division >> 8) & 0xFF);
    const double perSecond = frames == 29 ? 29.97 : frames;
    const int ticksPerFrame = division & 0xFF;
    return perSecond > 0 && ticksPerFrame > 0 ? 1.0 / (perSecond * ticksPerFrame) : 0.0;
  }
  return division > 0 ? tempo * 1e-6 / division : 0.0;
}

bool ReadVarLength(std::string_view bytes, std::size_t& pos, std::uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (pos >= bytes.size()) return false;
    const auto byte = static_cast<std::uint8_t>(bytes[pos++]);
    value = (value << 7) | (byte & 0x7Fu);
    if (!(byte & 0x80)) return true;
  }
  return false;
}

void PutVarLength(std::string& out, std::uint32_t value) {
  char buffer[4];
  int n = 0;
  buffer[n++] = static_cast<char>(value & 0x7F);
  while ((value >>= 7) && n < 4) buffer[n++] = static_cast<char>((value & 0x7F) | 0x80);
  while (n) out += buffer[--n];
}

bool ConvertMidiFile(std::string_view bytes, const std::string& name, cMidiSong& song, std::string& error) {
  if (const char* problem = HeaderProblem(bytes)) {
    error = base::Format("Midi %s Init %s", name.c_str(), problem);
    return false;
  }
  const std::uint32_t trackCount = BigEndian(bytes, 10, 2);
  const auto division = static_cast<int>(BigEndian(bytes, 12, 2));
  auto corrupt = [&](std::size_t at) {
    error = base::Format("Midi %s Init データが壊れている(%zu)", name.c_str(), at);
    return false;
  };

  // The track chunks, each read up to its declared end (or the file's).
  std::vector<cTrackCursor> tracks;
  tracks.reserve(trackCount);
  std::size_t pos = 14;
  for (std::uint32_t t = 0; t < trackCount; ++t) {
    if (pos > bytes.size() || bytes.size() - pos < 8 || bytes.substr(pos, 4) != "MTrk") {
      error = base::Format("Midi %s Init 標準MIDIでない(4)", name.c_str());
      return false;
    }
    const std::uint64_t end = std::min<std::uint64_t>(pos + 8 + std::uint64_t{BigEndian(bytes, pos + 4, 4)}, bytes.size());
    tracks.emplace_back(bytes.substr(0, static_cast<std::size_t>(end)), pos + 8);
    pos = static_cast<std::size_t>(end);
  }

  cMidiSong out;
  std::string& image = out.m_image;
  image.reserve(kMidiTrackStart + 2 * bytes.size());
  image += "MThd";
  PutBigEndian(image, 6, 4);
  PutBigEndian(image, 0, 2);
  PutBigEndian(image, 1, 2);
  PutBigEndian(image, static_cast<std::uint32_t>(division), 2);
  image += "MTrk";
  PutBigEndian(image, 0, 4);  // the track length, filled in below

  // Merge: the earliest head event; on equal ticks the lowest track number. The end of
  // the track comes last, at the largest end of all tracks.
  using cHead = std::pair<std::uint64_t, std::size_t>;  // tick, track
  std::priority_queue<cHead, std::vector<cHead>, std::greater<cHead>> queue;
  std::uint64_t lastEnd = 0;
  std::size_t badAt = 0;
  auto advance = [&](std::size_t t) {
    if (!tracks[t].Next(badAt)) return false;
    if (tracks[t].Done())
      lastEnd = std::max(lastEnd, tracks[t].Tick());
    else
      queue.push({tracks[t].Tick(), t});
    return true;
  };
  for (std::size_t t = 0; t < tracks.size(); ++t)
    if (!advance(t)) return corrupt(badAt);

  std::uint64_t previous = 0;
  std::uint64_t tempoTick = 0;
  std::uint32_t tempo = 500000;
  auto put = [&](std::uint64_t tick, std::uint8_t status, std::string_view data) {
    if (tick - previous > kMaxMidiDelta) {
      error = base::Format("Midi %s Init 時間の間隔が長すぎる", name.c_str());
      return false;
    }
    PutVarLength(image, static_cast<std::uint32_t>(tick - previous));
    previous = tick;
    image += static_cast<char>(status);
    image += data;
    return true;
  };
  while (!queue.empty()) {
    const std::size_t t = queue.top().second;
    queue.pop();
    const cTrackCursor& track = tracks[t];
    if (!put(track.Tick(), track.Status(), track.Data())) return false;
    const std::string_view data = track.Data();
    if (track.Status() == 0xFF && data.size() == 5 && data[0] == 0x51 && data[1] == 3) {
      out.m_dDuration += SecondsPerTick(division, tempo) * static_cast<double>(track.Tick() - tempoTick);
      tempo = BigEndian(data, 2, 3);
      tempoTick = track.Tick();
    }
    if (!advance(t)) return corrupt(badAt);
  }
  if (!put(lastEnd, 0xFF, std::string_view("\x2F\x00", 2))) return false;
  out.m_dDuration += SecondsPerTick(division, tempo) * static_cast<double>(lastEnd - tempoTick);
  std::string length;
  PutBigEndian(length, static_cast<std::uint32_t>(image.size() - kMidiTrackStart), 4);
  image.replace(18, 4, length);
  out.m_nEndTick = lastEnd;
  song = std::move(out);
  return true;
}

bool LoadMidiSong(const std::string& nativePath, const std::string& name, cMidiSong& song, std::string& error) {
  std::string bytes;
  std::string readError;
  if (!record::ReadWholeFile(nativePath, bytes, readError)) {
    error = base::Format("Midi %s Create ファイルが開けません", name.c_str());
    return false;
  }
  return ConvertMidiFile(bytes, name, song, error);
}

}  // namespace mn::media
