/*
 * Tests that the game database tables load from and save to their record files. Files from older
 * versions get their missing fields filled with defaults, corrupt files are refused with a byte
 * offset while the live table is kept, and every table survives a save and a load both field by
 * field and byte for byte. cBytes builds file images value by value, and LoadTableFile writes them
 * and reads them back through record::LoadTable. Further tests cover the fallback from a broken
 * data copy to the default copy and then to built-in rows, the reset of the none row on save,
 * growing short tables for the editors, and the list of exclusive bitmaps to load.
 */
#include "model/database/game_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/dump_equal.h"
#include "model/database/effect_param_desc.h"
#include "record/record_file.h"
#include "support/byte_layout.h"
#include "support/test_folder.h"
#include "text/cp932.h"

namespace mn::model {
namespace {

using test::cBytes;
namespace fs = std::filesystem;

// An animation of version >= 55: three sample fields, the name, then its frames.
cBytes AnimeBytes(const std::string& name, int frames) {
  // After the leading 3 come the sample fields as 16-, 8- and 16-bit values, then one text for the
  // name and the frame count; the version-54 test shows that a frame's second, third and fourth
  // values are its cell, time and run-commands flag, so frame i here shows cell i for time 2.
  cBytes b;
  b.I32(3).I16(7).I8(1).I16(2).I32(1).Text(name).I32(frames);
  for (int i = 0; i < frames; ++i) b.I32(3).I32(i).I32(2).I32(0).I32(0);
  return b;
}

template <class Table>
Table LoadTableFile(const std::string& bytes) {
  // Every call reuses t.dat, so each load reads only the bytes just written; EXPECT_TRUE is used
  // because gtest's ASSERT macros need a function returning void.
  test::WriteFile("t.dat", bytes);
  Table table;
  std::string error;
  EXPECT_TRUE(record::LoadTable(table, "t.dat", &error)) << error;
  return table;
}

TEST(Database, OldAnimationSetGetsFlyingPatterns) {
  test::cTestFolder folder;
  cBytes file;
  // Version 110: one set with two numeric members (6 and 9, the invincible and block offsets), no
  // fly offset, a name and two patterns; the loader adds patterns 2 and 3 with their built-in
  // names and frames, and the fly offset stays 0.
  file.I32(110).I32(1).I32(2).I32(6).I32(9).I32(1).Text("set");
  file.I32(2).Append(AnimeBytes("a", 1)).Append(AnimeBytes("b", 2));
  auto sets = LoadTableFile<cTable<cAnimeSet>>(file.Str());
  ASSERT_EQ(sets.size(), 1u);
  const cAnimeSet& set = sets[0];
  EXPECT_EQ(set.m_nInvincibleOffset, 6);
  EXPECT_EQ(set.m_nBlockOffset, 9);
  EXPECT_EQ(set.m_nFlyOffset, 0);
  ASSERT_EQ(set.m_listPatterns.size(), 4u);
  EXPECT_EQ(set.m_listPatterns[1].m_strName, "b");
  EXPECT_EQ(set.m_listPatterns[1].m_listFrames.size(), 2u);
  EXPECT_EQ(set.m_listPatterns[2].m_strName, text::Cp932("飛行"));
  EXPECT_EQ(set.m_listPatterns[3].m_strName, text::Cp932("飛行移動"));
  EXPECT_EQ(set.m_listPatterns[3].m_listFrames.size(), 1u);
}

TEST(Database, AnimationBeforeSampleFieldsKeepsSampleDefaults) {
  test::cTestFolder folder;
  cBytes file;
  // The 0 count means the record stores no numeric members, so the sample kind keeps its default
  // of 1; after that come the name, one frame, and that frame's cell 4, time 5 and flag 1.
  file.I32(54).I32(1).I32(0).I32(1).Text("old").I32(1).I32(3).I32(4).I32(5).I32(1).I32(0);
  auto anime = LoadTableFile<cTable<cAnime>>(file.Str());
  ASSERT_EQ(anime.size(), 1u);
  EXPECT_EQ(anime[0].m_nSampleKind, 1);
  EXPECT_EQ(anime[0].m_listFrames[0].m_nCell, 4);
  EXPECT_EQ(anime[0].m_listFrames[0].m_nTime, 5);
  EXPECT_EQ(anime[0].m_listFrames[0].m_bRunCommands, 1);
}

cBytes TypedEffect(int type, std::initializer_list<int> params) {
  cBytes b;
  b.I32(2).I32(type);
  for (int p : params) b.I32(p);
  return b.I32(1).Text("e");
}

// The parameter a type got later takes the type's default in files before 511 only.
TEST(Database, EffectParametersAddedLaterTakeTheirDefaults) {
  test::cTestFolder folder;
  struct cCase {
    int m_nVersion;
    std::int32_t m_anWave[2];  // parameter 5 of character types 4 and 5
    std::int32_t m_nCircle;    // parameter 4 of character type 10
    std::int32_t m_anScr[3];   // screen types 6 and 7 (parameter 5), 10 (parameter 4)
  };
  // At version 400 the parameters stored as 0 take their defaults: 2 for character types 4, 5 and
  // 10, and 8, 10 and 8 for screen types 6, 7 and 10; at version 511 the stored 0 stays.
  for (const cCase& c : {cCase{400, {2, 2}, 2, {8, 10, 8}}, cCase{511, {0, 0}, 0, {0, 0, 0}}}) {
    SCOPED_TRACE(c.m_nVersion);
    cBytes chara;
    chara.I32(c.m_nVersion).I32(4).Append(TypedEffect(0, {0, 0, 0, 0, 0}));
    chara.Append(TypedEffect(4, {5, 0, 32, 2, 0})).Append(TypedEffect(5, {5, 0, 32, 2, 0}));
    chara.Append(TypedEffect(10, {5, 32, 0, 0, 0}));
    auto ce = LoadTableFile<cTable<cCharaEffect>>(chara.Str());
    ASSERT_EQ(ce.size(), 4u);
    EXPECT_EQ(ce[1].m_anParam[4], c.m_anWave[0]);
    EXPECT_EQ(ce[2].m_anParam[4], c.m_anWave[1]);
    EXPECT_EQ(ce[3].m_anParam[3], c.m_nCircle);
    EXPECT_EQ(ce[3].m_anParam[1], 32);  // untouched
    EXPECT_EQ(ce[0].m_anParam[4], 0);

    cBytes scr;
    scr.I32(c.m_nVersion).I32(3).Append(TypedEffect(6, {10, 0, 640, 4, 0}));
    scr.Append(TypedEffect(7, {10, 0, 480, 4, 0})).Append(TypedEffect(10, {10, 640, 0, 0, 0}));
    auto se = LoadTableFile<cTable<cScrEffect>>(scr.Str());
    ASSERT_EQ(se.size(), 3u);
    EXPECT_EQ(se[0].m_anParam[4], c.m_anScr[0]);
    EXPECT_EQ(se[1].m_anParam[4], c.m_anScr[1]);
    EXPECT_EQ(se[2].m_anParam[3], c.m_anScr[2]);
  }
}

TEST(Database, SameNameFlagOfEarlyFilesIsCleared) {
  test::cTestFolder folder;
  struct cCase {
    int m_nVersion;
    int m_nStored;  // numeric members stored: the flag from 151
    int m_nExpected;
  };
  // Before 151 the flag is not stored; 151 and 152 store it but it still reads as 0, and only from
  // 153 on does a stored 1 stay 1.
  for (const cCase& c : {cCase{150, 0, 0}, cCase{151, 1, 0}, cCase{152, 1, 0}, cCase{153, 1, 1}}) {
    SCOPED_TRACE(c.m_nVersion);
    cBytes file;
    file.I32(c.m_nVersion).I32(2).I32(0).I32(2).Text("").Text("");
    file.I32(c.m_nStored);
    // The flag value is written only when the count above says that a member is stored.
    if (c.m_nStored) file.I32(1);
    file.I32(2).Text("se").Text("wave\\a.wav");
    auto sounds = LoadTableFile<cTable<cSound>>(file.Str());
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1].m_bSameAsFileName, c.m_nExpected);
    EXPECT_EQ(sounds[1].m_strPath, "wave\\a.wav");
  }
}

