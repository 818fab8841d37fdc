#pragma once
// Turns the graphic reference of a block, character or item into pixels cut from the
// editor images. The stage view and the entry editors' previews share it.
#include <vector>

#include "media/editor_images.h"
#include "model/database/anime.h"
#include "model/database/file_entries.h"
#include "model/entries/ed_chara.h"
#include "record/checked_container.h"

namespace mn::stage {

// Everything a picture is cut from; the pointers stay owned by the project.
struct cGraphicSources {
  const media::cEditorImages* m_pImages = nullptr;
  const record::cCheckedVector<model::cAnimeSet>* m_pAnimeSets = nullptr;
  const record::cCheckedVector<model::cCharaExcBmp>* m_pExcTable = nullptr;
  const std::vector<media::cExcBitmapPair>* m_pExcBitmaps = nullptr;
};

// ownerKind: 0 a block or no entry, 1 a character, 2 an item. small 0 draws into the
// 32 x 32 cell at (x, y), 1 into its top-right 16 x 16 quarter. Graphic number 0 draws
// nothing; the mark follows whenever markDisplay is not 0.
void DrawEntryGraphic(media::cSurface& surface, int x, int y, int ownerKind, int graphicKind,
                      int graphicNo, int cell, const model::cEdChara* chara, int markDisplay,
                      int markNo, int small, const cGraphicSources& sources);

}  // namespace mn::stage
