#pragma once
// The mark by which the editor knows a game program among the programs of a project
// folder. A Windows program carries it as string 1 of its string table resource, the
// UTF-16 text "GAME"; a program of this machine (ELF) carries the four bytes "GAME" in
// a section of its own, kGameMarkerSection. The readers look only at the bytes they
// need, each read checked against the file's size, so that any file a user keeps in
// the folder (a damaged, truncated or hostile one) is refused, never trusted.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mn::stage {

inline constexpr const char* kGameMarkerSection = ".milnesta.game";
inline constexpr std::string_view kGameMarker = "GAME";

// Random reads of a file or of bytes in memory.
class cRandomReader {
 public:
  virtual ~cRandomReader() = default;
  virtual std::uint64_t Size() const = 0;
  // Exactly size bytes at offset into out; false when they are not all there.
  virtual bool Read(std::uint64_t offset, void* out, std::size_t size) const = 0;
};

class cMemoryReader : public cRandomReader {
 public:
  explicit cMemoryReader(std::string_view bytes) : m_bytes(bytes) {}
  std::uint64_t Size() const override { return m_bytes.size(); }
  bool Read(std::uint64_t offset, void* out, std::size_t size) const override;

 private:
  std::string_view m_bytes;
};

// String id of a PE file's string table (the first language of its block), or none
// when the file is no PE file, has no such string or is damaged where it is looked up.
std::optional<std::u16string> ReadPeString(const cRandomReader& file, int id);

// The contents of the ELF section named name, when the file is a little-endian ELF
// file that has it and it is no larger than maxSize.
std::optional<std::string> ReadElfSection(const cRandomReader& file, std::string_view name,
                                          std::size_t maxSize = 4096);

// Whether the bytes are a game program: PE string 1 is exactly "GAME", or the ELF
// marker section holds "GAME" (padding zeros after it allowed).
bool CarriesGameMarker(const cRandomReader& file);
// The same for a file; false when it cannot be opened.
bool FileCarriesGameMarker(const std::filesystem::path& path);

}  // namespace mn::stage