TEST(Database, OldExclusiveBitmapsAndSwordPositionsKeepDefaults) {
  test::cTestFolder folder;
  cBytes bmp;
  bmp.I32(151).I32(1).I32(0).I32(2).Text("x").Text("bmp\\chara_sp\\x.bmp");
  auto exc = LoadTableFile<cTable<cCharaExcBmp>>(bmp.Str());
  EXPECT_EQ(exc[0].m_nGiant, 0);
  EXPECT_EQ(exc[0].m_nGiantScale, 2);

  cBytes sword;
  sword.I32(137).I32(1).I32(0).I32(3).Text("s").Text("l.bmp").Text("r.bmp").I32(1);
  // Of the eight stored members, the first, third and last come back as offset X, direction and
  // time; no flip flags are stored at version 137, so they keep their defaults 1 and 0.
  sword.I32(8).I32(-5).I32(6).I32(2).I32(10).I32(20).I32(30).I32(40).I32(3).I32(0);
  auto swords = LoadTableFile<cTable<cSwordType>>(sword.Str());
  const cSwordPos& pos = swords[0].m_listPositions[0];
  EXPECT_EQ(pos.m_nOffsetX, -5);
  EXPECT_EQ(pos.m_bFlipX, 1);
  EXPECT_EQ(pos.m_bFlipY, 0);
  EXPECT_EQ(pos.m_nDirection, 2);
  EXPECT_EQ(pos.m_nTime, 3);
}

