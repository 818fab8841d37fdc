#pragma once
// The work copy of a stage file (data\work\<name>) holds the previous stage while a save
// writes the new one, so that a save that dies in between loses nothing. It is a hard
// link to the stage file where the file system allows one: the old bytes stay reachable
// under the work name while the new file is written beside the stage and renamed over
// it, and the save needs room for the new file only. Elsewhere it is a copy.
#include <filesystem>
#include <string>

namespace mn::stage {

inline constexpr const char* kWorkFolder = "data\\work\\";

enum class eWorkCopy { Linked, Copied };

// data\work\ + the stage file's name, as a native path.
std::filesystem::path WorkCopyPath(const std::string& storedStagePath);

// Makes the work copy of stage (which exists) at work, replacing a copy an earlier
// crash left. False with the message and the system's error number when neither a link
// nor a copy could be made.
bool MakeWorkCopy(const std::filesystem::path& stage, const std::filesystem::path& work, eWorkCopy& made,
                  std::string& error, int& errorNumber);

}  // namespace mn::stage
