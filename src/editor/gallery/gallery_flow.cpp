// The flow editors in the picture book: the flow page of a character and the
// dialog "フローデータ", the condition-kind chooser and each kind's editor, the
// key-condition editor, the two command choosers and every command type's
// editor (named by set and type number).
#include <cstdio>

#include "app/editor_app.h"
#include "flow/command_catalogue.h"
#include "flow/command_dialog.h"
#include "flow/command_types.h"
#include "flow/condition_dialogs.h"
#include "flow/flow_edit_context.h"
#include "flow/flow_editor_page.h"
#include "gallery/gallery.h"
#include "model/entries/ed_chara.h"
#include "stage/stage_window.h"

namespace mn::editor {
namespace {

std::string Numbered(const char* prefix, int n) {
  char name[64];
  std::snprintf(name, sizeof name, "%s-%02d", prefix, n);
  return name;
}

// The first character of the common palette that has flows, or an empty one.
model::cEdChara SampleCharacter(const app::cProject& project) {
  const auto& charas = project.m_commonPalette.m_listCharas;
  for (std::size_t i = 1; i < charas.size(); ++i)
    if (!charas[i].m_listFlows.empty()) return charas[i];
  return model::cEdChara();
}

void FlowPages(cGallery& gallery, QWidget* owner) {
  app::cProject& project = gallery.App().Project();
  model::cEdChara chara = SampleCharacter(project);
  cFlowEditContext context(project, flow::CharaFlowScope(true));
  {
    cFlowEditorPage page(nullptr, context, false);
    page.SetNavigation(1, {});
    page.SetFlows(&chara.m_listFlows);
    page.Create(0, true);
    gallery.Window("flow-page", page);
    page.End(0);
  }
  gallery.Modal("flow-data", [&] { EditFlowsDialog(owner, context, chara.m_listFlows, -1); });
  // Opened from "フローの変更" with "変更" of ID "B": the ID is locked.
  flow::cFlowList handed;
  cFlowEditContext item(project, flow::HandedFlowScope(flow::ItemEffectScope(true)));
  gallery.Modal("flow-data-locked-id", [&] { EditFlowsDialog(owner, item, handed, 2); });
}

void ConditionEditors(cGallery& gallery, QWidget* owner) {
  cFlowEditContext context(gallery.App().Project(), flow::CharaFlowScope(true));
  gallery.Modal("condition-chooser", [&] { ChooseConditionKind(owner, context.Scope()); });
  for (int kind = 1; kind <= flow::kConditionKindCount; ++kind) {
    gallery.Modal(Numbered("condition", kind), [&] {
      flow::cCondition condition = flow::cCondition::New(kind);
      EditCondition(owner, context, condition);
    });
  }
  gallery.Modal("key-condition", [&] {
    flow::cKeyCondition key;
    EditKeyCondition(owner, context, key);
  });
}

void CommandEditors(cGallery& gallery, QWidget* owner) {
  cFlowEditContext flows(gallery.App().Project(), flow::CharaFlowScope(true));
  cFlowEditContext effects(gallery.App().Project(), flow::ItemEffectScope(true));
  gallery.Modal("command-chooser-flow", [&] { ChooseCommandType(owner, flow::kFlowSet); });
  gallery.Modal("command-chooser-item", [&] { ChooseCommandType(owner, flow::kItemSet); });
  for (int type = 1; type <= flow::CommandCount(flow::kFlowSet); ++type) {
    gallery.Modal(Numbered("command-flow", type), [&] {
      flow::cFlowCommand command = flow::NewCommand(flow::kFlowSet, type);
      EditCommand(owner, flows, command);
    });
  }
  // The item-effect set's own command; its other types open the flow set's
  // editors.
  gallery.Modal(Numbered("command-item", flow::kItemFlowChange), [&] {
    flow::cFlowCommand command = flow::NewCommand(flow::kItemSet, flow::kItemFlowChange);
    EditCommand(owner, effects, command);
  });
}

}  // namespace

void GalleryFlow(cGallery& gallery) {
  QWidget* owner = gallery.App().StageWindow();
  FlowPages(gallery, owner);
  ConditionEditors(gallery, owner);
  CommandEditors(gallery, owner);
}

}  // namespace mn::editor
