/*
 * Recognises a game program by reading only the bytes it needs from a PE or ELF file through a
 * cRandomReader. cFields turns little-endian reads into numbers and latches the first failure, so
 * a chain of reads can be checked once with Ok(). cPeImage::Open reads the headers and section
 * table; String then walks the resource tree from type to block to language and picks one counted
 * string out of the block. ReadElfSection matches section names against the section-name table.
 * CarriesGameMarker tries PE first and falls back to ELF, and FileCarriesGameMarker supplies a
 * stream-backed reader.
 */
#include "stage/program_marker.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace mn::stage {
namespace {

// Little-endian fields read through the checked reader; any failed read sticks.
class cFields {
 public:
  explicit cFields(const cRandomReader& file) : m_file(file) {}
  bool Ok() const { return m_bOk; }
  // Bytes are assembled from the highest index down, so b[0] is the low byte: the bytes 0x34 0x12
  // give 0x1234. Once a read has failed, every later call returns 0 without touching the file.
  std::uint64_t U(std::uint64_t offset, int bytes) {
    unsigned char b[8] = {};
    if (!m_bOk || !m_file.Read(offset, b, static_cast<std::size_t>(bytes))) {
      m_bOk = false;
      return 0;
    }
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[i];
    return value;
  }
  std::uint32_t U16(std::uint64_t offset) { return static_cast<std::uint32_t>(U(offset, 2)); }
  std::uint32_t U32(std::uint64_t offset) { return static_cast<std::uint32_t>(U(offset, 4)); }
  std::uint64_t U64(std::uint64_t offset) { return U(offset, 8); }

 private:
  const cRandomReader& m_file;
  bool m_bOk = true;
};

// PE layout.
constexpr std::uint32_t kPeResourceDirectory = 2;
// Resource type id of string tables in the PE resource tree.
constexpr std::uint32_t kResourceTypeString = 6;
// Caps on counts taken from the file, bounding the work a malformed header can cause.
constexpr std::uint32_t kMaxSections = 96;
constexpr std::uint32_t kMaxDirectoryEntries = 4096;
// In a directory entry this bit on the name marks a named entry, and on the target a subdirectory;
// the other bits are an offset.
constexpr std::uint32_t kSubdirectoryBit = 0x80000000u;
// String tables group strings in blocks of 16: block n + 1 holds ids 16n .. 16n + 15.
constexpr std::uint32_t kStringsPerBlock = 16;

struct cPeSection {
  std::uint32_t m_nAddress = 0;  // relative virtual address
  std::uint32_t m_nRawSize = 0;
  std::uint32_t m_nRawOffset = 0;
};

// Open must succeed before Offset, Entry or String is used, because they rely on the m_nResources
// and m_sections it fills.
class cPeImage {
 public:
  explicit cPeImage(const cRandomReader& file) : m_fields(file) {}

