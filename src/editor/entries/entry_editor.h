#pragma once
// The entry editors "ブロックデータ", "キャラデータ" and "アイテムデータ": property
// sheets of the entry's form pages over a working copy, for every role an entry has (a
// common or stage palette entry, an object placed on the stage, the project's default
// entry). A "継承→" box set takes the parent's values at once; the line beside every box
// says whether the group is inherited or what the parent has, and the header how many
// entries and placed objects follow a palette entry. OK, Apply and the steps "←" / "→"
// commit through the one core commit (stage/entry_commit.h); Cancel drops what was not
// committed. The editor keeps the page a user had open (EditConfig).
#include <QString>
#include <functional>
#include <memory>

#include "flow/edited_list.h"
#include "flow/flow.h"
#include "model/entries/entry_field_rules.h"
#include "stage/edit_state.h"
#include "ui/form_context.h"
#include "ui/form_dialog.h"
#include "ui/list_editor.h"

class QLabel;
class QWidget;

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cEntryHeader;
class cFlowEditContext;
class cFlowEditorPage;

// Who an entry editor edits.
struct cEntrySubject {
  model::eEntryRole m_eRole = model::eEntryRole::CommonPalette;
  int m_nKind = model::kKindBlock;
  // Palette roles: the entry's index in its list; a placed object: its cell index.
  long long m_nIndex = 0;
  // The default role: the default entry edited (the project options' own, or a
  // working copy of them in the options dialog).
  model::cEntryBase* m_pDefault = nullptr;
};

struct cEntryEditorHooks {
  stage::cRecordUndo m_undo;            // a placed object: the step recorded before a commit
  std::function<void()> m_fnCommitted;  // after every commit that changed something
};

class cEntryEditor {
 public:
  virtual ~cEntryEditor();
  cEntryEditor(const cEntryEditor&) = delete;
  cEntryEditor& operator=(const cEntryEditor&) = delete;

  // Runs the sheet modally; true when anything was committed (OK, Apply or a step).
  bool Run();
  // "←" / "→" of a palette entry: the shown values are committed, then the entry before
  // or after it is shown (wrapping within 1 .. size - 1). False for other roles.
  bool Step(int delta);

  const cEntrySubject& Subject() const { return m_subject; }
  // The entry the pages show.
  model::cEntryBase& Work() { return *m_pWork; }
  cFormSheet& Sheet() { return m_sheet; }
  cEntryHeader& Header() { return *m_pHeader; }
  const model::cEntryFieldRules& Rules() const { return m_rules; }
  // The page whose form has a control with key, and that form; null when none has.
  cFieldForm* FormWith(const char* key, int* page = nullptr);
  // The line beside the "継承→" box of group, or null.
  QLabel* HintLine(int group);
  // The appearance conditions; a character's flow editor page or an item's effect
  // commands (null for the other kinds).
  cEditedList<flow::cCondition>& Conditions() { return m_conditions; }
  cFlowEditorPage* FlowPage() const { return m_pFlowPage; }
  cEditedList<flow::cFlowCommand>* Effects() { return m_pEffectList ? &m_effects : nullptr; }

  // The editor running in a sheet (a modal dialog a test or the gallery finds), or null.
  static cEntryEditor* Of(QWidget* sheet);

 protected:
  cEntryEditor(QWidget* parent, app::cProject& project, const cEntrySubject& subject, cEntryEditorHooks hooks,
               std::unique_ptr<model::cEntryBase> work, std::unique_ptr<model::cEntryBase> own);

  // The typed part: the stored entry of the subject into work and own; the commit;
  // the palette list's size; the kind's own list (a character's flows, an item's
  // effect commands; null for the others) and the inheritors.
  virtual void Load() = 0;
  virtual bool CommitWork() = 0;
  virtual int ListSize() const = 0;
  virtual flow::cFlowList* WorkFlows() { return nullptr; }
  virtual record::cCheckedVector<flow::cFlowCommand>* WorkEffects() { return nullptr; }
  virtual QString InheritorsText() const = 0;

  app::cProject& m_project;
  cEntrySubject m_subject;
  cEntryEditorHooks m_hooks;
  std::unique_ptr<model::cEntryBase> m_pWork;
  std::unique_ptr<model::cEntryBase> m_pOwn;
  cFormContext m_context;
  model::cEntryFieldRules m_rules;

 private:
  bool PaletteRole() const;
  bool Commit();
  // After the entry was replaced (opened, committed, stepped): every page, list and
  // line shows it again.
  void Reloaded();
  void RefreshPage(int page);
  void AttachConditions(cDialog& page);
  void AttachKind();
  void RefreshLists();
  void UpdateHeader();
  int& LastPage() const;

  cFormSheet m_sheet;
  cEntryHeader* m_pHeader;
  // What the condition, flow and command editors of this entry work with.
  std::unique_ptr<cFlowEditContext> m_pConditionContext;
  std::unique_ptr<cFlowEditContext> m_pKindContext;
  cEditedList<flow::cCondition> m_conditions;
  QListWidget* m_pConditions = nullptr;
  cEditedList<flow::cFlowCommand> m_effects;
  QListWidget* m_pEffectList = nullptr;
  cFlowEditorPage* m_pFlowPage = nullptr;
  int m_nConditionsPage = -1;
  int m_nKindListPage = -1;
  // The inheritance the lists were attached for.
  model::cInheritFlags m_lastFlags;
  int m_nLastPalette = -1;
  int m_nLastData = -1;
  bool m_bCommitted = false;
};

// The editor of subject (its kind's entry type).
std::unique_ptr<cEntryEditor> MakeEntryEditor(QWidget* parent, app::cProject& project, const cEntrySubject& subject,
                                              cEntryEditorHooks hooks = {});
// Makes and runs it; true when anything was committed.
bool RunEntryEditor(QWidget* parent, app::cProject& project, const cEntrySubject& subject,
                    cEntryEditorHooks hooks = {});

}  // namespace mn::editor
