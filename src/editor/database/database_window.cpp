#include "database/database_window.h"

#include "database/anime_pages.h"
#include "database/effect_pages.h"
#include "database/file_pages.h"
#include "database/sword_page.h"
#include "media/sound_preview.h"
#include "model/database/database_forms.h"
#include "text/cp932.h"
#include "ui/message_box.h"
#include "ui/property_sheet.h"

namespace mn::editor {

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
  m_pSheet->SetCommit([this] { return Commit(); });
}

cDatabaseWindow::~cDatabaseWindow() {
  // The sheet lets go of its pages before they go.
  m_pSheet.reset();
}

bool cDatabaseWindow::Run() {
  const bool ok = m_pSheet->Run() == 1;
  // A tune "再生" started does not outlive the window.
  StopBgmPreview(m_project.m_players);
  return ok;
}

bool cDatabaseWindow::Commit() {
  for (const auto& page : m_apPages)
    if (!page->Form().CheckOnOk(m_pSheet.get())) return false;
  app::cDatabaseApplied applied;
  std::string error;
  if (!app::ApplyDatabase(m_project, m_work, applied, error)) {
    ShowErrorFor(m_pSheet.get(), "%s", error.c_str());
    return false;
  }
  if (!applied.m_strBitmapError.empty()) {
    ShowErrorFor(m_pSheet.get(), "%s", applied.m_strBitmapError.c_str());
    ShowErrorFor(m_pSheet.get(), "%s", app::kExcBitmapsFailed);
  }
  m_context.RefreshNames();
  for (const auto& page : m_apPages) page->RefreshAll();
  if (m_fnApplied) m_fnApplied();
  return true;
}

}  // namespace mn::editor
