/*
 * Edits the fields every entry shares in a form dialog for its kind and role, adding a note and
 * the flow button. The dialog works on a typed copy of the entry, and the entry takes the copy
 * only when the dialog ends with OK.
 */
#include "entries/entry_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "flow/entry_flow_button.h"
#include "model/entries/entry_field_rules.h"
#include "model/entries/entry_forms.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"

namespace mn::editor {
namespace {

// Indexed by the kind as EditEntryDialog normalizes it.
constexpr const char* kKindCaptions[] = {"ブロック", "キャラ", "アイテム"};

const char* RoleText(model::eEntryRole role) {
  switch (role) {
    case model::eEntryRole::Placed: return "配置データ";
    case model::eEntryRole::StagePalette: return "ステージパレット";
    case model::eEntryRole::CommonPalette: return "コモンパレット";
    case model::eEntryRole::Default: return "デフォルト";
  }
  // Reached only for a role value outside the listed ones.
  return "";
}

template <class E>
bool EditTyped(cFormDialog& dialog, model::cEntryBase& entry) {
  // A copy of the entry: on cancel the caller's entry is left unchanged.
  E work = static_cast<E&>(entry);
  if (!dialog.Run(work)) return false;
  static_cast<E&>(entry) = std::move(work);
  return true;
}

}  // namespace

bool EditEntryDialog(QWidget* parent, app::cProject& project, model::cEntryBase& entry, int kind,
                     model::eEntryRole role) {
  // Any kind other than character or item is treated as a block.
  const int k = kind == model::kKindChara || kind == model::kKindItem ? kind : model::kKindBlock;
  // Subject 0 of a block's or an item's lists is the hero.
  cFormContext context(project, k != model::kKindChara);
  const model::cEntryFieldRules rules(k, role, context.Names(), context.CharaExcBmpRows());
  const QString title = QString::fromUtf8("パラメーターの編集 - %1（%2）")
                            .arg(QString::fromUtf8(kKindCaptions[k]), QString::fromUtf8(RoleText(role)));
  cFormDialog dialog(parent, title, model::EntryCommonForm(k), rules, &context);
  // Index 1 puts the note right after the form.
  dialog.Layout()->insertWidget(1, new QLabel(QStringLiteral("その他のパラメーターはエントリーエディターで編集します。"), &dialog));
  AddEntryFlowButton(dialog, project, k, role);
  // The static_cast in EditTyped takes entry to really be the type that kind names.
  if (k == model::kKindChara) return EditTyped<model::cEdChara>(dialog, entry);
  if (k == model::kKindItem) return EditTyped<model::cEdItem>(dialog, entry);
  return EditTyped<model::cEdBlock>(dialog, entry);
}

}  // namespace mn::editor
