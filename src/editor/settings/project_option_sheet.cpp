#include "settings/project_option_sheet.h"

#include <QString>
#include <optional>

#include "app/editor_windows.h"
#include "app/project.h"
#include "base/error_log.h"
#include "entries/entry_editor.h"
#include "model/options/project_option_forms.h"
#include "model/palette/palette_inheritance.h"
#include "settings/settings_messages.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"
#include "ui/message_box.h"
#include "ui/property_sheet.h"

namespace mn::editor {
namespace {

// The entry editor on a default entry of the options being edited: no parent is
// offered, and an edit counts as a change of the page.
void EditDefault(cFormSheet& sheet, app::cProject& project, model::cEntryBase& entry, int kind) {
  cEntrySubject subject;
  subject.m_eRole = model::eEntryRole::Default;
  subject.m_nKind = kind;
  subject.m_pDefault = &entry;
  if (!RunEntryEditor(&sheet.Sheet(), project, subject)) return;
  sheet.Sheet().PageChanged(&sheet.Page(0));
}

}  // namespace

bool RunProjectOptions(QWidget* owner, app::cProject& project, cFormContext* given) {
  model::cProjectOption work = project.m_options;
  const std::span<const record::cFormPage> pages = model::ProjectOptionPages();
  // Every flag needs its box, and every box its flag; a damaged file or a bad table
  // leaves the options as they are and the editor running.
  if (!model::DefInheritChecksMatch(pages[1].m_fields, work)) {
    ShowErrorFor(owner, "%s", model::kDefInheritCountMismatch);
    base::LogError(model::kDefInheritCountMismatchLog);
    return false;
  }
  std::optional<cFormContext> own;
  if (!given) own.emplace(project);
  cFormContext& context = given ? *given : *own;
  cFormSheet sheet(owner, QStringLiteral("プロジェクトオプション"), pages, record::PlainRules(), &context);
  cFieldForm& general = sheet.Page(0).Form();
  general.SetButton(model::kDefBlockButton,
                    [&] { EditDefault(sheet, project, work.m_entryDefBlock, model::kKindBlock); });
  general.SetButton(model::kDefCharaButton,
                    [&] { EditDefault(sheet, project, work.m_entryDefChara, model::kKindChara); });
  general.SetButton(model::kDefItemButton, [&] { EditDefault(sheet, project, work.m_entryDefItem, model::kKindItem); });
  bool committed = false;
  const bool ok = sheet.Run(work, [&] {
    std::string error;
    if (!model::SaveProjectOptions(
            work, model::MakeEntryContext(project.m_database, project.m_commonPalette, nullptr), error)) {
      ShowErrorFor(&sheet.Sheet(), kSettingsWriteFailed, error.c_str());
      return false;
    }
    project.m_options = work;
    committed = true;
    return true;
  });
  if (committed) cEditorWindows::Instance().ProjectDataChanged();
  return ok;
}

}  // namespace mn::editor
