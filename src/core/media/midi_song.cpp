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

constexpr std::uint32_t kEndOfTrackData = std::numeric_limits<std::uint32_t>::max();

// One event of a source track: its absolute tick, its status and where its data bytes
// (everything after the status byte) lie in the source.
struct cSourceEvent {
  std::uint64_t m_nTick;
  std::uint32_t m_nDataAt;  // kEndOfTrackData for the appended end of track
  std::uint32_t m_nDataSize;
  std::uint8_t m_nStatus;
};

std::uint32_t BigEndian(std::string_view b, std::size_t at, int count) {
  std::uint32_t v = 0;
  for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

void PutBigEndian(std::string& out, std::uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

class cTrackParser {
 public:
  cTrackParser(std::string_view bytes, const std::string& name) : m_bytes(bytes), m_strName(name) {}

  // Parses the track chunk at pos into events; pos moves to the next chunk. The end
  // tick is the tick of its end-of-track event, or of its last event when it has none.
  bool Parse(std::size_t& pos, std::vector<cSourceEvent>& events, std::uint64_t& endTick, std::string& error) {
    if (pos > m_bytes.size() || m_bytes.size() - pos < 8 || m_bytes.substr(pos, 4) != "MTrk") {
      error = base::Format("Midi %s Init 標準MIDIでない(4)", m_strName.c_str());
      return false;
    }
    const std::size_t start = pos + 8;
    const std::uint64_t declaredEnd = start + std::uint64_t{BigEndian(m_bytes, pos + 4, 4)};
    const std::size_t end = static_cast<std::size_t>(std::min<std::uint64_t>(declaredEnd, m_bytes.size()));
    pos = static_cast<std::size_t>(std::min<std::uint64_t>(declaredEnd, std::numeric_limits<std::size_t>::max()));

    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    std::size_t at = start;
    const std::string_view track = m_bytes.substr(0, end);
    while (at < end) {
      const std::size_t eventAt = at;
      std::uint32_t delta = 0;
      if (!ReadVarLength(track, at, delta) || at >= end) return Corrupt(eventAt, error);
      tick += delta;
      std::uint8_t status = static_cast<std::uint8_t>(track[at]);
      if (status & 0x80) {
        ++at;
      } else if (running) {
        status = running;  // running status: the byte is data
      } else {
        return Corrupt(eventAt, error);
      }
      const std::size_t dataAt = at;
      if (status == 0xFF) {
        if (at >= end) return Corrupt(eventAt, error);
        const auto type = static_cast<std::uint8_t>(track[at++]);
        std::uint32_t length = 0;
        if (!ReadVarLength(track, at, length) || length > end - at) return Corrupt(eventAt, error);
        at += length;
        if (type == 0x2F) {  // end of track: nothing after it belongs to the track
          endTick = tick;
          return true;
        }
      } else if (status == 0xF0 || status == 0xF7) {
        std::uint32_t length = 0;
        if (!ReadVarLength(track, at, length) || length > end - at) return Corrupt(eventAt, error);
        at += length;
      } else {
        const auto size = static_cast<std::size_t>(ChannelDataBytes(status));
        if (size > end - at) return Corrupt(eventAt, error);
        at += size;
        // Meta and system events do not replace the status that data bytes continue.
        if (status < 0xF0) running = status;
      }
      events.push_back({tick, static_cast<std::uint32_t>(dataAt), static_cast<std::uint32_t>(at - dataAt), status});
    }
    endTick = tick;
    return true;
  }

 private:
  bool Corrupt(std::size_t at, std::string& error) const {
    error = base::Format("Midi %s Init データが壊れている(%zu)", m_strName.c_str(), at);
    return false;
  }

  std::string_view m_bytes;
  const std::string& m_strName;
};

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
  const char* what = nullptr;
  if (bytes.size() < 14 || bytes.substr(0, 4) != "MThd") what = "標準MIDIでない(4)";
  else if (BigEndian(bytes, 4, 4) != 6) what = "標準MIDIでない(6)";
  else if (BigEndian(bytes, 8, 2) == 2) what = "対応フォーマットが2でない";
  else if (BigEndian(bytes, 8, 2) > 2) what = "対応フォーマットが0または1でない";
  else if (bytes.size() < 18 || bytes.substr(14, 4) != "MTrk") what = "標準MIDIでない(4)";
  else if (SecondsPerTick(static_cast<int>(BigEndian(bytes, 12, 2)), 500000) <= 0) what = "分解能が0";
  if (what) {
    error = base::Format("Midi %s Init %s", name.c_str(), what);
    return false;
  }
  const std::uint32_t trackCount = BigEndian(bytes, 10, 2);
  const auto division = static_cast<int>(BigEndian(bytes, 12, 2));

  std::vector<std::vector<cSourceEvent>> tracks(trackCount);
  std::uint64_t lastEnd = 0;
  cTrackParser parser(bytes, name);
  std::size_t pos = 14;
  for (std::vector<cSourceEvent>& events : tracks) {
    events.reserve(bytes.size() / 4 / trackCount);
    std::uint64_t end = 0;
    if (!parser.Parse(pos, events, end, error)) return false;
    lastEnd = std::max(lastEnd, end);
  }
  if (tracks.empty()) tracks.emplace_back();
  tracks.back().push_back({lastEnd, kEndOfTrackData, 2, 0xFF});

  cMidiSong out;
  std::string& image = out.m_image;
  image.reserve(kMidiTrackStart + bytes.size() + bytes.size() / 4);
  image += "MThd";
  PutBigEndian(image, 6, 4);
  PutBigEndian(image, 0, 2);
  PutBigEndian(image, 1, 2);
  PutBigEndian(image, static_cast<std::uint32_t>(division), 2);
  image += "MTrk";
  PutBigEndian(image, 0, 4);  // the track length, filled in below

  // Merge: the earliest head event; on equal ticks the lowest track number.
  using cHead = std::pair<std::uint64_t, std::size_t>;  // tick, track
  std::priority_queue<cHead, std::vector<cHead>, std::greater<cHead>> queue;
  std::vector<std::size_t> heads(tracks.size(), 0);
  for (std::size_t t = 0; t < tracks.size(); ++t)
    if (!tracks[t].empty()) queue.push({tracks[t][0].m_nTick, t});
  std::uint64_t previous = 0;
  std::uint64_t tempoTick = 0;
  std::uint32_t tempo = 500000;
  while (!queue.empty()) {
    const std::size_t best = queue.top().second;
    queue.pop();
    if (heads[best] + 1 < tracks[best].size()) queue.push({tracks[best][heads[best] + 1].m_nTick, best});
    const cSourceEvent& e = tracks[best][heads[best]++];
    if (e.m_nTick - previous > kMaxMidiDelta) {
      error = base::Format("Midi %s Init 時間の間隔が長すぎる", name.c_str());
      return false;
    }
    PutVarLength(image, static_cast<std::uint32_t>(e.m_nTick - previous));
    previous = e.m_nTick;
    image += static_cast<char>(e.m_nStatus);
    if (e.m_nDataAt == kEndOfTrackData) {
      image.append("\x2F\x00", 2);
      break;
    }
    const std::string_view data = bytes.substr(e.m_nDataAt, e.m_nDataSize);
    image += data;
    if (e.m_nStatus == 0xFF && data.size() == 5 && data[0] == 0x51 && data[1] == 3) {
      out.m_dDuration += SecondsPerTick(division, tempo) * static_cast<double>(e.m_nTick - tempoTick);
      tempo = BigEndian(data, 2, 3);
      tempoTick = e.m_nTick;
    }
  }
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
