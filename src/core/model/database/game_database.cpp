/*
 * Builds, normalises, loads and saves the ten database tables. Every pass goes through
 * ForEachTable, so each one handles the tables in the same order, and a generic lambda sees each
 * table's file name, built-in count and reserved flag. Normalize puts type 0 into entry 0 of both
 * effect tables after each step that can create or replace that entry.
 */
#include "model/database/game_database.h"

#include <utility>

#include <filesystem>

#include "record/file_batch.h"
#include "record/project_file.h"
#include "record/record_file.h"
#include "text/stored_path.h"

namespace mn::model {

cGameDatabase::cGameDatabase() { ApplyDefaults(); }

void cGameDatabase::ApplyDefaults() {
  ForEachTable([](auto& table, const char*, int count, bool) {
    // The table is filled with count default records, whose effect type is 1; Normalize then makes
    // entry 0 the none type.
    table.assign(static_cast<std::size_t>(count), typename std::decay_t<decltype(table)>::value_type());
  });
  Normalize();
}

void cGameDatabase::Normalize() {
  if (!m_listCharaEffect.empty()) m_listCharaEffect[0].m_nType = 0;
  if (!m_listScrEffect.empty()) m_listScrEffect[0].m_nType = 0;
}

void cGameDatabase::GrowForEditing() {
  ForEachTable([](auto& table, const char*, int, bool reserved) {
    const std::size_t least = reserved ? 2 : 1;
    // Tables only grow: a table with more rows keeps them. New rows are default records, so row 0
    // of a grown effect table needs Normalize again.
    if (table.size() < least) table.resize(least);
  });
  Normalize();
}

bool LoadGameDatabase(cGameDatabase& db, record::cLoadWarnings& warnings) {
  db.ForEachTable([&warnings](auto& table, const char* file, int count, bool) {
    using Table = std::decay_t<decltype(table)>;
    record::LoadProjectFile(
        std::string(kDatabaseFolder) + file, std::string(kDefaultDatabaseFolder) + file,
        [&table](const std::string& path, std::string& error) {
          return record::LoadTable(table, path, &error);
        },
        [&table, count] { table.assign(static_cast<std::size_t>(count), typename Table::value_type()); },
        [&table](const std::string& path, std::string& error) {
          // Entry 0 of the effect tables is normalised before it reaches the file.
          Table normalised(table);
          // Only the effect tables have m_nType, so the check must be compile-time for the other
          // record types to compile. The copy leaves the in-memory table to db.Normalize below.
          if constexpr (std::is_same_v<Table, cTable<cCharaEffect>> ||
                        std::is_same_v<Table, cTable<cScrEffect>>) {
            if (!normalised.empty()) normalised[0].m_nType = 0;
          }
          return record::SaveTable(normalised, path, &error);
        },
        warnings);
  });
  db.Normalize();
  return true;
}

namespace {

// The files of db's tables that pass wanted(table, file, bytes), written together.
template <class F>
bool SaveTables(cGameDatabase& db, const std::string& folder, std::vector<std::string>* written, std::string& error,
                F&& wanted) {
  db.Normalize();
  std::vector<record::cBatchFile> files;
  std::vector<std::string> names;
  bool ok = true;
  db.ForEachTable([&](const auto& table, const char* file, int, bool) {
    std::string bytes;
    std::string message;
    // ForEachTable cannot stop early, so after the first failure the remaining tables are skipped
    // here, and error keeps the first file's message.
    if (!ok) return;
    if (!record::TableFileBytes(table, bytes, &message)) {
      error = folder + file + ": " + message;
      ok = false;
    } else if (wanted(table, file, bytes)) {
      files.push_back({text::NativePath(folder + file), std::move(bytes)});
      names.emplace_back(file);
    }
  });
  // written is set only on success; on failure it keeps its previous contents.
  if (!ok || !record::WriteFilesTogether(files, error)) return false;
  if (written) *written = std::move(names);
  return true;
}

}  // namespace

bool SaveGameDatabase(cGameDatabase& db, std::string& error, const std::string& folder) {
  return SaveTables(db, folder, nullptr, error, [](const auto&, const char*, const std::string&) { return true; });
}

bool SaveChangedTables(cGameDatabase& db, const cGameDatabase& before, std::vector<std::string>& written,
                       std::string& error, const std::string& folder) {
  return SaveTables(db, folder, &written, error, [&](const auto& table, const char* file, const std::string& bytes) {
    using Table = std::decay_t<decltype(table)>;
    std::string old;
    std::error_code ec;
    // exists also returns false when it cannot check (ec set), so such a file is written as if it
    // were missing. A before table that cannot be serialised also counts as changed.
    if (!std::filesystem::exists(text::NativePath(folder + file), ec)) return true;
    return !record::TableFileBytes(before.Table<typename Table::value_type>(), old, nullptr) || old != bytes;
  });
}

std::vector<cExcBmpLoad> ExcBmpLoadList(const cGameDatabase& db) {
  std::vector<cExcBmpLoad> list;
  // The loop starts at 1 to skip the reserved row 0, and m_nIndex is the row number. A giant of
  // scale 3 gets a mirror width of 96.
  for (std::size_t i = 1; i < db.m_listCharaExcBmp.size(); ++i) {
    const cCharaExcBmp& entry = db.m_listCharaExcBmp[i];
    if (entry.m_strPath.empty()) continue;
    list.push_back({static_cast<int>(i), entry.m_strPath, entry.m_nGiant != 0, entry.m_nGiantScale,
                    entry.MirrorCellWidth()});
  }
  return list;
}

}  // namespace mn::model
