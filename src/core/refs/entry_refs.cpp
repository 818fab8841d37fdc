/*
 * Walks palette entries and the flows and commands inside them, handing each numbered reference to
 * the part builder through b.Ref. Each CollectEntry overload covers one kind's own fields, then
 * its appearance conditions and its flows or commands. Every condition, flow and command is
 * collected inside InStep with its step kind, its position and a kind number. The walk is
 * recursive: CollectCommand calls CollectFlows, which calls CollectCommandList, which calls
 * CollectCommand again, so flows nested in commands are visited to any depth. Zero in a numbered
 * field usually means no reference and is skipped; the exceptions are marked below.
 */
#include "refs/entry_refs.h"

#include "flow/command_types.h"
#include "refs/text_vars.h"

namespace mn::refs {
namespace {

constexpr int kGraphicExc = model::kGraphicExc;

// A variable of a scope: 0 common, 1 stage (conditions and "ステータスの操作").
void VarRef(cPartBuilder& b, int scope, std::int32_t number, eRefKind common, eRefKind stage) {
  // Scope 1 picks the stage kind and any other scope value the common one; variable 0 is no
  // reference.
  if (number != 0) b.Ref(scope == 1 ? stage : common, number);
}

// An entry of the common or stage palette; index 0 (the empty entry) names none.
void EntryRef(cPartBuilder& b, bool stagePalette, std::int32_t index, eRefKind common, eRefKind stage) {
  if (index != 0) b.Ref(stagePalette ? stage : common, index);
}

void CollectShot(cPartBuilder& b, const flow::cFlowCommand& command, int type) {
  const flow::cEdShot* shot = command.m_pShot.get();
  if (!shot) return;
  switch (type) {
    case flow::kCmdShot:
    case flow::kCmdSword: {
      const bool sword = type == flow::kCmdSword;
      // A sword records its kind even when it is 0; a shot records no kind.
      if (sword) b.Ref(kRefSwordType, shot->m_nShotKind);
      if (shot->m_nEffect != 0) b.Ref(sword ? kRefSwordEffect : kRefShotEffect, shot->m_nEffect);
      // Only the common or stage palette values name an entry; any other palette value records no
      // item.
      if (shot->m_nItemPalette == model::kPaletteCommon || shot->m_nItemPalette == model::kPaletteStage)
        EntryRef(b, shot->m_nItemPalette == model::kPaletteStage, shot->m_nItemNo,
                 sword ? kRefSwordItemCommon : kRefShotItemCommon, sword ? kRefSwordItemStage : kRefShotItemStage);
      break;
    }
    case flow::kCmdSummonBlock:
      // "ブロックを消す" summons nothing.
      if (shot->m_nBlockMode == 1) break;
      [[fallthrough]];
    case flow::kCmdSummonChara:
    case flow::kCmdSummonItem: {
      // Summons store palette 0 for common and 1 for stage; any other value records nothing.
      if (shot->m_nPalette != 0 && shot->m_nPalette != 1) break;
      static constexpr eRefKind kCommon[] = {kRefSummonBlockCommon, kRefSummonCharaCommon, kRefSummonItemCommon};
      static constexpr eRefKind kStage[] = {kRefSummonBlockStage, kRefSummonCharaStage, kRefSummonItemStage};
      // The offset from kCmdSummonBlock selects the table slot, so the three summon types must
      // keep the order block, chara, item used by both tables.
      const int kind = type - flow::kCmdSummonBlock;
      EntryRef(b, shot->m_nPalette == 1, shot->m_nEntryNo, kCommon[kind], kStage[kind]);
      break;
    }
    default:
      break;
  }
}

void CollectParams(cPartBuilder& b, const flow::cFlowCommand& command, int type) {
  const std::int32_t p0 = command.Param(0);
  // row records parameter 0 only when it is not 0.
  auto row = [&](eRefKind kind) {
    if (p0 != 0) b.Ref(kind, p0);
  };
  switch (type) {
    case flow::kCmdMessage:
      // Each variable found in the message text becomes one reference, stage or common as the
      // variable says.
      for (const cTextVar& var : MessageVars(command.m_strText))
        b.Ref(var.m_bStage ? kRefMessageStageVar : kRefMessageCommonVar, var.m_nNumber);
      break;
    case flow::kCmdCode:
      for (const cTextVar& var : CodeVars(command.m_strText))
        b.Ref(var.m_bStage ? kRefCodeStageVar : kRefCodeCommonVar, var.m_nNumber);
      break;
    case flow::kCmdStatusOp:
      // The left side is a variable only when parameter 0 is 1 (scope in 1, number in 2); the
      // right side only when parameter 6 is 3 (scope in 10, number in 11).
      if (p0 == 1) VarRef(b, command.Param(1), command.Param(2), kRefStatusLeftCommonVar, kRefStatusLeftStageVar);
      if (command.Param(6) == 3)
        VarRef(b, command.Param(10), command.Param(11), kRefStatusRightCommonVar, kRefStatusRightStageVar);
      break;
    case flow::kCmdGetItem:
      if (p0 == 0 || p0 == 1) EntryRef(b, p0 == 1, command.Param(1), kRefGetItemCommon, kRefGetItemStage);
      break;
    case flow::kCmdGraphic:
      // Only the exception graphic kind names a row, and row 0 names none.
      if (p0 == kGraphicExc && command.Param(1) != 0) b.Ref(kRefGraphicExc, command.Param(1));
      break;
    // Animation-set row 0 is an ordinary set.
    case flow::kCmdAnimeSet: b.Ref(kRefAnimeSetChange, p0); break;
    case flow::kCmdAnime: row(kRefAnimeRun); break;
    case flow::kCmdEffect: row(kRefEffectRun); break;
    case flow::kCmdCharaEffect: row(kRefCharaEffectRun); break;
    case flow::kCmdScrEffect: row(kRefScrEffectRun); break;
    case flow::kCmdPicture: row(kRefPictureShow); break;
    case flow::kCmdSound: row(kRefSoundPlay); break;
    case flow::kCmdBgm: row(kRefBgmPlay); break;
    default: break;
  }
}

void CollectEntryBase(cPartBuilder& b, const model::cEntryBase& entry, int kind, bool canInherit) {
  static constexpr eRefKind kInheritCommon[] = {kRefBlockInheritCommon, kRefCharaInheritCommon, kRefItemInheritCommon};
  static constexpr eRefKind kInheritStage[] = {kRefBlockInheritStage, kRefCharaInheritStage, kRefItemInheritStage};
  static constexpr eRefKind kExcGraphic[] = {kRefBlockExcGraphic, kRefCharaExcGraphic, kRefItemExcGraphic};
  // With canInherit false the stored inheritance source is ignored entirely; kind selects the slot
  // in each table, in the order block, chara, item.
  if (canInherit && (entry.m_nInheritPalette == model::kPaletteCommon || entry.m_nInheritPalette == model::kPaletteStage))
    EntryRef(b, entry.m_nInheritPalette == model::kPaletteStage, entry.m_nInheritData, kInheritCommon[kind],
             kInheritStage[kind]);
  if (entry.m_nGraphicKind == kGraphicExc && entry.m_nGraphicNo != 0) b.Ref(kExcGraphic[kind], entry.m_nGraphicNo);
  // Each appearance condition is its own step, numbered by its position and kinded by its
  // condition kind.
  for (std::size_t i = 0; i < entry.m_listConditions.size(); ++i)
    InStep(b, kStepAppearance, static_cast<int>(i), entry.m_listConditions[i].m_nKind,
           [&] { CollectCondition(b, entry.m_listConditions[i]); });
}

void CollectCommandList(cPartBuilder& b, const record::cCheckedVector<flow::cFlowCommand>& commands, eStep step) {
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const flow::cFlowCommand& command = commands[i];
    // The kind number packs set and type: set 2, type 5 gives 2 * 64 + 5 = 133, and pairs stay
    // distinct while types lie in 0..63.
    InStep(b, step, static_cast<int>(i), command.m_nSet * 64 + command.m_nType, [&] { CollectCommand(b, command); });
  }
}

}  // namespace

