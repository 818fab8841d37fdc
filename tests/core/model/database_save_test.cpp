// Saving the database window's tables: only the tables that changed are written, all
// together or, when one cannot be written, none; applying them to a project reloads the
// character-exclusive bitmaps.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/database_apply.h"
#include "core/media/bmp_fixture.h"
#include "model/database/game_database.h"
#include "record/record_file.h"
#include "support/test_folder.h"
#include "text/cp932.h"

namespace mn::model {
namespace {
namespace fs = std::filesystem;

// The file contents under data/database/, by name.
std::map<std::string, std::string> DatabaseFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator("data/database"))
    files[entry.path().filename().string()] = test::ReadFile(entry.path());
  return files;
}

// A project folder whose data\database\ holds the built-in tables.
struct cSavedDatabase {
  test::cTestFolder m_folder;
  cGameDatabase m_saved;
  cSavedDatabase() {
    fs::create_directories("data/database");
    std::string error;
    EXPECT_TRUE(SaveGameDatabase(m_saved, error)) << error;
  }
};

TEST(DatabaseSave, OnlyChangedTablesAreWrittenAndTheOthersKeepTheirBytes) {
  cSavedDatabase project;
  const auto before = DatabaseFiles();
  ASSERT_EQ(before.size(), 10u);

  cGameDatabase edited = project.m_saved;
  edited.m_listSound[1].m_strName = text::Cp932("爆発");
  edited.m_listAnimeSet.emplace_back();
  edited.m_listScrEffect[0].m_nType = 5;  // normalised away: the row 0 stays "none"
  std::vector<std::string> written;
  std::string error;
  ASSERT_TRUE(SaveChangedTables(edited, project.m_saved, written, error)) << error;
  EXPECT_EQ(written, (std::vector<std::string>{"AnimeSet.dat", "Sound.dat"}));
  EXPECT_EQ(edited.m_listScrEffect[0].m_nType, 0);
  const auto after = DatabaseFiles();
  for (const auto& [name, bytes] : before)
    EXPECT_EQ(after.at(name) == bytes, name != "AnimeSet.dat" && name != "Sound.dat") << name;
  cTable<cSound> sounds;
  ASSERT_TRUE(record::LoadTable(sounds, "data\\database\\Sound.dat"));
  EXPECT_EQ(sounds[1].m_strName, text::Cp932("爆発"));

  // Nothing changed: nothing is written; a missing file is written again.
  fs::remove("data/database/Bgm.dat");
  ASSERT_TRUE(SaveChangedTables(edited, edited, written, error)) << error;
  EXPECT_EQ(written, (std::vector<std::string>{"Bgm.dat"}));
}

TEST(DatabaseSave, AFileThatCannotBeWrittenLeavesEveryFileAsItWas) {
  cSavedDatabase project;
  const auto before = DatabaseFiles();
  cGameDatabase edited = project.m_saved;
  edited.m_listAnime[1].m_strName = "a";
  edited.m_listPicture[1].m_strName = "p";
  edited.m_listSound[1].m_strName = "s";
  fs::create_directories("data/database/Sound.dat.new.saving/x");  // Sound.dat cannot be written
  std::vector<std::string> written{"untouched"};
  std::string error;
  EXPECT_FALSE(SaveChangedTables(edited, project.m_saved, written, error));
  EXPECT_NE(error.find("Sound.dat"), std::string::npos) << error;
  EXPECT_EQ(written, std::vector<std::string>{"untouched"});
  fs::remove_all("data/database/Sound.dat.new.saving");
  EXPECT_EQ(DatabaseFiles(), before);

  // A database folder that is no folder at all.
  fs::remove_all("data/database");
  test::WriteFile("data/database", "not a folder");
  EXPECT_FALSE(SaveChangedTables(edited, project.m_saved, written, error));
  EXPECT_NE(error.find("AnimeSet.dat"), std::string::npos) << error;
  EXPECT_EQ(test::ReadFile("data/database"), "not a folder");
}

TEST(DatabaseApply, TheProjectTakesTheTablesAndReloadsTheExclusiveBitmaps) {
  cSavedDatabase folder;
  app::cProject project;
  project.m_database = folder.m_saved;
  fs::create_directories("bmp/chara_sp");
  media::test::cBmpFields fields;
  fields.m_nWidth = 64;
  fields.m_nHeight = 32;
  test::WriteFile("bmp/chara_sp/a.bmp", media::test::BmpBytes(fields, std::string(64 * 32, '\x05')));

  model::cGameDatabase edited = project.m_database;
  edited.m_listCharaExcBmp.resize(3);
  edited.m_listCharaExcBmp[1].m_strPath = "bmp\\chara_sp\\a.bmp";
  edited.m_listCharaExcBmp[2].m_strPath = "bmp\\chara_sp\\missing.bmp";
  app::cDatabaseApplied applied;
  std::string error;
  ASSERT_TRUE(app::ApplyDatabase(project, edited, applied, error)) << error;
  EXPECT_EQ(applied.m_astrWritten, std::vector<std::string>{"Bmp_CharaExc.dat"});
  EXPECT_EQ(project.m_database.m_listCharaExcBmp.Count(), 3);  // the table stays as edited
  EXPECT_EQ(applied.m_strBitmapError, "bmp\\chara_sp\\missing.bmp の読み込みに失敗！");
  ASSERT_EQ(project.m_excBitmaps.size(), 1u);  // the row that loaded, plain and mirrored
  EXPECT_EQ(project.m_excBitmaps[0].m_nRow, 1);
  EXPECT_EQ(project.m_excBitmaps[0].m_Mirrored.Width(), 64);

  // A failed write changes nothing in memory either.
  model::cGameDatabase again = project.m_database;
  again.m_listCharaExcBmp.resize(2);
  fs::create_directories("data/database/Bmp_CharaExc.dat.new.saving/x");
  EXPECT_FALSE(app::ApplyDatabase(project, again, applied, error));
  EXPECT_EQ(project.m_database.m_listCharaExcBmp.Count(), 3);
}

}  // namespace
}  // namespace mn::model
