// The database window: every page, the animation pages caught mid-animation, and the
// dialogs its pages open.
#include <QTimer>

#include "app/editor_app.h"
#include "database/anime_pages.h"
#include "database/database_window.h"
#include "database/sword_page.h"
#include "database/sword_position_dialog.h"
#include "gallery/gallery.h"
#include "model/database/database_forms.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"
#include "ui/property_sheet.h"

namespace mn::editor {
namespace {

// Moves a preview page's list to row and its preview on by ticks.
template <class Page>
void Animate(Page& page, int row, int ticks) {
  page.List().Select(row, true);
  page.OnListSelectionChanged(page.List());
  for (int i = 0; i < ticks; ++i) page.PreviewBox().Tick();
}

}  // namespace

void GalleryDatabase(cGallery& gallery) {
  cStageWindow* stage = gallery.App().StageWindow();
  if (!stage) return;
  app::cProject& project = gallery.App().Project();
  gallery.Modal("database", [&] {
    cDatabaseWindow window(stage, project);
    auto& sets = static_cast<cAnimeSetPage&>(window.Page(0));
    auto& animes = static_cast<cAnimePage&>(window.Page(1));
    QTimer::singleShot(0, [&] {
      // The hero's walking pattern, and the sample project's walking animation, a few
      // frames in.
      sets.Patterns().List().Select(1, true);
      sets.OnListSelectionChanged(sets.Patterns().List());
      for (int i = 0; i < 14; ++i) sets.PreviewBox().Tick();
      Animate(animes, 0, 15);
    });
    window.Run();
  });
  gallery.Modal("database-frames", [&] {
    model::cDatabaseFieldRules rules(project.m_database);
    cFormContext context(project);
    cFrameEditorDialog dialog(stage, QStringLiteral("コマの編集 - 立ち移動"), rules, &context);
    record::cCheckedVector<model::cAnimeFrame> frames(1);
    if (!project.m_database.m_listAnimeSet.empty()) {
      // The hero's walking pattern, previewed with the standing pattern's sample, its
      // second frame selected and the preview a few frames on.
      const model::cAnimeSet& set = project.m_database.m_listAnimeSet[0];
      frames = set.m_listPatterns[model::kPatternStandMove].m_listFrames;
      dialog.SetSample(set.m_listPatterns[model::kPatternStand], &set, model::kPatternStandMove);
      QTimer::singleShot(0, [&dialog] {
        dialog.Frames().List().Select(1, true);
        dialog.OnListSelectionChanged(dialog.Frames().List());
        for (int i = 0; i < 9; ++i) dialog.RunningBox().Tick();
      });
    }
    dialog.Edit(frames);
  });
  gallery.Modal("database-sword-position", [&] {
    model::cSwordType type;
    if (!project.m_database.m_listSwordType.empty()) type = project.m_database.m_listSwordType[0];
    model::cSwordPos pos;
    if (!type.m_listPositions.empty()) pos = type.m_listPositions[0];
    cFormContext context(project);
    cSwordPositionDialog dialog(stage, context, type);
    dialog.Edit(pos);
  });
}

}  // namespace mn::editor
