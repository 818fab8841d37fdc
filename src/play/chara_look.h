#pragma once
// What a character in play shows: the cell of its graphic at a frame. A command's
// animation ("アニメ", "アニメの実行") runs once over its frames and wins while it runs;
// otherwise the character's animation set picks the pattern ("立ち", "立ち移動",
// "飛行", "飛行移動") by how it moves, looping from the frame it appeared. The graphic's
// cell offset ("ズレ") is added to every cell chosen; the set's invincible, block and
// flying offsets are added by the drawing of the entry graphic from the look's flags.
#include "model/database/game_database.h"
#include "model/entries/ed_chara.h"
#include "play/play_chara.h"

namespace mn::play {

// The pattern of the animation set a character uses now (model::eAnimePattern).
int CharaPattern(const cPlayChara& chara);

// The cell the character shows at frame (before the set's offsets).
int CharaCell(const cPlayChara& chara, const model::cGameDatabase& database, long long frame);

// The look the entry graphic drawing reads: graphic, facing, and the flags that add the
// set's offsets (invincible by its setting or its time after damage, acting as a block,
// flying).
model::cEdChara CharaLook(const cPlayChara& chara);

}  // namespace mn::play
