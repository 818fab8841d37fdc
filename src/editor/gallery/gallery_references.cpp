// The reference windows of the picture book: "使用箇所" of the sample's footstep sound,
// "参照の確認" before its table would shrink below it, and "リンク切れ" with two broken
// links the book makes for the picture (in memory, put back afterwards).
#include "app/editor_app.h"
#include "gallery/gallery.h"
#include "refs/change_warning.h"
#include "stage/stage_command_ids.h"
#include "stage/stage_window.h"
#include "ui/references.h"

namespace mn::editor {
namespace {

// The sample project's sound used by many flows.
constexpr int kUsedSound = 3;

}  // namespace

void GalleryReferences(cGallery& gallery) {
  cStageWindow* stage = gallery.App().StageWindow();
  if (!stage) return;
  gallery.Modal("references-uses", [stage] { ShowUses(stage, refs::cQuery::Number(refs::kTargetSound, kUsedSound)); });
  gallery.Modal("references-change", [stage] {
    ConfirmChange(stage, refs::CountAction(refs::kTargetSound, kUsedSound - 1),
                  refs::cQuery::From(refs::kTargetSound, kUsedSound));
  });
  app::cProject& project = stage->Project();
  worldmap::cWorldMap map = project.m_worldMap;
  model::cGameDatabase database = project.m_database;
  if (!project.m_worldMap.m_aEvents.empty() && !project.m_worldMap.m_aEvents[0].m_aPages.empty())
    project.m_worldMap.m_aEvents[0].m_aPages[0].m_strStageFile = ".\\data\\stg4\\Stage9.stg4_513";
  if (project.m_database.m_listBgm.size() > 1) project.m_database.m_listBgm[1].m_strPath = "bgm\\Lost.mid";
  gallery.Modal("references-broken-links", [stage] { stage->SendCommand(kCmdBrokenLinks); });
  project.m_worldMap = std::move(map);
  project.m_database = std::move(database);
}

}  // namespace mn::editor
