#pragma once
// The window "データベース": a property sheet with one page per table of the game
// database, in the tables' order, over a working copy of the database. OK and Apply
// write the tables that changed (all files or none) and hand the tables to the project,
// whose exclusive bitmaps are then loaded again; Cancel leaves the project and its files
// as they were. After an apply the windows that draw from the database are told.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/database_apply.h"
#include "model/database/database_field_rules.h"
#include "model/database/game_database.h"
#include "ui/form_context.h"

class QWidget;

namespace mn::editor {

class cPropertySheet;
class cTablePage;

class cDatabaseWindow {
 public:
  cDatabaseWindow(QWidget* owner, app::cProject& project);
  ~cDatabaseWindow();
  cDatabaseWindow(const cDatabaseWindow&) = delete;
  cDatabaseWindow& operator=(const cDatabaseWindow&) = delete;

  // Runs the window modally; true when it closed with OK.
  bool Run();
  // The window opens on table's page with row (a row of the table) under the caret.
  void ShowRecord(int table, int row);
  // What runs after every successful OK or Apply (the other windows redraw).
  void SetApplied(std::function<void()> applied) { m_fnApplied = std::move(applied); }
  // OK and Apply: writes and applies the working copy; a failed write shows its message
  // and keeps the window open with everything as entered.
  bool Commit();

  cPropertySheet& Sheet() { return *m_pSheet; }
  int PageCount() const { return static_cast<int>(m_apPages.size()); }
  cTablePage& Page(int index) { return *m_apPages[static_cast<std::size_t>(index)]; }
  model::cGameDatabase& Work() { return m_work; }
  cFormContext& Context() { return m_context; }

 private:
  template <class P, class... Args>
  P* AddPage(const char* title, Args&&... args);
  // "使用箇所" of each page, and the question before a "データ数" that cuts rows in use.
  void AttachReferences();

  app::cProject& m_project;
  model::cGameDatabase m_work;
  model::cDatabaseFieldRules m_rules;
  cFormContext m_context;
  std::unique_ptr<cPropertySheet> m_pSheet;
  std::vector<std::unique_ptr<cTablePage>> m_apPages;
  std::function<void()> m_fnApplied;
};

inline constexpr const char* kDatabaseTitle = "データベース";
// The page titles, in the tables' order.
inline constexpr const char* kDatabasePageTitles[] = {"基本アニメセット", "アニメ", "キャラ専用bmp", "ソードタイプ",
                                                      "エフェクト", "キャラエフェクト", "画面エフェクト", "ピクチャ",
                                                      "効果音", "BGM"};

}  // namespace mn::editor
