/*
 * Converts a song's track events into stream-buffer events and reads them back. FillMidiBuffer
 * walks the song image from a read position and writes through cBufferWriter. The writer clears
 * the buffer, appends each event behind a 12-byte header, and sets the callback flag on the last
 * event. ReadStreamEvent decodes one event at an offset as a device would, sizing a long event by
 * its padded length.
 */
#include "media/midi_buffer.h"

#include <cstring>
#include <string_view>

namespace mn::media {
namespace {

std::uint32_t Get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A long event takes the 12-byte header plus its bytes rounded up to a multiple of four. For
// example, 5 bytes take 12 + 8 = 20.
std::size_t PaddedLongSize(std::size_t bytes) { return kMidiEventBytes + (bytes + 3) / 4 * 4; }

class cBufferWriter {
 public:
  explicit cBufferWriter(cMidiStreamBuffer& buffer) : m_buffer(buffer) {
    m_buffer.m_abData.fill(0);
    m_buffer.m_nBytesUsed = 0;
  }
  bool Fits(std::size_t size) const { return m_buffer.m_nBytesUsed + size <= kMidiBufferBytes; }
  void Event(std::uint32_t delta, std::uint32_t word) { Put(delta, word, kMidiEventBytes); }
  // A system exclusive message: the status byte, then the data (zero padding is there
  // since the buffer was cleared).
  void LongEvent(std::uint32_t delta, std::uint8_t status, std::string_view data) {
    std::uint8_t* p = m_buffer.m_abData.data() + m_buffer.m_nBytesUsed + kMidiEventBytes;
    p[0] = status;
    std::memcpy(p + 1, data.data(), data.size());
    Put(delta, kMidiLongEvent | static_cast<std::uint32_t>(data.size() + 1), PaddedLongSize(data.size() + 1));
  }
  // The last event written reports when it is played.
  void FlagLast() {
    if (m_buffer.m_nBytesUsed == 0) return;
    // The event word sits at offset 8 of the last event's header. The flag is ORed in so the
    // word's other bits stay as written.
    std::uint8_t* word = m_buffer.m_abData.data() + m_nLast + 8;
    Put32(word, Get32(word) | kMidiCallbackFlag);
  }

 private:
  void Put(std::uint32_t delta, std::uint32_t word, std::size_t size) {
    std::uint8_t* p = m_buffer.m_abData.data() + m_buffer.m_nBytesUsed;
    Put32(p, delta);
    // The middle word is the stream id, which is written as 0 for every event.
    Put32(p + 4, 0);
    Put32(p + 8, word);
    // m_nLast remembers where the newest event starts, so FlagLast can find it.
    m_nLast = m_buffer.m_nBytesUsed;
    m_buffer.m_nBytesUsed += static_cast<std::uint32_t>(size);
  }

  cMidiStreamBuffer& m_buffer;
  std::size_t m_nLast = 0;
};

}  // namespace

std::size_t FillMidiBuffer(const cMidiSong& song, std::size_t readPos, cMidiStreamBuffer& buffer) {
  const std::string_view image = song.m_image;
  const std::size_t end = song.TrackEnd();
  cBufferWriter out(buffer);
  std::size_t pos = readPos;
  std::size_t consumed = readPos;
  std::uint32_t carried = 0;  // delta of the meta events left out since the last event
  while (pos < end) {
    std::uint32_t delta = 0;
    // A delta with no status byte after it inside the track ends the fill.
    if (!ReadVarLength(image, pos, delta) || pos >= end) break;
    delta += carried;
    const auto status = static_cast<std::uint8_t>(image[pos++]);
    std::uint32_t word = 0;
    if (status == 0xF0 || status == 0xF7) {
      std::uint32_t length = 0;
      if (!ReadVarLength(image, pos, length) || length > end - pos) break;
      const std::string_view data = image.substr(pos, length);
      pos += length;
      const std::size_t size = PaddedLongSize(data.size() + 1);
      // For example, 23988 data bytes plus the status byte pad to 23992, and 12 + 23992 = 24004
      // exceeds 24000. The delta of such a message is carried to the next event.
      if (size > kMidiBufferBytes) {  // a message no buffer can hold is left out
        carried = delta;
        continue;
      }
      // consumed advances only after an event is written. On any break, the next fill starts right
      // after the last written event, re-reads any skipped meta events, and rebuilds their carried
      // delta.
      if (!out.Fits(size)) break;
      out.LongEvent(delta, status, data);
    } else if (status == 0xFF) {
      if (pos >= end) break;
      const auto type = static_cast<std::uint8_t>(image[pos++]);
      std::uint32_t length = 0;
      if (!ReadVarLength(image, pos, length) || length > end - pos) break;
      const std::size_t dataAt = pos;
      pos += length;
      if (type == 0x2F) {
        if (!out.Fits(kMidiEventBytes)) break;
        out.Event(delta, kMidiEndMarker);
        // Once the end marker is written, the whole track counts as read.
        return end;
      }
      if (type != 0x51 || length != 3) {
        carried = delta;
        continue;
      }
      // The three tempo bytes are taken big-endian into the low 24 bits, under the tempo event
      // type in the top byte.
      word = kMidiTempoEvent | static_cast<std::uint8_t>(image[dataAt]) << 16 |
             static_cast<std::uint8_t>(image[dataAt + 1]) << 8 | static_cast<std::uint8_t>(image[dataAt + 2]);
      if (!out.Fits(kMidiEventBytes)) break;
      out.Event(delta, word);
    } else {
      // A channel message puts the status in the low byte and each data byte one byte higher. For
      // example, with two data bytes, 90 3C 64 becomes 0x00643C90.
      const int dataBytes = ChannelDataBytes(status);
      if (static_cast<std::size_t>(dataBytes) > end - pos) break;
      word = status;
      for (int i = 0; i < dataBytes; ++i)
        word |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(image[pos + static_cast<std::size_t>(i)])) << (8 * (i + 1));
      pos += static_cast<std::size_t>(dataBytes);
      if (!out.Fits(kMidiEventBytes)) break;
      out.Event(delta, word);
    }
    carried = 0;
    consumed = pos;
  }
  // FlagLast does nothing when no event was written.
  out.FlagLast();
  return consumed;
}

bool ReadStreamEvent(const cMidiStreamBuffer& buffer, std::size_t offset, cMidiStreamEvent& event) {
  const std::size_t used = buffer.m_nBytesUsed;
  // offset is checked against used first, so used - offset cannot wrap. A full 12-byte header must
  // then lie within the used bytes.
  if (offset > used || used - offset < kMidiEventBytes) return false;
  const std::uint8_t* p = buffer.m_abData.data() + offset;
  cMidiStreamEvent e;
  e.m_nDelta = Get32(p);
  e.m_nEvent = Get32(p + 8);
  e.m_nOffset = offset;
  e.m_nSize = kMidiEventBytes;
  if (e.IsLong()) {
    // The long message length sits in the low 24 bits. The event's size includes the padded
    // message, and the whole event must end within the used bytes.
    e.m_nLongSize = e.m_nEvent & 0xFFFFFF;
    e.m_nSize = PaddedLongSize(e.m_nLongSize);
    if (e.m_nSize > used - offset) return false;
    e.m_pLong = p + kMidiEventBytes;
  }
  event = e;
  return true;
}

}  // namespace mn::media
