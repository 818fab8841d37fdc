#pragma once
// Applying the database window's tables to the project: the changed table files are
// written together (all or none), then the project takes the tables and reloads the
// character-exclusive bitmaps that the views draw from.
#include <string>
#include <vector>

#include "app/project.h"

namespace mn::app {

struct cDatabaseApplied {
  std::vector<std::string> m_astrWritten;  // table file names written, in table order
  std::string m_strBitmapError;            // "%s の読み込みに失敗！" of the first bitmap that failed
};

// edited: the window's working copy (normalised here). On a failed write the project,
// its files and its bitmaps stay as they were and error is the message to show
// ("データベースの保存に失敗しました！" over the writer's text naming the file). On success the
// project's database is edited and its exclusive bitmaps are loaded again; a bitmap
// that does not load leaves its row without a picture (m_strBitmapError) while the
// tables stay as edited.
bool ApplyDatabase(cProject& project, model::cGameDatabase& edited, cDatabaseApplied& applied, std::string& error);

// The first and last lines of the message of a failed write (UTF-8), around the
// writer's own text.
inline constexpr const char* kDatabaseWriteFailed = "データベースの保存に失敗しました！";
inline constexpr const char* kDatabaseFilesKept = "データベースのファイルは変更されていません。";
// Shown after the bitmap's own message when a reload failed.
inline constexpr const char* kExcBitmapsFailed = "キャラの専用bmpの生成に失敗しました！";

}  // namespace mn::app
