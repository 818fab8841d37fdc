/*
 * Reads and writes the count-prefixed plain lists. Each reader builds its list in a fresh vector
 * and assigns it only after every element was read, so a read that throws leaves the caller's list
 * as it was.
 */
#include "model/system/value_lists.h"

#include "record/field_record.h"

namespace mn::model {

void ReadFlagList(record::cByteReader& in, cFlagList& list, const char* what) {
  // Count with one byte per flag refuses a count larger than the bytes left before the vector is
  // sized: with 10 bytes left, a count of 11 fails.
  cFlagList fresh(static_cast<std::size_t>(in.Count(what, 1)));
  in.ReadBytes(fresh.data(), fresh.size(), what);
  list = std::move(fresh);
}

void ReadIntList(record::cByteReader& in, cIntList& list, const char* what) {
  cIntList fresh(static_cast<std::size_t>(in.Count(what, 4)));
  // The int32 elements are copied raw, relying on the little-endian check in the reader header.
  in.ReadBytes(fresh.data(), fresh.size() * 4, what);
  list = std::move(fresh);
}

void ReadTextList(record::cByteReader& in, cTextList& list, const char* what) {
  const std::int32_t count = in.Count(what, 4);
  cTextList fresh;
  // Count with four bytes per text keeps this reserve within a quarter of the remaining bytes.
  fresh.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) fresh.push_back(record::ReadText(in, what));
  list = std::move(fresh);
}

void WriteFlagList(record::cByteWriter& out, const cFlagList& list) {
  out.Int32(static_cast<std::int32_t>(list.size()));
  out.WriteBytes(list.data(), list.size());
}

void WriteIntList(record::cByteWriter& out, const cIntList& list) {
  out.Int32(static_cast<std::int32_t>(list.size()));
  out.WriteBytes(list.data(), list.size() * 4);
}

void WriteTextList(record::cByteWriter& out, const cTextList& list) {
  out.Int32(static_cast<std::int32_t>(list.size()));
  for (const std::string& text : list) record::WriteText(out, text);
}

}  // namespace mn::model