  bool Open() {
    if (m_fields.U16(0) != 0x5A4D) return false;  // "MZ"
    // Offset 0x3C of the DOS header holds the file offset of the PE signature.
    const std::uint64_t pe = m_fields.U32(0x3C);
    if (!m_fields.Ok() || m_fields.U32(pe) != 0x00004550) return false;  // "PE\0\0"
    // The COFF header follows the 4-byte signature: section count at +6, optional header size at
    // +20, and the optional header at +24.
    const std::uint32_t sectionCount = m_fields.U16(pe + 6);
    const std::uint32_t optionalSize = m_fields.U16(pe + 20);
    const std::uint64_t optional = pe + 24;
    const std::uint32_t magic = m_fields.U16(optional);
    std::uint64_t directories = 0;
    std::uint32_t directoryCount = 0;
    // 0x10B and 0x20B are the PE32 and PE32+ optional header magics; in PE32+ the directory count
    // and array sit 16 bytes further in.
    if (magic == 0x10B) {
      directoryCount = m_fields.U32(optional + 92);
      directories = optional + 96;
    } else if (magic == 0x20B) {
      directoryCount = m_fields.U32(optional + 108);
      directories = optional + 112;
    } else {
      return false;
    }
    // The resource directory is index 2, so at least three directories must be declared.
    if (!m_fields.Ok() || directoryCount <= kPeResourceDirectory || sectionCount > kMaxSections) return false;
    // The directories must lie inside the optional header that declares them.
    if (directories + 8 * (kPeResourceDirectory + 1) > optional + optionalSize) return false;
    // Each directory is 8 bytes, address then size. Only the address is kept, and 0 means the file
    // has no resources.
    m_nResources = m_fields.U32(directories + 8 * kPeResourceDirectory);
    if (m_nResources == 0) return false;
    // The section table starts right after the optional header, 40 bytes per section, with the
    // virtual address at +12, the raw size at +16 and the raw offset at +20.
    const std::uint64_t table = optional + optionalSize;
    for (std::uint32_t i = 0; i < sectionCount; ++i) {
      const std::uint64_t at = table + 40ull * i;
      cPeSection section;
      section.m_nAddress = m_fields.U32(at + 12);
      section.m_nRawSize = m_fields.U32(at + 16);
      section.m_nRawOffset = m_fields.U32(at + 20);
      m_sections.push_back(section);
    }
    // A failed read anywhere in the loop shows up here, because cFields latches failures.
    return m_fields.Ok();
  }

  // The file offset of size bytes at a relative virtual address, within one section's
  // stored bytes; none when they lie elsewhere.
  std::optional<std::uint64_t> Offset(std::uint64_t address, std::uint64_t size) const {
    // The first section whose stored bytes cover the whole range wins. Example: address 0x2010 and
    // size 16 in a section at 0x2000 with raw offset 0x600 give 0x610 when the raw size is at
    // least 32.
    for (const cPeSection& section : m_sections) {
      if (address < section.m_nAddress) continue;
      const std::uint64_t into = address - section.m_nAddress;
      if (into + size <= section.m_nRawSize) return std::uint64_t{section.m_nRawOffset} + into;
    }
    return std::nullopt;
  }

  // The entry of id in the resource directory at offset (from the start of the
  // resources), or for id < 0 its first entry; none when it is not there.
  std::optional<std::uint32_t> Entry(std::uint32_t directory, int id) {
    const auto at = Offset(std::uint64_t{m_nResources} + directory, 16);
    if (!at) return std::nullopt;
    // A directory has a 16-byte header whose last two counts give the named entries, then the id
    // entries; its 8-byte entries follow the header.
    const std::uint32_t named = m_fields.U16(*at + 12);
    const std::uint32_t ids = m_fields.U16(*at + 14);
    if (!m_fields.Ok() || named + ids > kMaxDirectoryEntries) return std::nullopt;
    const auto entries = Offset(std::uint64_t{m_nResources} + directory + 16, 8ull * (named + ids));
    if (!entries) return std::nullopt;
    // Named entries come first, so an id search starts after them; id < 0 takes entry 0 whatever
    // its kind.
    for (std::uint32_t i = id < 0 ? 0 : named; i < named + ids; ++i) {
      const std::uint32_t name = m_fields.U32(*entries + 8ull * i);
      const std::uint32_t target = m_fields.U32(*entries + 8ull * i + 4);
      if (!m_fields.Ok()) return std::nullopt;
      // The target is returned raw, subdirectory bit included, and the callers check that bit.
      if (id < 0 || ((name & kSubdirectoryBit) == 0 && name == static_cast<std::uint32_t>(id))) return target;
    }
    return std::nullopt;
  }