void CollectCondition(cPartBuilder& b, const flow::cCondition& c) {
  switch (c.m_nKind) {
    case flow::kCondCommonVar:
      if (c.m_nVar != 0) b.Ref(kRefCondCommonVar, c.m_nVar);
      break;
    case flow::kCondStageVar:
      if (c.m_nVar != 0) b.Ref(kRefCondStageVar, c.m_nVar);
      break;
    case flow::kCondStatus:
      if (c.m_nLeftKind == 1) VarRef(b, c.m_nLeftScope, c.m_nVar, kRefCondLeftCommonVar, kRefCondLeftStageVar);
      if (c.m_nRightKind == 3)
        VarRef(b, c.m_nRightScope, c.m_nRightVar, kRefCondRightCommonVar, kRefCondRightStageVar);
      break;
    default:
      break;
  }
}

void CollectCommand(cPartBuilder& b, const flow::cFlowCommand& command) {
  // Every command's own animation and sound are checked first, whatever its type.
  if (command.m_nAnime != 0) b.Ref(kRefCmdAnime, command.m_nAnime);
  if (command.m_nSound != 0) b.Ref(kRefCmdSound, command.m_nSound);
  // Both helpers run for every type; each records only for the types it handles.
  const int type = command.FlowType();
  CollectShot(b, command, type);
  CollectParams(b, command, type);
  // Flows carried by the command are walked with the same rules, which makes the walk recursive.
  CollectFlows(b, command.m_listFlows);
}