TEST(Database, CorruptTablesAreRefusedWithTheOffset) {
  test::cTestFolder folder;
  struct cCase {
    const char* m_szWhat;
    std::string m_bytes;
  };
  // Each image starts with version 513 and breaks the table in a different place: a row count far
  // past the bytes, a negative count, a row with too many members, and a text cut off by the end
  // of the file.
  const cCase cases[] = {
      {"count past the end", cBytes().I32(513).I32(1000000).Str()},
      {"negative count", cBytes().I32(513).I32(-1).Str()},
      {"too many members", cBytes().I32(513).I32(1).I32(2).I32(0).I32(0).I32(0).I32(0).Str()},
      {"truncated text", cBytes().I32(513).I32(1).I32(1).I32(0).I32(2).I32(50).Str()},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_szWhat);
    test::WriteFile("bad.dat", c.m_bytes);
    cTable<cSound> table(3);
    std::string error;
    EXPECT_FALSE(record::LoadTable(table, "bad.dat", &error));
    EXPECT_NE(error.find("bad.dat: byte offset"), std::string::npos) << error;
    // The table starts with three rows, so a size of 3 after each failure shows that the failed
    // load left it as it was.
    EXPECT_EQ(table.size(), 3u);  // the live table is untouched
  }
}

// A database with something in every member, so that a lost or swapped field shows.
cGameDatabase FilledDatabase() {
  cGameDatabase db;
  db.m_listAnimeSet[0].m_nFlyOffset = 10;
  db.m_listAnimeSet[0].m_strName = text::Cp932("主人公");
  db.m_listAnimeSet[0].m_listPatterns[1].m_listFrames.resize(3);
  db.m_listAnimeSet[0].m_listPatterns[1].m_listFrames[2].m_nCell = 3;
  db.m_listAnime[1].m_nSampleNo = 5;
  db.m_listAnime[1].m_nSampleKind = 4;
  db.m_listAnime[1].m_nSampleStart = 200;
  db.m_listAnime[1].m_listFrames[0].m_bRunCommands = 1;
  // The row is reset to a default record first, so only the fields set below differ from it.
  db.m_listCharaExcBmp[1] = {};
  db.m_listCharaExcBmp[1].m_nGiant = 1;
  db.m_listCharaExcBmp[1].m_nGiantScale = 3;
  db.m_listCharaExcBmp[1].m_strPath = "bmp\\chara_sp\\boss.bmp";
  db.m_listSwordType[0].m_listPositions.resize(2);
  db.m_listSwordType[0].m_listPositions[1].m_nOffsetY = -240;
  db.m_listSwordType[0].m_strBmpRight = "bmp\\sword\\r.bmp";
  db.m_listEffect[1].m_listFrames.resize(2);
  db.m_listEffect[1].m_listFrames[1].m_nCell = 7;
  db.m_listEffect[1].m_bAllowGiant = 1;
  db.m_listCharaEffect[1].m_nType = 12;
  db.m_listCharaEffect[1].m_anParam[4] = -16;
  db.m_listScrEffect[1].m_nType = 1;
  db.m_listScrEffect[1].m_anParam[3] = 640;
  db.m_listPicture[1].m_strPath = "bmp\\picture\\p.bmp";
  db.m_listSound.resize(3);
  db.m_listSound[2].m_bSameAsFileName = 1;
  db.m_listBgm[1].m_strName = text::Cp932("曲");
  return db;
}