  std::optional<std::u16string> String(int id) {
    // Three levels: the type must lead to a subdirectory, the block id to another one, and that
    // block's first language entry to a data entry without the subdirectory bit.
    const auto type = Entry(0, static_cast<int>(kResourceTypeString));
    if (!type || (*type & kSubdirectoryBit) == 0) return std::nullopt;
    const auto block = Entry(*type & ~kSubdirectoryBit, id / static_cast<int>(kStringsPerBlock) + 1);
    if (!block || (*block & kSubdirectoryBit) == 0) return std::nullopt;
    const auto language = Entry(*block & ~kSubdirectoryBit, -1);
    if (!language || (*language & kSubdirectoryBit) != 0) return std::nullopt;
    // A data entry holds the data's relative virtual address, then its size.
    const auto entry = Offset(std::uint64_t{m_nResources} + *language, 16);
    if (!entry) return std::nullopt;
    const std::uint32_t dataAddress = m_fields.U32(*entry);
    const std::uint32_t dataSize = m_fields.U32(*entry + 4);
    if (!m_fields.Ok()) return std::nullopt;
    const auto data = Offset(dataAddress, dataSize);
    if (!data) return std::nullopt;
    // Sixteen counted UTF-16 strings; each length is checked against what is left.
    std::uint64_t at = 0;
    // Example: id 1 lies in block 1 at index 1, after string 0's length word and characters.
    const std::uint32_t wanted = static_cast<std::uint32_t>(id) % kStringsPerBlock;
    for (std::uint32_t index = 0; index < kStringsPerBlock; ++index) {
      if (at + 2 > dataSize) return std::nullopt;
      const std::uint32_t length = m_fields.U16(*data + at);
      at += 2;
      if (at + 2ull * length > dataSize) return std::nullopt;
      if (index == wanted) {
        // A zero length means the id has no string.
        if (length == 0) return std::nullopt;
        std::u16string text;
        for (std::uint32_t k = 0; k < length; ++k)
          text.push_back(static_cast<char16_t>(m_fields.U16(*data + at + 2ull * k)));
        if (!m_fields.Ok()) return std::nullopt;
        return text;
      }
      at += 2ull * length;
    }
    return std::nullopt;
  }

 private:
  cFields m_fields;
  std::uint32_t m_nResources = 0;
  std::vector<cPeSection> m_sections;
};

constexpr std::uint32_t kMaxElfSections = 65280;  // below the reserved indices
constexpr std::size_t kMaxSectionName = 256;

}  // namespace

bool cMemoryReader::Read(std::uint64_t offset, void* out, std::size_t size) const {
  // The check is made as offset first, then size against what is left, so offset + size is never
  // computed and cannot overflow.
  if (offset > m_bytes.size() || size > m_bytes.size() - offset) return false;
  std::memcpy(out, m_bytes.data() + offset, size);
  return true;
}

std::optional<std::u16string> ReadPeString(const cRandomReader& file, int id) {
  // String table ids are 16-bit, so other ids are refused before the file is read.
  if (id < 0 || id > 0xFFFF) return std::nullopt;
  cPeImage image(file);
  if (!image.Open()) return std::nullopt;
  return image.String(id);
}

