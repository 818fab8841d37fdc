// The game marker: a hand-made PE file with its string table, damaged copies of it,
// and the stand-in programs the test build makes (ELF, with and without the marker).
#include <gtest/gtest.h>

#include <string>

#include "record/byte_writer.h"
#include "stage/program_marker.h"
#include "support/test_folder.h"

namespace mn::stage {
namespace {

void Pad(record::cByteWriter& out, std::size_t to) {
  while (out.Size() < to) out.Write<std::uint8_t>(0);
}

void Directory(record::cByteWriter& out, std::uint32_t id, std::uint32_t target) {
  for (int i = 0; i < 3; ++i) out.Write<std::uint32_t>(0);  // characteristics, time, version
  out.Write<std::uint16_t>(0);                               // named entries
  out.Write<std::uint16_t>(1);                               // id entries
  out.Write<std::uint32_t>(id);
  out.Write<std::uint32_t>(target);
}

// A PE32 file with one section ".rsrc" (address 0x1000, file offset 0x200) holding a
// string table whose block 1 has string 1 = text (length stated as statedLength when
// it is not negative).
std::string PeFile(const std::u16string& text, int statedLength = -1) {
  const std::uint32_t blockSize = 2 + 2 + 2 * static_cast<std::uint32_t>(text.size()) + 2 * 14;
  const std::uint32_t rawSize = 0x58 + blockSize;
  record::cByteWriter out;
  out.Write<std::uint16_t>(0x5A4D);
  Pad(out, 0x3C);
  out.Write<std::uint32_t>(0x40);
  out.Write<std::uint32_t>(0x00004550);
  out.Write<std::uint16_t>(0x14C);  // machine
  out.Write<std::uint16_t>(1);      // sections
  Pad(out, 0x44 + 16);
  out.Write<std::uint16_t>(224);    // optional header size
  out.Write<std::uint16_t>(0x102);
  const std::size_t optional = out.Size();
  out.Write<std::uint16_t>(0x10B);
  Pad(out, optional + 92);
  out.Write<std::uint32_t>(16);     // data directories
  Pad(out, optional + 96 + 16);
  out.Write<std::uint32_t>(0x1000);  // resources
  out.Write<std::uint32_t>(rawSize);
  Pad(out, optional + 224);
  out.WriteBytes(".rsrc\0\0\0", 8);
  out.Write<std::uint32_t>(rawSize);
  out.Write<std::uint32_t>(0x1000);
  out.Write<std::uint32_t>(rawSize);
  out.Write<std::uint32_t>(0x200);
  Pad(out, 0x200);
  Directory(out, 6, 0x80000018);      // string tables
  Directory(out, 1, 0x80000030);      // block 1: strings 0 ... 15
  Directory(out, 0x411, 0x48);        // its one language
  out.Write<std::uint32_t>(0x1058);   // data address
  out.Write<std::uint32_t>(blockSize);
  out.Write<std::uint32_t>(0);
  out.Write<std::uint32_t>(0);
  out.Write<std::uint16_t>(0);        // string 0
  out.Write<std::uint16_t>(static_cast<std::uint16_t>(statedLength < 0 ? static_cast<int>(text.size()) : statedLength));
  for (char16_t c : text) out.Write<std::uint16_t>(c);
  for (int i = 0; i < 14; ++i) out.Write<std::uint16_t>(0);
  return out.TakeBytes();
}

TEST(ProgramMarker, PeStringOneIsReadAndOnlyExactGameCounts) {
  struct cCase {
    std::u16string m_text;
    bool m_bGame;
  };
  for (const cCase& c : {cCase{u"GAME", true}, cCase{u"game", false}, cCase{u"GAMES", false}, cCase{u"GAM", false}}) {
    const std::string file = PeFile(c.m_text);
    const cMemoryReader reader(file);
    EXPECT_EQ(ReadPeString(reader, 1), c.m_text);
    EXPECT_FALSE(ReadPeString(reader, 0)) << "string 0 is empty";
    EXPECT_FALSE(ReadPeString(reader, 17)) << "block 2 is not there";
    EXPECT_EQ(CarriesGameMarker(reader), c.m_bGame);
  }
}

TEST(ProgramMarker, DamagedPeFilesAreRefusedWithoutReadingOutside) {
  const std::string file = PeFile(u"GAME");
  // Cut anywhere before the end of string 1, the file is no game program (and no read
  // leaves its bytes); what lies after it is never needed.
  const std::size_t stringEnd = 0x200 + 0x58 + 2 + 2 + 8;
  for (std::size_t size = 0; size < stringEnd; ++size) {
    const std::string cut = file.substr(0, size);
    EXPECT_FALSE(CarriesGameMarker(cMemoryReader(cut))) << size;
  }
  // A string longer than its block.
  EXPECT_FALSE(ReadPeString(cMemoryReader(PeFile(u"GAME", 300)), 1));
  // A resource directory pointing outside every section.
  std::string wild = file;
  wild[0x200 + 0x15] = 0x7F;
  EXPECT_FALSE(CarriesGameMarker(cMemoryReader(wild)));
}

TEST(ProgramMarker, ProgramsOfThisMachineCarryItInTheirOwnSection) {
  EXPECT_TRUE(FileCarriesGameMarker(MILNESTA_DECOY_GAME));
  EXPECT_FALSE(FileCarriesGameMarker(MILNESTA_DECOY_LOWERCASE));
  EXPECT_FALSE(FileCarriesGameMarker(MILNESTA_DECOY_PLAIN));
  EXPECT_FALSE(FileCarriesGameMarker("no such file"));
  // Truncated copies of the marked program are refused safely.
  const std::string bytes = test::ReadFile(MILNESTA_DECOY_GAME);
  ASSERT_TRUE(CarriesGameMarker(cMemoryReader(bytes)));
  for (std::size_t size : {std::size_t{0}, std::size_t{16}, std::size_t{64}, bytes.size() / 2, bytes.size() - 1})
    EXPECT_FALSE(CarriesGameMarker(cMemoryReader(std::string_view(bytes).substr(0, size)))) << size;
}

}  // namespace
}  // namespace mn::stage
