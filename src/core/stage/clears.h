#pragma once
// The clear commands: the editor asks its question, then calls ClearLayers.
#include "stage/edit_state.h"
#include "stage/stage.h"

namespace mn::stage {

struct cClearCommand {
  int m_nLayers;
  const char* m_szQuestion;
};
inline constexpr const char* kClearCaption = "データクリアの確認";
// "全ての配置データをクリア", then the block, character and item clears.
inline constexpr cClearCommand kClearCommands[4] = {
    {kLayerAll, "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？"},
    {kLayerBlocks, "全てのブロックをクリアしますか？"},
    {kLayerCharas, "全てのキャラをクリアしますか？"},
    {kLayerItems, "全てのアイテムをクリアしますか？"},
};

// An undo step of the flagged layers, then every cell of them emptied. Returns flags.
int ClearLayers(cStage& stage, int layerFlags, const cRecordUndo& undo);

}  // namespace mn::stage
