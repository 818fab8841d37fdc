/*
 * Provides RAII scoping of a test's current folder: construction creates a unique temporary folder
 * and enters it. Destruction returns to the previous folder and deletes the temporary one.
 */
#include "support/test_folder.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace mn::test {
namespace fs = std::filesystem;

cTestFolder::cTestFolder() {
  std::string pattern = (fs::temp_directory_path() / "milnesta-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX part of pattern in place.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
  m_previous = fs::current_path();
  fs::current_path(m_path);
}

cTestFolder::~cTestFolder() {
  std::error_code ec;
  // The error_code overloads keep the destructor from throwing. The previous folder is restored
  // first, so the removed folder is not the current one.
  fs::current_path(m_previous, ec);
  fs::remove_all(m_path, ec);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace mn::test
