#pragma once
// Versioned record and table files: an int32 data version followed by one record or by
// one list of records. Names are stored paths relative to the project folder.
// A load reads into a fresh object that replaces the live one only when the whole file
// was read; a corrupt file leaves the live object as it was and returns the message.
#include <string>
#include <string_view>
#include <vector>

#include "record/atomic_file.h"
#include "record/field_record.h"
#include "record/version.h"

namespace mn::record {

// The bytes and version of a file opened for reading. An empty name opens "err".
struct cOpenedFile {
  std::string m_strName;   // stored name, for messages
  std::string m_bytes;
  int m_nVersion = 0;
};
bool OpenForRead(std::string_view storedName, cOpenedFile& file, std::string* error);
// The same for a file named by a native path (the command-line tool's arguments).
bool OpenNativeForRead(const std::filesystem::path& path, cOpenedFile& file, std::string* error);

// Reads the opened file's record into rec in place (for callers that start from a
// fresh object). False with the reader's message on bytes that cannot be valid.
bool ReadRecordBytes(cFieldRecord& rec, const cOpenedFile& file, std::string* error);
bool ReadRecordFile(cFieldRecord& rec, std::string_view storedName, std::string* error);

// Reads the record; on success it replaces live. The read starts from live's values,
// so members a file of an old version does not store keep them.
template <class R>
bool LoadRecord(R& live, std::string_view storedName, std::string* error = nullptr) {
  R fresh(live);
  if (!ReadRecordFile(fresh, storedName, error)) return false;
  live = std::move(fresh);
  return true;
}

// Writes the record file atomically, its bytes going to the disk in large blocks while
// they are made. A record that cannot be written (the writer failed) leaves the file
// as it was.
bool SaveRecord(const cFieldRecord& rec, std::string_view storedName, std::string* error = nullptr);
// The same for a native path.
bool WriteRecordFile(const cFieldRecord& rec, const std::filesystem::path& path, std::string* error = nullptr);

// The record layout in memory, version first: what SaveRecord writes.
bool RecordFileBytes(const cFieldRecord& rec, std::string& bytes, std::string* error);

// Writes already built bytes to a stored path, atomically.
bool SaveFileBytes(std::string_view storedName, std::string_view bytes, std::string* error);

// The newest existing "<name without extension>.<extension>_NNN", NNN from 999 down.
bool FindNewestTagged(std::string_view storedName, std::string_view extension, std::string& found);

template <class R>
bool LoadRecordTagged(R& live, std::string_view storedName, std::string_view extension,
                      std::string* error = nullptr) {
  std::string found;
  if (!FindNewestTagged(storedName, extension, found)) {
    if (error) *error = std::string(storedName) + ": no tagged file found";
    return false;
  }
  return LoadRecord(live, found, error);
}

// Lists of records: int32 count, then each element's record.
template <class List>
void ReadList(List& list, cByteReader& in) {
  // Every record takes at least its two counts (8 bytes): a count the rest of the file
  // cannot hold is refused before anything is allocated.
  const std::int32_t count = in.Count("a list count", 8);
  typename List::value_type prototype;
  List fresh;
  fresh.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    fresh.push_back(prototype);
    fresh.back().Read(in);
  }
  list = std::move(fresh);
}

template <class List>
void WriteList(const List& list, cByteWriter& out) {
  out.Int32(static_cast<std::int32_t>(list.size()));
  for (const auto& element : list) element.Write(out);
}

template <class List>
bool ReadTableBytes(List& live, const cOpenedFile& file, std::string* error) {
  try {
    g_nReadVersion = file.m_nVersion;
    cByteReader in(file.m_bytes, file.m_strName, file.m_nVersion);
    std::int32_t version;
    in.ReadBytes(&version, 4, "the data version");
    List fresh;
    ReadList(fresh, in);
    live = std::move(fresh);
    return true;
  } catch (const cReadError& e) {
    if (error) *error = e.what();
    return false;
  }
}

template <class List>
bool LoadTable(List& live, std::string_view storedName, std::string* error = nullptr) {
  cOpenedFile file;
  return OpenForRead(storedName, file, error) && ReadTableBytes(live, file, error);
}

template <class List>
bool TableFileBytes(const List& list, std::string& bytes, std::string* error) {
  cByteWriter out;
  out.Int32(g_nCurrentVersion);
  WriteList(list, out);
  if (out.Failed()) {
    if (error) *error = out.Error();
    return false;
  }
  bytes = out.TakeBytes();
  return true;
}

template <class List>
bool SaveTable(const List& list, std::string_view storedName, std::string* error = nullptr) {
  std::string bytes;
  std::string message;
  if (!TableFileBytes(list, bytes, &message)) {
    if (error) *error = std::string(storedName) + ": " + message;
    return false;
  }
  return SaveFileBytes(storedName, bytes, error);
}

}  // namespace mn::record
