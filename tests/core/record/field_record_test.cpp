/*
 * Tests records that list their members through RegisterFields, which takes the file version and a
 * registrar, and that the record helpers write, read, compare, copy and reset by that list.
 * Written turns a record into the bytes RecordFileBytes gives, and the tests compare them with
 * layouts built by cBytes. In those layouts a version comes first, then a count of numbers, the
 * numbers, a count of texts and each text. Loads read files in a cTestFolder, and a corrupt file
 * must be refused with its name and byte offset while the live record keeps its values.
 */
#include "record/field_record.h"

#include <gtest/gtest.h>

#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"

namespace mn::record {
namespace {

using test::cBytes;

// a: int32 from version 1; b: int16[3] from version 200; one text.
class cSample : public cFieldRecord {
 public:
  std::int32_t m_nA = 7;
  std::int16_t m_anB[3] = {1, 2, 3};
  std::string m_strName;
  // Registration order is byte order. Version 513 is what a write puts first, so m_anB, which
  // needs at least 200, is written.
  void RegisterFields(int version, cFieldRegistrar& r) override {
    r.Add(m_nA, "m_nA");
    if (version >= 200) r.Add(m_anB, "m_anB");
    r.Add(m_strName, "m_strName");
  }
};

// Returns whatever RecordFileBytes left in the string even when it fails; the EXPECT only records
// the failure.
std::string Written(const cFieldRecord& rec) {
  std::string bytes;
  EXPECT_TRUE(RecordFileBytes(rec, bytes, nullptr));
  return bytes;
}

TEST(FieldRecord, LayoutOfNumbersArraysAndTexts) {
  cSample rec;
  rec.m_strName = "ab";
  // Trace: version 513, 2 numeric members, m_nA 7, the three int16 values 1, 2, 3, 1 text, then
  // "ab".
  std::string expected =
      cBytes().I32(513).I32(2).I32(7).I16(1).I16(2).I16(3).I32(1).Text("ab").Str();
  EXPECT_EQ(Written(rec), expected);
  // The length 3 counts a terminating NUL, which follows 'a' and 'b'.
  EXPECT_EQ(expected.substr(expected.size() - 7), std::string("\x03\0\0\0ab\0", 7));

  rec.m_strName.clear();
  // 26 bytes: an empty text takes only its 4-byte length, with no NUL after it.
  EXPECT_EQ(Written(rec).size(), 4u + 4 + 4 + 6 + 4 + 4);
}

TEST(FieldRecord, OldVersionLeavesNewMembersAtTheirValues) {
  test::cTestFolder folder;
  // Version 150 is below 200, so the file holds one number (42) and one text "x", and m_anB is
  // never read.
  test::WriteFile("old.dat", cBytes().I32(150).I32(1).I32(42).I32(1).Text("x").Str());
  cSample rec;
  std::string error;
  ASSERT_TRUE(LoadRecord(rec, "old.dat", &error)) << error;
  EXPECT_EQ(rec.m_nA, 42);
  EXPECT_EQ(rec.m_anB[2], 3);
  EXPECT_EQ(rec.m_strName, "x");
  // g_nReadVersion is a global that the load sets to the version the file carried.
  EXPECT_EQ(g_nReadVersion, 150);
  // Written again, it carries the members of the current version.
  EXPECT_EQ(Written(rec).size(), 4u + 4 + 4 + 6 + 4 + 6);
}

TEST(FieldRecord, EqualityComparesFirstArrayElementOnly) {
  cSample a, b;
  // Only element 1 differs, so the records still compare equal.
  b.m_anB[1] = 99;
  EXPECT_TRUE(a.EqualFields(b));
  b.m_anB[0] = 99;
  EXPECT_FALSE(a.EqualFields(b));
  cSample c;
  c.m_strName = "x";
  EXPECT_FALSE(a.EqualFields(c));
}

TEST(FieldRecord, CopyThenWriteWritesOwnMembers) {
  cSample a, b;
  b.m_nA = 5;
  b.m_strName = "copied";
  // CopyFields copies values: changing b afterwards leaves a at 5.
  a.CopyFields(b);
  b.m_nA = 6;
  EXPECT_EQ(a.m_nA, 5);
  EXPECT_EQ(Written(a), cBytes().I32(513).I32(2).I32(5).I16(1).I16(2).I16(3).I32(1).Text("copied").Str());
  // ResetFields zeroes numbers and every array element and empties texts; the defaults 7 and {1,
  // 2, 3} are not restored.
  a.ResetFields();
  EXPECT_EQ(a.m_nA, 0);
  EXPECT_EQ(a.m_anB[2], 0);
  EXPECT_TRUE(a.m_strName.empty());
}

TEST(FieldRecord, TextIsCutAtNulAndTooLongTextIsRefused) {
  cSample rec;
  rec.m_strName = std::string("ab\0cd", 5);
  // Offset 18 is 4 + 4 + 4 + 6, the end of the numeric section; the text stops at its embedded
  // NUL.
  EXPECT_EQ(Written(rec).substr(18), cBytes().I32(1).Text("ab").Str());

  test::cTestFolder folder;
  // A text of exactly kMaxStoredTextBytes is saved; one byte more is refused, and the message must
  // contain 5119.
  rec.m_strName = std::string(kMaxStoredTextBytes, 'x');
  EXPECT_TRUE(SaveRecord(rec, "long.dat"));
  rec.m_strName += 'x';
  std::string error;
  EXPECT_FALSE(SaveRecord(rec, "long.dat", &error));
  EXPECT_NE(error.find("5119"), std::string::npos) << error;
  // The refused save left the earlier file as it was.
  cSample back;
  // Loading the kept file gives back the whole maximum-length text.
  ASSERT_TRUE(LoadRecord(back, "long.dat"));
  EXPECT_EQ(back.m_strName.size(), kMaxStoredTextBytes);
}

// Each corrupt layout is refused with a message naming the file and the byte offset,
// and the live record keeps its values.
TEST(FieldRecord, CorruptFilesAreRefusedWithFileAndOffset) {
  struct cCase {
    const char* m_szWhat;
    std::string m_bytes;
    const char* m_szOffset;
  };
  // Traces: version 150 registers one number, so a count of 2 at offset 4 fails; with 513 the text
  // count 5 sits at 18; with a numeric count of 0 the text count is at 8 and the text length at
  // 12; an int16 at 8 is too short for m_nA's 4 bytes.
  const cCase cases[] = {
      {"more numeric members than the version has", cBytes().I32(150).I32(2).I32(1).I32(0).Str(), "byte offset 4:"},
      {"more texts than the version has", cBytes().I32(513).I32(2).I32(1).I16(1).I16(2).I16(3).I32(5).Str(), "byte offset 18:"},
      {"negative text count", cBytes().I32(513).I32(0).I32(-1).Str(), "byte offset 8:"},
      {"text length past the end", cBytes().I32(513).I32(0).I32(1).I32(1000).Str(), "byte offset 12:"},
      {"file ends inside a member", cBytes().I32(513).I32(2).I16(7).Str(), "byte offset 8:"},
      {"file shorter than its version", std::string("\x01\x02", 2), "byte offset 0:"},
      {"huge numeric count", cBytes().I32(513).I32(0x7fffffff).Str(), "byte offset 4:"},
  };
  test::cTestFolder folder;
  for (const cCase& c : cases) {
    test::WriteFile("bad.dat", c.m_bytes);
    cSample rec;
    // A value no case holds, so any member written by a failed load would show.
    rec.m_nA = 1234;
    std::string error;
    EXPECT_FALSE(LoadRecord(rec, "bad.dat", &error)) << c.m_szWhat;
    EXPECT_NE(error.find("bad.dat"), std::string::npos) << c.m_szWhat << ": " << error;
    EXPECT_NE(error.find(c.m_szOffset), std::string::npos) << c.m_szWhat << ": " << error;
    EXPECT_EQ(rec.m_nA, 1234) << c.m_szWhat;
  }
}

TEST(RecordFile, EmptyNameOpensErr) {
  test::cTestFolder folder;
  cSample rec;
  std::string error;
  // An empty name opens a file called "err", and the error names it.
  EXPECT_FALSE(LoadRecord(rec, "", &error));
  EXPECT_NE(error.find("err"), std::string::npos);
  // Version 513, one number (9), no texts.
  test::WriteFile("err", cBytes().I32(513).I32(1).I32(9).I32(0).Str());
  EXPECT_TRUE(LoadRecord(rec, ""));
  EXPECT_EQ(rec.m_nA, 9);
}

struct cRow : cFieldRecord {
  std::int32_t m_nValue = 3;
  void RegisterFields(int, cFieldRegistrar& r) override { r.Add(m_nValue, "m_nValue"); }
};

TEST(RecordFile, TablesRoundTripAndHugeCountsAreRefused) {
  test::cTestFolder folder;
  std::vector<cRow> rows(3);
  rows[1].m_nValue = 8;
  ASSERT_TRUE(SaveTable(rows, "t.dat"));
  std::vector<cRow> back;
  ASSERT_TRUE(LoadTable(back, "t.dat"));
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1].m_nValue, 8);

