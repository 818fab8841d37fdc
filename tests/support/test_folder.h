#pragma once
// A fresh temporary folder that a test makes the current folder (the project folder of
// the editor is always the current one) and removes afterwards.
#include <filesystem>
#include <string>

namespace mn::test {

class cTestFolder {
 public:
  cTestFolder();
  ~cTestFolder();
  cTestFolder(const cTestFolder&) = delete;
  cTestFolder& operator=(const cTestFolder&) = delete;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
  std::filesystem::path m_previous;
};

// Writes bytes to a file (creating its folders).
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace mn::test
