#pragma once
// One function per file kind; file_kinds.cpp lists them in the order names are tried.
#include <limits>

#include "file_kind.h"

namespace mn::cli {

cFileKind EditConfigKind();
cFileKind WorldMapKind();
cFileKind AnimeSetKind();
cFileKind AnimeKind();
cFileKind CharaExcBmpKind();
cFileKind SwordTypeKind();
cFileKind EffectKind();
cFileKind CharaEffectKind();
cFileKind ScrEffectKind();
cFileKind PictureKind();
cFileKind SoundKind();
cFileKind BgmKind();
cFileKind SystemDataKind();
cFileKind VarNamesKind();
cFileKind StageKind();
cFileKind ProjectOptionKind();
cFileKind CommonPaletteKind();
cFileKind StagePaletteKind();

}  // namespace mn::cli
