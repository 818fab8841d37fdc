#pragma once
// A use's place in words (UTF-8), from the file down to the field:
//   "Stage2 (12,5) 歩く敵 › フロー 2 › ショット › エフェクト"
//   "[コモン]アイテムパレット 003 回復薬 › 効果 › 効果音の再生 › 効果音"
//   "ワールドマップ (4,2) 森 › ページ 1 › 開始ステージ"
// and what the editor needs to open that place.
#include <cstdint>
#include <string>

#include "refs/project_index.h"

namespace mn::refs {

std::string PlaceText(const cUse& use);
// The holder alone ("Stage2 (12,5) 歩く敵", "データベース › 効果音 003 足音").
std::string HolderText(const cIndexPart& part, const cHolder& holder, std::int32_t cell);

// Where a use sits, for opening it (a value: it outlives the index it came from): the
// file, the holder, the cell (column and row of a placed entry, else -1) and whether it
// lies in flows (and which), appearance conditions or an item's effects (the page of
// the entry editor).
enum ePlacePage : std::uint8_t { kPageMain, kPageAppearance, kPageFlows, kPageEffects };
struct cPlace {
  eRefKind m_nKind = kRefBlockInheritCommon;
  std::string m_strFile;  // stored path of the file
  eFileKind m_nFile = kFileStage;
  eHolder m_nHolder = kHolderCells;
  int m_nSub = 0;         // entry kind, or database table
  int m_nIndex = 0;       // entry, row, background, event or template
  int m_nX = -1;
  int m_nY = -1;
  ePlacePage m_nPage = kPageMain;
  int m_nFlow = -1;
  int m_nSlot = -1;  // world event page, or system list element
};
cPlace PlaceOf(const cUse& use);

// The page of the entry editor (kind kKindBlock ...) that shows the place's field: the
// flows' page, the effects' page, the page of the appearance conditions or of the
// entry's own field.
int EntryEditorPage(const cPlace& place);

}  // namespace mn::refs
