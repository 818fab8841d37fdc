#pragma once
// The references inside palette entries: their own fields, their appearance
// conditions, a character's flows and an item's effect commands, down through the
// flows an item's "フローの変更" carries. Numbers that mean "none" (row 0 of a reserved
// table, variable 0, entry 0) are no reference.
#include "model/entries/ed_block.h"
#include "model/entries/ed_chara.h"
#include "model/entries/ed_item.h"
#include "refs/part_builder.h"

namespace mn::refs {

// canInherit: false for the entries that never inherit (the common palette's and the
// project's default entries), whose stored source is never applied.
void CollectEntry(cPartBuilder& b, const model::cEdBlock& block, bool canInherit = true);
void CollectEntry(cPartBuilder& b, const model::cEdChara& chara, bool canInherit = true);
void CollectEntry(cPartBuilder& b, const model::cEdItem& item, bool canInherit = true);

void CollectCondition(cPartBuilder& b, const flow::cCondition& condition);
void CollectCommand(cPartBuilder& b, const flow::cFlowCommand& command);
void CollectFlows(cPartBuilder& b, const flow::cFlowList& flows);

}  // namespace mn::refs
