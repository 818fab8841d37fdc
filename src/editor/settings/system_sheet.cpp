/*
 * Runs the system settings sheet over a copy of the project's system data, adds a font preview
 * under the font field's group and wires a play button for each sound effect and music entry. On
 * OK or Apply the copy is written first and handed to the project only when the write worked.
 * Music previews stop when the sheet closes, and the editor windows hear of a change only if some
 * write succeeded.
 */
#include "settings/system_sheet.h"

#include <QString>
#include <optional>

#include "app/editor_windows.h"
#include "app/project.h"
#include "flow/flow_field_rules.h"
#include "media/sound_preview.h"
#include "model/system/system_texts.h"
#include "model/system/system_forms.h"
#include "settings/font_preview.h"
#include "ui/form_placement.h"
#include "settings/settings_messages.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"
#include "ui/message_box.h"
#include "ui/property_sheet.h"

namespace mn::editor {

bool RunSystemSettings(QWidget* owner, app::cProject& project, cFormContext* given) {
  model::cSystemData work = project.m_system;
  std::optional<cFormContext> own;
  if (!given) own.emplace(project);
  // Without a given context a local one built from the project lives in own until the function
  // returns, so the reference stays valid while the sheet runs.
  cFormContext& context = given ? *given : *own;
  // The music choices list the music table; nothing else depends on other values
  // beyond what the tables' masks say.
  const flow::cFlowFieldRules rules(context.Names(), {}, context.CharaExcBmpRows());
  cFormSheet sheet(owner, QStringLiteral("システムの設定"), model::SystemPages(), rules, &context);

  cFormPageDialog& first = sheet.Page(0);
  // The preview starts as a child of the first page; AddToGroupOf then moves it into the font
  // field's group.
  auto* preview = new cFontPreview(&first);
  AddToGroupOf(first.Form(), model::kSystemFontKey, preview);
  // At init the preview shows the copy's font, and the hook redraws it after any control of the
  // page changes.
  first.SetOnInit([&first, &work, preview] {
    preview->ShowFace(work.m_nFont);
    first.AddChangeHook([&work, preview](cControl*) { preview->ShowFace(work.m_nFont); });
  });

  // "再生" beside each sound effect and each music choice plays what the page shows.
  for (int i = 0; i < model::kSystemSeCount; ++i)
    sheet.SetButton(model::SePlayButton(i), [&sheet, &project, &work, i] {
      PlaySoundPreview(&sheet.Sheet(), project.m_players, work.m_astrSePaths[static_cast<std::size_t>(i)]);
    });
  for (int i = 0; i < model::kMusicCount; ++i)
    sheet.SetButton(model::BgmPlayButton(i), [&sheet, &project, &work, i] {
      PlayBgmRowPreview(&sheet.Sheet(), project, work.m_anBgm[static_cast<std::size_t>(i)]);
    });

  bool committed = false;
  // A failed write shows the error over the sheet and leaves the project's system data as it was.
  const bool ok = sheet.Run(work, [&] {
    std::string error;
    if (!model::SaveSystemData(work, error)) {
      ShowErrorFor(&sheet.Sheet(), kSettingsWriteFailed, error.c_str());
      return false;
    }
    project.m_system = work;
    committed = true;
    return true;
  });
  StopBgmPreview(project.m_players);
  // committed outlives the sheet, so an Apply followed by Cancel still makes the windows refresh
  // once.
  if (committed) cEditorWindows::Instance().ProjectDataChanged();
  return ok;
}

}  // namespace mn::editor
