#include "model/database/game_database.h"

#include <utility>

#include "record/project_file.h"
#include "record/record_file.h"

namespace mn::model {

cGameDatabase::cGameDatabase() { ApplyDefaults(); }

void cGameDatabase::ApplyDefaults() {
  ForEachTable([](auto& table, const char*, int count, bool) {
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

bool SaveGameDatabase(cGameDatabase& db, std::string& error, const std::string& folder) {
  db.Normalize();
  bool ok = true;
  db.ForEachTable([&](const auto& table, const char* file, int, bool) {
    if (ok) ok = record::SaveTable(table, folder + file, &error);
  });
  return ok;
}

std::vector<cExcBmpLoad> ExcBmpLoadList(const cGameDatabase& db) {
  std::vector<cExcBmpLoad> list;
  for (std::size_t i = 1; i < db.m_listCharaExcBmp.size(); ++i) {
    const cCharaExcBmp& entry = db.m_listCharaExcBmp[i];
    if (entry.m_strPath.empty()) continue;
    list.push_back({static_cast<int>(i), entry.m_strPath, entry.m_nGiant != 0, entry.m_nGiantScale,
                    entry.MirrorCellWidth()});
  }
  return list;
}

}  // namespace mn::model