TEST(Database, EveryTableRoundTripsFieldByFieldAndByteForByte) {
  test::cTestFolder folder;
  fs::create_directories("data/database");
  cGameDatabase db = FilledDatabase();
  std::string error;
  ASSERT_TRUE(SaveGameDatabase(db, error)) << error;
  cGameDatabase back;
  record::cLoadWarnings warnings;
  ASSERT_TRUE(LoadGameDatabase(back, warnings));
  EXPECT_TRUE(warnings.Empty());
  std::string probe;
  // This checks the checker: sound rows 1 and 2 differ in m_bSameAsFileName, and DumpEqual must
  // report that, or the row comparisons below could pass while seeing nothing.
  ASSERT_FALSE(test::DumpEqual(db.m_listSound[2].Dump(), db.m_listSound[1].Dump(), probe));  // the comparison sees a flag
  db.ForEachTable([&](const auto& table, const char* file, int, bool) {
    SCOPED_TRACE(file);
    using Record = typename std::decay_t<decltype(table)>::value_type;
    const auto& loaded = back.Table<Record>();
    ASSERT_EQ(loaded.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
      std::string where = "row " + std::to_string(i);
      EXPECT_TRUE(test::DumpEqual(table[i].Dump(), loaded[i].Dump(), where)) << where;
    }
    std::string again;
    // Encoding the loaded table again must give exactly the bytes that were saved.
    ASSERT_TRUE(record::TableFileBytes(loaded, again, &error));
    EXPECT_EQ(again, test::ReadFile(std::string("data/database/") + file));
  });
}

TEST(Database, MissingFilesFallBackToDefaultCopyThenBuiltInRows) {
  test::cTestFolder folder;
  fs::create_directories("data/database");
  fs::create_directories("default/database");
  // Sound: data copy corrupt, default copy good. Bgm: data copy good (an old version,
  // so a rewrite would show). Everything else: no file at all.
  cTable<cSound> sounds(4);
  sounds[3].m_strName = "factory";
  ASSERT_TRUE(record::SaveTable(sounds, "default\\database\\Sound.dat"));
  // Version 513 with a count of 3 and no row bytes: the loader refuses it, as it does a count past
  // the end in the corrupt-table test.
  test::WriteFile("data/database/Sound.dat", cBytes().I32(513).I32(3).Str());
  const std::string oldBgm = cBytes().I32(160).I32(1).I32(1).I32(0).I32(2).Text("b").Text("").Str();
  test::WriteFile("data/database/Bgm.dat", oldBgm);

  cGameDatabase db = FilledDatabase();
  record::cLoadWarnings warnings;
  // Loading starts from the filled database, so every table checked below must have been replaced;
  // the corrupt Sound copy adds a warning, but the load still succeeds.
  ASSERT_TRUE(LoadGameDatabase(db, warnings));
  EXPECT_FALSE(warnings.Empty());
  EXPECT_EQ(db.m_listSound.size(), 4u);
  EXPECT_EQ(db.m_listSound[3].m_strName, "factory");
  // The default copy is written over the broken data copy, while the readable old Bgm file is kept
  // byte for byte.
  EXPECT_EQ(test::ReadFile("data/database/Sound.dat"), test::ReadFile("default/database/Sound.dat"));
  EXPECT_EQ(db.m_listBgm.size(), 1u);
  EXPECT_EQ(test::ReadFile("data/database/Bgm.dat"), oldBgm);

  // These are the built-in row counts of the first seven tables, in ForEachTable's order; each
  // must match the count passed to the callback, and its file must now exist.
  const std::size_t builtIn[] = {1, 2, 2, 1, 2, 2, 2};
  std::size_t t = 0;
  db.ForEachTable([&](const auto& table, const char* file, int count, bool) {
    if (t < std::size(builtIn)) {
      SCOPED_TRACE(file);
      EXPECT_EQ(table.size(), builtIn[t]);
      EXPECT_EQ(static_cast<int>(table.size()), count);
      EXPECT_TRUE(fs::exists(std::string("data/database/") + file));
    }
    ++t;
  });
  EXPECT_EQ(db.m_listCharaEffect[0].m_nType, 0);
  EXPECT_EQ(db.m_listCharaEffect[1].m_nType, 1);
  EXPECT_EQ(db.m_listScrEffect[0].m_nType, 0);
  EXPECT_EQ(db.m_listAnimeSet[0].m_listPatterns.size(), 4u);
  EXPECT_EQ(db.m_listSwordType[0].m_listPositions[0].m_nTime, 1);
  cTable<cAnime> anime;
  ASSERT_TRUE(record::LoadTable(anime, "data\\database\\Anime.dat"));
  EXPECT_EQ(anime.size(), 2u);
}

