#pragma once
// The game database: ten tables of reusable resources that blocks, characters, items,
// flows and commands refer to by row. Loaded together when a project opens and saved
// together when the database window's changes are applied.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/database/anime.h"
#include "model/database/effect.h"
#include "model/database/file_entries.h"
#include "model/database/sword_type.h"
#include "record/checked_container.h"
#include "record/load_warnings.h"

namespace mn::model {

template <class T>
using cTable = record::cCheckedVector<T>;

class cGameDatabase {
 public:
  cGameDatabase();

  cTable<cAnimeSet> m_listAnimeSet;
  cTable<cAnime> m_listAnime;
  cTable<cCharaExcBmp> m_listCharaExcBmp;
  cTable<cSwordType> m_listSwordType;
  cTable<cEffect> m_listEffect;
  cTable<cCharaEffect> m_listCharaEffect;
  cTable<cScrEffect> m_listScrEffect;
  cTable<cPicture> m_listPicture;
  cTable<cSound> m_listSound;
  cTable<cBgm> m_listBgm;

  // Every table with its built-in number of entries (what a project without any
  // table file gets), then normalised.
  void ApplyDefaults();
  // Entry 0 of the character- and screen-effect tables is "none": type 0.
  void Normalize();
  // What the editors do when they open: reserved tables get at least two rows (the
  // "none" row and one entry), the animation-set and sword-type tables at least one.
  void GrowForEditing();

  // The table of record type T.
  template <class T>
  cTable<T>& Table();
  template <class T>
  const cTable<T>& Table() const {
    return const_cast<cGameDatabase*>(this)->Table<T>();
  }

  // Calls f(table, file name, built-in entry count, entry 0 reserved) for each table in
  // load and save order.
  template <class F>
  void ForEachTable(F&& f);
  template <class F>
  void ForEachTable(F&& f) const;
};

// Table file names, in load order, and the two folders they live in.
inline constexpr const char* kDatabaseFolder = "data\\database\\";
inline constexpr const char* kDefaultDatabaseFolder = "default\\database\\";

// Loads every table: data\database\<file>, else default\database\<file>, else the
// built-in entries; in both fallback cases the table is written to data\database\ at
// once. Then normalises. Always succeeds; what was replaced goes into warnings.
bool LoadGameDatabase(cGameDatabase& db, record::cLoadWarnings& warnings);

// Normalises, then writes all ten files under folder (data\database\ by default):
// every file or, when one cannot be written, none (error names it).
bool SaveGameDatabase(cGameDatabase& db, std::string& error,
                      const std::string& folder = kDatabaseFolder);

// Normalises db, then writes the tables whose file bytes differ from before's (the
// database as the editing started) and those whose file is missing, all together or
// none. written receives their file names (without the folder), in table order. False
// with the message naming the file that could not be written; no file changed then.
bool SaveChangedTables(cGameDatabase& db, const cGameDatabase& before, std::vector<std::string>& written,
                       std::string& error, const std::string& folder = kDatabaseFolder);

// The character-exclusive bitmaps the editor loads (rows after the first with a path):
// each is loaded plain and as a copy mirrored in strips of m_nMirrorCellWidth dots.
struct cExcBmpLoad {
  int m_nIndex;
  std::string m_strPath;  // stored path
  bool m_bGiant;
  int m_nGiantScale;
  int m_nMirrorCellWidth;  // 32, or 32 x the giant scale
};
std::vector<cExcBmpLoad> ExcBmpLoadList(const cGameDatabase& db);

template <class T>
cTable<T>& cGameDatabase::Table() {
  if constexpr (std::is_same_v<T, cAnimeSet>) return m_listAnimeSet;
  else if constexpr (std::is_same_v<T, cAnime>) return m_listAnime;
  else if constexpr (std::is_same_v<T, cCharaExcBmp>) return m_listCharaExcBmp;
  else if constexpr (std::is_same_v<T, cSwordType>) return m_listSwordType;
  else if constexpr (std::is_same_v<T, cEffect>) return m_listEffect;
  else if constexpr (std::is_same_v<T, cCharaEffect>) return m_listCharaEffect;
  else if constexpr (std::is_same_v<T, cScrEffect>) return m_listScrEffect;
  else if constexpr (std::is_same_v<T, cPicture>) return m_listPicture;
  else if constexpr (std::is_same_v<T, cSound>) return m_listSound;
  else return m_listBgm;
}

template <class F>
void cGameDatabase::ForEachTable(F&& f) {
  f(m_listAnimeSet, "AnimeSet.dat", 1, false);
  f(m_listAnime, "Anime.dat", 2, true);
  f(m_listCharaExcBmp, "Bmp_CharaExc.dat", 2, true);
  f(m_listSwordType, "SwordType.dat", 1, false);
  f(m_listEffect, "Effect.dat", 2, true);
  f(m_listCharaEffect, "CharaEffect.dat", 2, true);
  f(m_listScrEffect, "ScrEffect.dat", 2, true);
  f(m_listPicture, "Picture.dat", 2, true);
  f(m_listSound, "Sound.dat", 2, true);
  f(m_listBgm, "Bgm.dat", 2, true);
}

template <class F>
void cGameDatabase::ForEachTable(F&& f) const {
  const_cast<cGameDatabase*>(this)->ForEachTable(
      [&f](auto& table, const char* file, int count, bool reserved) {
        f(std::as_const(table), file, count, reserved);
      });
}

}  // namespace mn::model
