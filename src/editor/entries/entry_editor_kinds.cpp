// The entry editor's typed part: where the entry of each role is stored and committed,
// the character's flows and the item's effect commands, and who inherits from a
// palette entry.
#include "app/project.h"
#include "entries/entry_editor.h"
#include "palette/palette_windows.h"
#include "stage/entry_commit.h"
#include "stage/entry_inheritors.h"
#include "stage/stamping.h"

namespace mn::editor {
namespace {

using model::eEntryRole;

// Binds the generic entry editor to one entry type E and to where the edited entry lives: a common
// or stage palette list, a placed object's cell in the stage layer, or the project's default
// entry. MakeEntryEditor picks E from the subject's kind, turns away a subject that does not
// exist, and builds the editor with two fresh E objects as the working copy and the own copy. Load
// fills both copies from the stored entry, and CommitWork hands the working copy to the commit
// function of the subject's role. The flow and effect accessors expose the working copy's lists
// only for characters and items, and InheritorsText tells the user what an edit reaches.
template <class E>
class cTypedEntryEditor final : public cEntryEditor {
 public:
  cTypedEntryEditor(QWidget* parent, app::cProject& project, const cEntrySubject& subject, cEntryEditorHooks hooks)
      : cEntryEditor(parent, project, subject, std::move(hooks), std::make_unique<E>(), std::make_unique<E>()) {}

  // Whether the subject names an entry that exists.
  static bool Exists(const app::cProject& project, const cEntrySubject& subject) {
    switch (subject.m_eRole) {
      case eEntryRole::CommonPalette:
      case eEntryRole::StagePalette:
        // Palette indexes start at 1 and index 0 is refused, so a list whose Count() is 5 accepts
        // 1 to 4.
        return subject.m_nIndex >= 1 && subject.m_nIndex < List(project, subject.m_eRole).Count();
      case eEntryRole::Placed: {
        const stage::cStageLayer<E>& layer = stage::LayerOf<E>(project.m_stage);
        // The cell must lie inside the layer and also hold a set object; an empty cell has nothing
        // to edit.
        return layer.Contains(subject.m_nIndex) && layer.IsSet(subject.m_nIndex);
      }
      case eEntryRole::Default: return subject.m_pDefault != nullptr;
    }
    return false;
  }

 protected:
  void Load() override {
    // The working copy is filled first, then the own copy is taken from it, so both start equal.
    Typed(*m_pWork) = Stored();
    Typed(*m_pOwn) = Typed(*m_pWork);
  }

  bool CommitWork() override {
    const stage::cStageRecords records{m_project.m_stage, m_project.m_commonPalette, m_project.m_options,
                                       m_project.m_database};
    const E& work = Typed(*m_pWork);
    switch (m_subject.m_eRole) {
      case eEntryRole::CommonPalette:
      case eEntryRole::StagePalette:
        return stage::CommitPaletteEntry<E>(records, m_project.m_document, Palette(), Index(), work);
      case eEntryRole::Placed:
        // Only placed entries pass the undo hook to their commit.
        return stage::CommitPlacedEntry<E>(records, m_project.m_document, m_subject.m_nIndex, work, m_hooks.m_undo);
      case eEntryRole::Default:
        // The default entry is committed straight into the object the subject points to, read as
        // an E.
        return stage::CommitDefaultEntry<E>(*static_cast<E*>(m_subject.m_pDefault), work, records.EntryContext());
    }
    return false;
  }

  int ListSize() const override { return List(m_project, m_subject.m_eRole).Count(); }

  flow::cFlowList* WorkFlows() override {
    // if constexpr compiles the member access only for the character kind; every other kind gets
    // null, and WorkEffects does the same for items.
    if constexpr (E::kKind == model::kKindChara) return &Typed(*m_pWork).m_listFlows;
    return nullptr;
  }
  record::cCheckedVector<flow::cFlowCommand>* WorkEffects() override {
    if constexpr (E::kKind == model::kKindItem) return &Typed(*m_pWork).m_listCommands;
    return nullptr;
  }

  QString InheritorsText() const override {
    switch (m_subject.m_eRole) {
      case eEntryRole::CommonPalette: {
        const stage::cInheritors count = stage::CountInheritors<E>(m_project.m_stage, model::kPaletteCommon, Index());
        return QString::fromUtf8("この項目を継承: ステージパレット %1件、配置 %2件")
            .arg(count.m_nStageEntries)
            .arg(count.m_nPlaced);
      }
      case eEntryRole::StagePalette:
        return QString::fromUtf8("この項目を継承: 配置 %1件")
            .arg(stage::CountInheritors<E>(m_project.m_stage, model::kPaletteStage, Index()).m_nPlaced);
      case eEntryRole::Placed: {
        const stage::cStageLayer<E>& layer = stage::LayerOf<E>(m_project.m_stage);
        const long long cell = m_subject.m_nIndex;
        // The cell number is split into column and row: with a pitch of 256 and a shift of 8, cell
        // 515 gives 515 & 255 = 3 and 515 >> 8 = 2, shown as (3, 2).
        return QString::fromUtf8("配置データ (%1, %2)")
            .arg(cell & (layer.Pitch() - 1))
            .arg(cell >> layer.PitchShift());
      }
      case eEntryRole::Default: return QString::fromUtf8("プロジェクトのデフォルトデータ（継承しない）");
    }
    return {};
  }

 private:
  static E& Typed(model::cEntryBase& entry) { return static_cast<E&>(entry); }
  static const model::cEntryList<E>& List(const app::cProject& project, eEntryRole role) {
    // Every role other than CommonPalette maps to the stage palette, so ListSize for a placed or
    // default subject counts the stage palette.
    const int palette = role == eEntryRole::CommonPalette ? model::kPaletteCommon : model::kPaletteStage;
    return app::PaletteListsOf(project, palette).List<E>();
  }
  int Palette() const {
    return m_subject.m_eRole == eEntryRole::CommonPalette ? model::kPaletteCommon : model::kPaletteStage;
  }
  int Index() const { return static_cast<int>(m_subject.m_nIndex); }
  const E& Stored() const {
    switch (m_subject.m_eRole) {
      case eEntryRole::Placed: return stage::LayerOf<E>(m_project.m_stage).At(m_subject.m_nIndex);
      case eEntryRole::Default: return *static_cast<const E*>(m_subject.m_pDefault);
      // Reached by both palette roles; Exists has already checked the index against the list.
      default: return List(m_project, m_subject.m_eRole)[static_cast<std::size_t>(Index())];
    }
  }
};

}  // namespace

std::unique_ptr<cEntryEditor> MakeEntryEditor(QWidget* parent, app::cProject& project, const cEntrySubject& subject,
                                              cEntryEditorHooks hooks) {
  // WithEntryKind runs the lambda with E chosen from subject.m_nKind; a subject that fails Exists
  // yields null instead of an editor.
  return WithEntryKind(subject.m_nKind, [&]<class E>() -> std::unique_ptr<cEntryEditor> {
    if (!cTypedEntryEditor<E>::Exists(project, subject)) return nullptr;
    return std::make_unique<cTypedEntryEditor<E>>(parent, project, subject, std::move(hooks));
  });
}

}  // namespace mn::editor