TEST(Database, SavingResetsTheNoneRowOfTheEffectTables) {
  test::cTestFolder folder;
  fs::create_directories("data/database");
  cGameDatabase db;
  db.m_listScrEffect[0].m_nType = 5;
  db.m_listCharaEffect[0].m_nType = 3;
  std::string error;
  ASSERT_TRUE(SaveGameDatabase(db, error)) << error;
  cTable<cScrEffect> scr;
  ASSERT_TRUE(record::LoadTable(scr, "data\\database\\ScrEffect.dat"));
  EXPECT_EQ(scr[0].m_nType, 0);
  cTable<cCharaEffect> chara;
  ASSERT_TRUE(record::LoadTable(chara, "data\\database\\CharaEffect.dat"));
  EXPECT_EQ(chara[0].m_nType, 0);
}

TEST(Database, EditorsGrowShortTablesWhenTheyOpen) {
  cGameDatabase db;
  // With every table emptied and Sound given five rows, growing gives each other table two rows if
  // it is marked reserved and one otherwise, and leaves the five sound rows alone.
  db.ForEachTable([](auto& table, const char*, int, bool) { table.clear(); });
  db.m_listSound.resize(5);
  db.GrowForEditing();
  db.ForEachTable([](const auto& table, const char* file, int, bool reserved) {
    if (std::string(file) != "Sound.dat") {
      EXPECT_EQ(table.size(), reserved ? 2u : 1u) << file;
    }
  });
  EXPECT_EQ(db.m_listSound.size(), 5u);
  EXPECT_EQ(db.m_listCharaEffect[0].m_nType, 0);
  EXPECT_EQ(db.m_listCharaEffect[1].m_nType, 1);
}

TEST(Database, ExclusiveBitmapLoadListSkipsRowZeroAndEmptyPaths) {
  cGameDatabase db;
  db.m_listCharaExcBmp.resize(4);
  db.m_listCharaExcBmp[0].m_strPath = "bmp\\chara_sp\\none.bmp";
  db.m_listCharaExcBmp[1].m_strPath = "bmp\\chara_sp\\a.bmp";
  db.m_listCharaExcBmp[3].m_strPath = "bmp\\chara_sp\\giant.bmp";
  db.m_listCharaExcBmp[3].m_nGiant = 1;
  db.m_listCharaExcBmp[3].m_nGiantScale = 4;
  // Row 0 and row 2 (with an empty path) are left out; the mirror cell width is 32, and for the
  // giant row with scale 4 it is 32 × 4 = 128.
  const auto list = ExcBmpLoadList(db);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].m_nIndex, 1);
  EXPECT_EQ(list[0].m_nMirrorCellWidth, 32);
  EXPECT_EQ(list[1].m_nIndex, 3);
  EXPECT_TRUE(list[1].m_bGiant);
  EXPECT_EQ(list[1].m_nMirrorCellWidth, 128);
}

}  // namespace
}  // namespace mn::model
