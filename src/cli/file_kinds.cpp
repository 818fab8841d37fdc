/*
 * Lists each file kind in a static built on the first call; KindFor tries them in this order and
 * takes the first whose name test matches.
 */
#include "file_kind.h"
#include "kinds/kinds.h"

namespace mn::cli {

const std::vector<cFileKind>& FileKinds() {
  static const std::vector<cFileKind> kinds = {
      EditConfigKind(),
      WorldMapKind(),
      AnimeSetKind(),
      AnimeKind(),
      CharaExcBmpKind(),
      SwordTypeKind(),
      EffectKind(),
      CharaEffectKind(),
      ScrEffectKind(),
      PictureKind(),
      SoundKind(),
      BgmKind(),
      SystemDataKind(),
      VarNamesKind(),
      StageKind(),
      ProjectOptionKind(),
      CommonPaletteKind(),
      StagePaletteKind(),
  };
  return kinds;
}

}  // namespace mn::cli
