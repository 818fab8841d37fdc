/*
 * Builds the database window over a working copy of the project's database and adds one page per
 * table in the order of kDatabasePageTitles. The property sheet shows the pages, while m_apPages
 * owns them, which is why the destructor drops the sheet first. The sheet calls Commit for OK and
 * Apply. Commit checks every page's form, applies the copy to the project, refreshes the names and
 * the pages, then runs the applied callback. Run shows the sheet modally and stops any music
 * preview on its way out.
 */
#include "database/database_window.h"

#include <QTimer>

#include "database/anime_pages.h"
#include "database/effect_pages.h"
#include "database/file_pages.h"
#include "database/sword_page.h"
#include "media/sound_preview.h"
#include "model/database/database_forms.h"
#include "refs/change_warning.h"
#include "text/cp932.h"
#include "ui/message_box.h"
#include "ui/property_sheet.h"
#include "ui/references.h"

namespace mn::editor {

// Builds the page from args, hands it to the sheet under title and keeps it in m_apPages. The
// order of the calls fixes each page's index.
template <class P, class... Args>
P* cDatabaseWindow::AddPage(const char* title, Args&&... args) {
  auto page = std::make_unique<P>(std::forward<Args>(args)...);
  P* raw = page.get();
  m_pSheet->AddPage(raw, QString::fromUtf8(title));
  m_apPages.push_back(std::move(page));
  return raw;
}

cDatabaseWindow::cDatabaseWindow(QWidget* owner, app::cProject& project)
    : m_project(project), m_work(project.m_database), m_rules(m_work), m_context(project),
      m_pSheet(std::make_unique<cPropertySheet>(owner, false, QString::fromUtf8(kDatabaseTitle))) {
  // The editors show a reserved table from row 1 and every table with a row to edit.
  m_work.GrowForEditing();
  // AttachReferences and ShowRecord pair the nth table that ForEachTable visits with the nth page,
  // so the calls below keep the tables' order. Each call also takes the next title.
  const char* const* title = kDatabasePageTitles;
  model::cGameDatabase& db = m_work;
  AddPage<cAnimeSetPage>(*title++, db.m_listAnimeSet, m_rules, m_context);
  AddPage<cAnimePage>(*title++, db.m_listAnime, m_rules, m_context);
  AddPage<cRecordPage<model::cCharaExcBmp>>(*title++, db.m_listCharaExcBmp, model::CharaExcBmpForm(), m_rules,
                                            &m_context, true, model::kMaxTableRows);
  AddPage<cSwordTypePage>(*title++, db.m_listSwordType, m_rules, m_context);
  AddPage<cEffectPage>(*title++, db.m_listEffect, m_rules, m_context);
  AddPage<cTypedEffectPage<model::cCharaEffect>>(*title++, db.m_listCharaEffect, m_rules, m_context);
  AddPage<cTypedEffectPage<model::cScrEffect>>(*title++, db.m_listScrEffect, m_rules, m_context);
  AddPage<cPicturePage>(*title++, db.m_listPicture, m_rules, m_context);
  AddPage<cSoundPage<model::cSound>>(*title++, db.m_listSound, model::SoundForm(), m_rules, m_context);
  AddPage<cSoundPage<model::cBgm>>(*title++, db.m_listBgm, model::BgmForm(), m_rules, m_context);
  // A false return from Commit means the OK or Apply did not go through.
  m_pSheet->SetCommit([this] { return Commit(); });
  AttachReferences();
}

void cDatabaseWindow::AttachReferences() {
  int table = 0;
  m_work.ForEachTable([&](auto& rows, const char*, int, bool reserved) {
    // One counter serves three purposes: it gives the refs::eTarget value, the index of the page,
    // and the number of the table, so the third table is target 2 and page 2.
    const auto target = static_cast<refs::eTarget>(table);
    cTablePage& page = *m_apPages[static_cast<std::size_t>(table++)];
    // A reserved table's list starts at row 1, so offset turns a count of listed rows into a count
    // of table rows.
    const int offset = reserved ? 1 : 0;
    cListButtonHooks& hooks = page.ButtonHooks();
    // Rows from the new count on go; the references to them are re-pointed when their
    // files are next normalised.
    hooks.m_fnBeforeCount = [this, &rows, target, offset](int count) {
      // For example, a reserved table of 10 rows set to 5 compares 10 with 6, because row 0 is not
      // in the list. An empty cut means no row goes, so the count is accepted without a question.
      const refs::cIndexSpan cut = refs::CutBySize(static_cast<int>(rows.size()), count + offset);
      if (cut.Empty()) return true;
      // A refusal here returns false, and RunListButton then leaves the list as it is.
      return ConfirmChange(m_pSheet.get(), refs::CountAction(target, count),
                           refs::cQuery{target, cut.m_nFirst, cut.m_nLast, {}, {}});
    };
    hooks.m_fnUses = [this, &page, target] {
      const int row = page.List().CurrentRecordIndex();
      // With no record under the caret, the row is -1 and nothing is shown.
      if (row >= 0) ShowUses(m_pSheet.get(), refs::cQuery::Number(target, row));
    };
  });
}

void cDatabaseWindow::ShowRecord(int table, int row) {
  // An out-of-range table, including the default -1, leaves the sheet on the page it opens on.
  if (table < 0 || table >= PageCount()) return;
  m_pSheet->SetCurSel(table);
  // A reserved table's list starts at row 1.
  int offset = 0;
  int each = 0;
  // Walks the tables up to the one numbered table, only to learn whether it is reserved.
  m_work.ForEachTable([&](const auto&, const char*, int, bool reserved) {
    if (each++ == table) offset = reserved ? 1 : 0;
  });
  // The pages attach their lists when the window opens.
  QTimer::singleShot(0, m_pSheet.get(), [this, table, row, offset] {
    cTablePage& page = Page(table);
    // For example, row 3 of a reserved table is list position 2. Row 0 of a reserved table
    // (position -1), or a row past the shown records, selects nothing.
    if (row - offset < 0 || row - offset >= page.List().Logic().ShownRecords()) return;
    page.List().Select(row - offset, true);
    // Tells the page of the new selection so it loads that record's detail.
    page.OnListSelectionChanged(page.List());
  });
}

cDatabaseWindow::~cDatabaseWindow() {
  // The sheet lets go of its pages before they go.
  m_pSheet.reset();
}

bool cDatabaseWindow::Run() {
  // The sheet's Run returns 1 when the window closed with OK.
  const bool ok = m_pSheet->Run() == 1;
  // A tune "再生" started does not outlive the window.
  StopBgmPreview(m_project.m_players);
  return ok;
}

bool cDatabaseWindow::Commit() {
  // The first form that fails its check stops the commit before anything is written.
  for (const auto& page : m_apPages)
    if (!page->Form().CheckOnOk(m_pSheet.get())) return false;
  app::cDatabaseApplied applied;
  std::string error;
  // A failed apply shows its message and returns false, leaving the working copy as entered.
  if (!app::ApplyDatabase(m_project, m_work, applied, error)) {
    ShowErrorFor(m_pSheet.get(), "%s", error.c_str());
    return false;
  }
  // A bitmap error does not fail the commit: the tables are already applied, so both messages are
  // shown and the refresh goes on.
  if (!applied.m_strBitmapError.empty()) {
    ShowErrorFor(m_pSheet.get(), "%s", applied.m_strBitmapError.c_str());
    ShowErrorFor(m_pSheet.get(), "%s", app::kExcBitmapsFailed);
  }
  // The context is refreshed before the pages redraw, so they read the applied names.
  m_context.RefreshNames();
  for (const auto& page : m_apPages) page->RefreshAll();
  if (m_fnApplied) m_fnApplied();
  return true;
}

}  // namespace mn::editor
