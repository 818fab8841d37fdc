/*
 * Builds the file kinds for the database tables. Each kind is matched by its exact lower-case file
 * name and loaded as a whole table of one record type. The character-effect and screen-effect
 * tables also get a finishing step after a successful read.
 */
#include "kinds/kinds.h"

#include "model/database/game_database.h"
#include "record_kind.h"

namespace mn::cli {
namespace {

template <class R>
cFileKind TableKind(const char* name, const char* lowerFile) {
  return {name, NameIs(lowerFile), LoadAsTable<model::cTable<R>>()};
}

// Entry 0 of the effect tables is "none": the editor writes it with type 0.
template <class R>
cFileKind TypedEffectKind(const char* name, const char* lowerFile) {
  // The finishing step never refuses. An empty table is left as read, because it has no entry 0 to
  // reset.
  return {name, NameIs(lowerFile), LoadAsTable<model::cTable<R>>([](model::cTable<R>& table, std::string&) {
            if (!table.empty()) table[0].m_nType = 0;
            return true;
          })};
}

}  // namespace

cFileKind AnimeSetKind() { return TableKind<model::cAnimeSet>("AnimeSet", "animeset.dat"); }
cFileKind AnimeKind() { return TableKind<model::cAnime>("Anime", "anime.dat"); }
cFileKind CharaExcBmpKind() { return TableKind<model::cCharaExcBmp>("Bmp_CharaExc", "bmp_charaexc.dat"); }
cFileKind SwordTypeKind() { return TableKind<model::cSwordType>("SwordType", "swordtype.dat"); }
cFileKind EffectKind() { return TableKind<model::cEffect>("Effect", "effect.dat"); }
// Only CharaEffect and ScrEffect reset entry 0; Effect.dat is loaded as stored.
cFileKind CharaEffectKind() { return TypedEffectKind<model::cCharaEffect>("CharaEffect", "charaeffect.dat"); }
cFileKind ScrEffectKind() { return TypedEffectKind<model::cScrEffect>("ScrEffect", "screffect.dat"); }
cFileKind PictureKind() { return TableKind<model::cPicture>("Picture", "picture.dat"); }
cFileKind SoundKind() { return TableKind<model::cSound>("Sound", "sound.dat"); }
cFileKind BgmKind() { return TableKind<model::cBgm>("Bgm", "bgm.dat"); }

}  // namespace mn::cli
