#pragma once
// Rules for the file fields of database entries: the name that follows the file name,
// and the form a chosen file is stored in.
#include <filesystem>
#include <string>
#include <string_view>

namespace mn::model {

// The last component of a stored (CP932) path without its extension: "bgm\stage1.mid"
// gives "stage1". The separator search skips 0x5C bytes that end a double-byte
// character. Returns false and leaves name unchanged when the file name has no ".".
bool NameFromFileName(std::string_view storedPath, std::string& name);

// The stored form of a file chosen in a file chooser (a native path). A relative path
// keeps its components; an absolute one is made relative to projectRoot when it lies
// below it and otherwise stays as chosen. False when the path has no CP932 form.
bool ChosenPathToStored(const std::filesystem::path& chosen, const std::filesystem::path& projectRoot,
                        std::string& stored);

}  // namespace mn::model