void CollectFlows(cPartBuilder& b, const flow::cFlowList& flows) {
  for (std::size_t f = 0; f < flows.size(); ++f) {
    const flow::cFlow& flow = flows[f];
    // A flow step has kind 0; its conditions are collected inside it first, then its commands as
    // command steps.
    InStep(b, kStepFlow, static_cast<int>(f), 0, [&] {
      for (std::size_t i = 0; i < flow.m_listConditions.size(); ++i)
        InStep(b, kStepCondition, static_cast<int>(i), flow.m_listConditions[i].m_nKind,
               [&] { CollectCondition(b, flow.m_listConditions[i]); });
      CollectCommandList(b, flow.m_listCommands, kStepCommand);
    });
  }
}

void CollectEntry(cPartBuilder& b, const model::cEdBlock& block, bool canInherit) {
  CollectEntryBase(b, block, model::kKindBlock, canInherit);
  // The block's own item is named only from the common or stage palette.
  if (block.m_nItemPalette == model::kPaletteCommon || block.m_nItemPalette == model::kPaletteStage)
    EntryRef(b, block.m_nItemPalette == model::kPaletteStage, block.m_nItemIndex, kRefBlockItemCommon,
             kRefBlockItemStage);
}

void CollectEntry(cPartBuilder& b, const model::cEdChara& chara, bool canInherit) {
  CollectEntryBase(b, chara, model::kKindChara, canInherit);
  // The animation set is recorded even when it is 0, since row 0 is an ordinary set.
  b.Ref(kRefCharaAnimeSet, chara.m_nAnimeSet);
  if (chara.m_nStartEffect != 0) b.Ref(kRefCharaStartEffect, chara.m_nStartEffect);
  if (chara.m_nDeathEffect != 0) b.Ref(kRefCharaDeathEffect, chara.m_nDeathEffect);
  if (chara.m_nBodyHitEffect != 0) b.Ref(kRefCharaBodyHitEffect, chara.m_nBodyHitEffect);
  CollectFlows(b, chara.m_listFlows);
}

void CollectEntry(cPartBuilder& b, const model::cEdItem& item, bool canInherit) {
  CollectEntryBase(b, item, model::kKindItem, canInherit);
  if (item.m_nSound != 0) b.Ref(kRefItemSound, item.m_nSound);
  // An item's commands are effect steps rather than command steps.
  CollectCommandList(b, item.m_listCommands, kStepEffect);
}

}  // namespace mn::refs
