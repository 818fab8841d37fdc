#pragma once
// The players choose how to play a file by its extension, in any letter case, and name
// files in their log lines by the stored path shown as UTF-8.
#include <string>
#include <string_view>

namespace mn::media {

// True when the stored path's extension is lowerExtension in any letter case.
bool HasExtension(std::string_view stored, std::string_view lowerExtension);

// The stored path with its extension written in lower case ("song.MID" -> "song.mid").
std::string WithLowerExtension(std::string_view stored);

// The stored path as UTF-8, for log lines.
std::string LogName(std::string_view stored);

}  // namespace mn::media
