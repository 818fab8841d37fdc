#pragma once
// The lists of conditions, key conditions and commands as every flow editor
// wires them: the chooser and editor of their records, their one-line texts,
// the refusal of a distance condition where the scope says, their limits and
// the session's clipboards. The flow editor page uses them; an entry editor
// attaches its appearance conditions and an item's effect commands the same
// way, at every opening of its dialog.
#include "flow/edited_list.h"
#include "flow/flow.h"

namespace mn::editor {

class cFlowEditContext;

// commandSet: 1..4, the list tables of the keys and popup menu (one per list of
// a dialog); id: the list's control ID.
void AttachConditionList(cEditedList<flow::cCondition>& list, cDialog& owner, QListWidget* widget, int id,
                         int commandSet, record::cCheckedVector<flow::cCondition>* conditions,
                         cFlowEditContext& context);
void AttachKeyConditionList(cEditedList<flow::cKeyCondition>& list, cDialog& owner, QListWidget* widget, int id,
                            int commandSet, record::cCheckedVector<flow::cKeyCondition>* keys,
                            cFlowEditContext& context);
// set: 0 a flow's commands, 1 an item's effects.
void AttachCommandList(cEditedList<flow::cFlowCommand>& list, cDialog& owner, QListWidget* widget, int id,
                       int commandSet, record::cCheckedVector<flow::cFlowCommand>* commands, cFlowEditContext& context,
                       int set);

}  // namespace mn::editor
