#pragma once
// Every data file starts with the data version of its writer. Readers accept every
// older version and upgrade old data while reading.

namespace mn::record {

// The version this editor writes.
inline constexpr int g_nCurrentVersion = 513;

// The version of the file being read by this thread (set when a file is opened for
// reading). Records read their own version from the reader; this copy serves code
// that runs after a read and asks which version the data came from.
extern thread_local int g_nReadVersion;

}  // namespace mn::record