std::optional<std::string> ReadElfSection(const cRandomReader& file, std::string_view name, std::size_t maxSize) {
  cFields f(file);
  if (f.U32(0) != 0x464C457F) return std::nullopt;  // "\x7F" "ELF"
  // Bytes 4 and 5 are read together: the class is in the low byte (1 for 32-bit, 2 for 64-bit) and
  // the data encoding is in the high byte (1 for little-endian).
  const std::uint64_t ident = f.U(4, 2);
  const bool wide = (ident & 0xFF) == 2;
  if (((ident & 0xFF) != 1 && !wide) || (ident >> 8) != 1) return std::nullopt;  // 32/64 bit, little-endian
  const std::uint64_t sectionTable = wide ? f.U64(0x28) : f.U32(0x20);
  const std::uint32_t entrySize = f.U16(wide ? 0x3A : 0x2E);
  const std::uint32_t count = f.U16(wide ? 0x3C : 0x30);
  const std::uint32_t namesIndex = f.U16(wide ? 0x3E : 0x32);
  // Entries smaller than the standard 40 or 64 bytes would put the fields read below outside their
  // entry.
  if (!f.Ok() || count > kMaxElfSections || namesIndex >= count || entrySize < (wide ? 64u : 40u))
    return std::nullopt;
  // The table's size is compared with the space left after its start, so a large product cannot
  // pass by overflowing a sum.
  if (sectionTable > file.Size() || std::uint64_t{entrySize} * count > file.Size() - sectionTable)
    return std::nullopt;
  // Fills the offset and size of section index and returns its name's offset into the names
  // section; failures are left for f.Ok().
  auto header = [&](std::uint32_t index, std::uint64_t& offset, std::uint64_t& size) {
    const std::uint64_t at = sectionTable + std::uint64_t{entrySize} * index;
    offset = wide ? f.U64(at + 0x18) : f.U32(at + 0x10);
    size = wide ? f.U64(at + 0x20) : f.U32(at + 0x14);
    return f.U32(at);
  };
  std::uint64_t namesOffset = 0;
  std::uint64_t namesSize = 0;
  header(namesIndex, namesOffset, namesSize);
  if (!f.Ok()) return std::nullopt;
  std::vector<char> buffer(kMaxSectionName + 1);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    const std::uint32_t nameAt = header(i, offset, size);
    if (!f.Ok()) return std::nullopt;
    // The name plus its terminating zero must lie inside the names section.
    if (nameAt >= namesSize || name.size() + 1 > namesSize - nameAt) continue;
    if (!file.Read(namesOffset + nameAt, buffer.data(), name.size() + 1)) continue;
    // A match needs a zero right after the name, so a longer name sharing the prefix is skipped.
    if (std::string_view(buffer.data(), name.size()) != name || buffer[name.size()] != '\0') continue;
    // The first matching section decides: if it is too large, the search stops instead of looking
    // further.
    if (size > maxSize) return std::nullopt;
    std::string contents(static_cast<std::size_t>(size), '\0');
    if (!file.Read(offset, contents.data(), contents.size())) return std::nullopt;
    return contents;
  }
  return std::nullopt;
}

// A readable PE string 1 decides on its own; ELF is tried only when there is none. Example: a
// section holding GAME followed by four zeros passes, while GAME followed by any nonzero byte
// fails.
bool CarriesGameMarker(const cRandomReader& file) {
  if (const auto text = ReadPeString(file, 1)) return *text == u"GAME";
  const auto section = ReadElfSection(file, kGameMarkerSection);
  if (!section || section->compare(0, kGameMarker.size(), kGameMarker) != 0) return false;
  return section->find_first_not_of('\0', kGameMarker.size()) == std::string::npos;
}

namespace {

class cFileReader : public cRandomReader {
 public:
  // The size comes from one seek to the end. A failed tellg leaves the size at 0, so every read of
  // one byte or more then fails.
  explicit cFileReader(const std::filesystem::path& path) : m_in(path, std::ios::binary) {
    if (!m_in) return;
    m_in.seekg(0, std::ios::end);
    const auto end = m_in.tellg();
    m_nSize = end < 0 ? 0 : static_cast<std::uint64_t>(end);
  }
  bool Open() const { return static_cast<bool>(m_in); }
  std::uint64_t Size() const override { return m_nSize; }
  bool Read(std::uint64_t offset, void* out, std::size_t size) const override {
    if (offset > m_nSize || size > m_nSize - offset) return false;
    // clear() resets eof or fail left by an earlier read, so the seek and the read can work.
    m_in.clear();
    m_in.seekg(static_cast<std::streamoff>(offset));
    m_in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    // A short read, such as from a file that shrank since it was opened, reports false.
    return static_cast<std::size_t>(m_in.gcount()) == size;
  }

 private:
  mutable std::ifstream m_in;
  std::uint64_t m_nSize = 0;
};

}  // namespace

// The marker test runs only when the stream opened.
bool FileCarriesGameMarker(const std::filesystem::path& path) {
  cFileReader file(path);
  return file.Open() && CarriesGameMarker(file);
}

}  // namespace mn::stage