  // A count of 200000000 at offset 4 is refused, and the vector keeps its 3 rows.
  test::WriteFile("huge.dat", cBytes().I32(513).I32(200000000).Str());
  std::string error;
  EXPECT_FALSE(LoadTable(back, "huge.dat", &error));
  EXPECT_NE(error.find("huge.dat: byte offset 4"), std::string::npos) << error;
  EXPECT_EQ(back.size(), 3u);
}

TEST(RecordFile, TaggedSearchTakesTheLargestTag) {
  test::cTestFolder folder;
  test::WriteFile("data/stg4/Default.stg4_005", cBytes().I32(5).I32(1).I32(5).I32(0).Str());
  test::WriteFile("data/stg4/Default.stg4_012", cBytes().I32(12).I32(1).I32(12).I32(0).Str());
  test::WriteFile("data/stg4/Default.stg4_1000", "");
  std::string found;
  // Files are written with '/' but found through a '\\' pattern whose "***" stands for the tag;
  // the empty _1000 file is not the one chosen.
  ASSERT_TRUE(FindNewestTagged("data\\stg4\\Default.stg4_***", "stg4", found));
  EXPECT_EQ(found, "data\\stg4\\Default.stg4_012");
  cSample rec;
  // The name ends in ".x" yet the load reads Default.stg4_012, so m_nA is 12.
  ASSERT_TRUE(LoadRecordTagged(rec, "data\\stg4\\Default.x", "stg4"));
  EXPECT_EQ(rec.m_nA, 12);
  // A name without the "_***" part finds nothing.
  EXPECT_FALSE(FindNewestTagged("data\\stg4\\Other.stg4", "stg4", found));
}

}  // namespace
}  // namespace mn::record
