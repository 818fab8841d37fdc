#include "settings/stage_settings_sheet.h"

#include <QString>
#include <optional>

#include "app/editor_windows.h"
#include "app/project.h"
#include "base/error_log.h"
#include "media/sound_preview.h"
#include "record/record_file.h"
#include "settings/background_list.h"
#include "settings/size_change_run.h"
#include "stage/stage_context.h"
#include "stage/stage_settings_pages.h"
#include "stage/stage_settings_rules.h"
#include "stage/stage_settings_work.h"
#include "stage/stage_view_area.h"
#include "stage/stage_window.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"
#include "ui/message_box.h"
#include "ui/property_sheet.h"
#include "ui/window_manager.h"

namespace mn::editor {
namespace {

// The stage window shows the stage as it is now (its size, its cells, its palettes).
void ShowStageAgain(cStageWindow& window) {
  window.ViewArea()->UpdateRanges();
  window.Session().PalettesEdited();
  window.Session().ViewChanged();
}

// OK or Apply: the pages into the stage, the directions kept, then the size change.
void Apply(cStageWindow& window, stage::cStageSettingsWork& work) {
  app::cProject& project = window.Project();
  stage::StoreStageSettings(work, project.m_stage, project.m_document);
  app::cEditConfig& config = project.m_editConfig;
  config.m_nWidthDirection = work.m_nWidthDirection;
  config.m_nHeightDirection = work.m_nHeightDirection;
  std::string error;
  if (!record::SaveRecord(config, app::kEditConfigPath, &error)) base::LogError(error);
  const stage::cSizeChangeResult result = RunSizeChange(&window, project, work.m_nNewWidth, work.m_nNewHeight,
                                                        work.m_nWidthDirection, work.m_nHeightDirection);
  if (!result.m_strMessage.empty()) ShowErrorFor(&window, "%s", result.m_strMessage.c_str());
  ShowStageAgain(window);
}

}  // namespace

bool RunStageSettings(cStageWindow& window, cFormContext* given) {
  app::cProject& project = window.Project();
  stage::cStageSettingsWork work = stage::StageSettingsOf(
      project.m_stage, project.m_editConfig.m_nWidthDirection, project.m_editConfig.m_nHeightDirection);
  std::optional<cFormContext> own;
  if (!given) own.emplace(project);
  cFormContext& context = given ? *given : *own;
  stage::cStageSettingsRules rules(context.Names(), stage::SettingsEstimator(project.m_stage, project.m_undo));
  cFormSheet sheet(&window, QStringLiteral("ステージの設定"), stage::StageSettingsPages(), rules, &context);

  cFormPageDialog& basic = sheet.Page(0);
  cBackgroundList backgrounds(basic, work.m_listBackgrounds, context);
  basic.SetOnInit([&backgrounds] { backgrounds.Attach(); });
  // "再生" plays the music chosen on the page.
  sheet.SetButton(stage::kPlayStageBgm,
                  [&sheet, &project, &work] { PlayBgmRowPreview(&sheet.Sheet(), project, work.m_nBgm); });

  const bool ok = sheet.Run(work, [&] {
    Apply(window, work);
    // The pages show the stage as it is now: the applied size, limits lowered into it.
    work = stage::StageSettingsOf(project.m_stage, work.m_nWidthDirection, work.m_nHeightDirection);
    rules.Invalidate();
    for (int i = 0; i < sheet.PageCount(); ++i) sheet.Page(i).Form().Reload();
    backgrounds.Editor().Rebuild();
    return true;
  });

  StopBgmPreview(project.m_players);
  // Closing, whichever way: the stage is validated, the history takes the stage's levels
  // again (keeping its steps), and the stage window comes back in front.
  const std::string notice =
      stage::FinishStageSettings(project.m_stage, project.m_undo,
                                 stage::StageContextOf(project.m_database, project.m_commonPalette, project.m_options));
  if (!notice.empty()) ShowFrameworkError("%s", notice.c_str());
  ShowStageAgain(window);
  cEditorWindows::Instance().BringToFront(kEditorStage);
  cWindowManager::Instance().EnableAll(true);
  return ok;
}

}  // namespace mn::editor
