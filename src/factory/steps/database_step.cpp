// The factory's game database, system settings and common variable names: what a new
// project starts from. Animations point into the character sheets (sheet_layout.h);
// sounds and music are the files the sounds step writes.
#include "model/database/effect_param_desc.h"
#include "model/database/game_database.h"
#include "model/system/system_data.h"
#include "model/variables/var_name.h"
#include "record/record_file.h"
#include "steps/sample_media.h"
#include "steps/sheet_layout.h"
#include "steps/steps.h"
#include "text/cp932.h"

namespace mn::factory {
namespace {

using text::Cp932;

// Builds an animation of one sample graphic from (cell, time) pairs kept in the given order, with
// the sample kind fixed at 1 and the name converted by Cp932.
model::cAnime Anime(const char* name, int sample, std::initializer_list<std::pair<int, int>> frames) {
  model::cAnime anime;
  anime.m_strName = Cp932(name);
  anime.m_nSampleNo = static_cast<std::int16_t>(sample);
  anime.m_nSampleKind = 1;
  // Clearing first leaves exactly the given pairs, whatever a default-built animation holds.
  anime.m_listFrames.clear();
  for (auto [cell, time] : frames) {
    model::cAnimeFrame frame;
    frame.m_nCell = cell;
    frame.m_nTime = time;
    anime.m_listFrames.push_back(frame);
  }
  return anime;
}

// A basic set: standing, walking, and the two flying patterns whose cells the set's
// flying offset moves to the wing cells of the sheet.
model::cAnimeSet AnimeSet(const char* name, int sample, bool walks) {
  model::cAnimeSet set;
  set.m_strName = Cp932(name);
  // The offsets are distances from the standing cell, not cell numbers, so the set reaches its
  // invincible, block and wing cells by adding them to kCellStand.
  set.m_nInvincibleOffset = kCellInvincible1 - kCellStand;
  set.m_nBlockOffset = kCellAsBlock - kCellStand;
  set.m_nFlyOffset = kCellFly1 - kCellStand;
  const int stand = kCellStand;
  set.m_listPatterns[model::kPatternStand] = Anime("立ち", sample, {{stand, 10}});
  // A set that does not walk repeats the standing cell while moving; walkers cycle walk cells 1,
  // 2, 3, 2 at time 2 each.
  set.m_listPatterns[model::kPatternStandMove] =
      walks ? Anime("立ち移動", sample, {{kCellWalk1, 2}, {kCellWalk2, 2}, {kCellWalk3, 2}, {kCellWalk2, 2}})
            : Anime("立ち移動", sample, {{stand, 10}});
  set.m_listPatterns[model::kPatternFly] = Anime("飛行", sample, {{0, 2}, {1, 2}});
  set.m_listPatterns[model::kPatternFlyMove] = Anime("飛行移動", sample, {{0, 1}, {1, 1}});
  return set;
}

// Every effect draws square frames of the given size from the shot sheet, each cell shown for time
// 1; e.g. the spark below plays cells 0 to 3.
model::cEffect Effect(const char* name, int size, std::initializer_list<int> cells) {
  model::cEffect effect;
  effect.m_strName = Cp932(name);
  effect.m_strPath = "bmp\\Shot.bmp";
  effect.m_nWidth = effect.m_nHeight = size;
  for (int cell : cells) {
    model::cEffectFrame frame;
    frame.m_nCell = cell;
    frame.m_nTime = 1;
    effect.m_listFrames.push_back(frame);
  }
  return effect;
}

// Chooses the type-change function by the row type at compile time, so character and screen
// effects share this helper; both pass 0 as the third argument.
template <class R>
R TypedEffect(const char* name, int type) {
  R effect;
  effect.m_strName = Cp932(name);
  if constexpr (std::is_same_v<R, model::cCharaEffect>) model::ChangeCharaEffectType(effect, type, 0);
  else model::ChangeScrEffectType(effect, type, 0);
  return effect;
}

// Fills the path and CP932 name of any row type with those two fields, used here for pictures,
// sounds and music.
template <class R>
R FileEntry(const char* path, const char* name) {
  R entry;
  entry.m_strPath = path;
  entry.m_strName = Cp932(name);
  return entry;
}

model::cGameDatabase SampleDatabase() {
  model::cGameDatabase db;
  // This list has no empty first row: the hero is set 0, walker 1, hopper 2, flyer 3 and boss 4,
  // the rows the palette step's kSet constants name.
  db.m_listAnimeSet = {AnimeSet("主人公", kGraphicHero, true), AnimeSet("歩く敵", kGraphicWalker, true),
                       AnimeSet("跳ねる敵", kGraphicHopper, false), AnimeSet("飛ぶ敵", kGraphicFlyer, false),
                       AnimeSet("ボス", kGraphicBoss, true)};
  // Row 0 is left default, so named animations start at 1: jump is 2, attack 4 and throw 8, the
  // numbers the palette step's kAnime constants use.
  db.m_listAnime = {
      model::cAnime(),
      Anime("歩く", kGraphicHero, {{kCellWalk1, 2}, {kCellWalk2, 2}, {kCellWalk3, 2}, {kCellWalk2, 2}}),
      Anime("ジャンプ", kGraphicHero, {{kCellJump, 10}}),
      Anime("落下", kGraphicHero, {{kCellFall, 10}}),
      Anime("攻撃", kGraphicHero, {{kCellAttack1, 1}, {kCellAttack2, 3}}),
      Anime("ダメージ", kGraphicHero, {{kCellHurt, 5}}),
      Anime("やられ", kGraphicWalker, {{kCellHurt, 2}, {kCellDefeated, 10}}),
      Anime("羽ばたき", kGraphicFlyer, {{kCellFly1, 1}, {kCellFly2, 1}}),
      Anime("投げる", kGraphicShooter, {{kCellAttack1, 2}, {kCellAttack2, 2}, {kCellStand, 6}}),
  };
  // Index 6 is the defeat animation, so this line must follow it if rows are added above.
  db.m_listAnime[6].m_listFrames[1].m_bRunCommands = 1;  // the defeat runs its commands at the end

  // A short blade drawn from the shot sheet, swung forward then back.
  model::cSwordType sword;
  sword.m_strName = Cp932("短剣");
  sword.m_strBmpLeft = sword.m_strBmpRight = "bmp\\Shot.bmp";
  sword.m_listPositions.clear();
  // Each entry is x offset, y offset and time; x goes -20, -28, -20 while y goes -8, 0, 8, the
  // middle position lasting 2.
  const int offsets[][3] = {{-20, -8, 1}, {-28, 0, 2}, {-20, 8, 1}};
  for (const auto& o : offsets) {
    model::cSwordPos pos;
    pos.m_nOffsetX = o[0];
    pos.m_nOffsetY = o[1];
    pos.m_nTime = o[2];
    pos.m_nSrcX = 0;
    // Every position cuts the same 16 by 16 square from the shot sheet, four squares down at y 64.
    pos.m_nSrcY = 16 * 4;
    pos.m_nWidth = pos.m_nHeight = 16;
    sword.m_listPositions.push_back(pos);
  }
  db.m_listSwordType = {sword};

  db.m_listEffect = {model::cEffect(), Effect("火花", 16, {0, 1, 2, 3}), Effect("煙", 16, {4, 5, 6, 5, 4})};
  // Each number is passed as the effect's type to ChangeCharaEffectType; row 5, the red glow, is
  // type 13.
  db.m_listCharaEffect = {model::cCharaEffect(), TypedEffect<model::cCharaEffect>("点滅", 6),
                          TypedEffect<model::cCharaEffect>("破裂", 1),
                          TypedEffect<model::cCharaEffect>("波", 4),
                          TypedEffect<model::cCharaEffect>("回転", 7),
                          TypedEffect<model::cCharaEffect>("赤く光る", 13)};
  db.m_listCharaEffect[5].m_anParam[3] = 40;  // a red from the editor's colours
  db.m_listScrEffect = {model::cScrEffect(), TypedEffect<model::cScrEffect>("揺れ", 2),
                        TypedEffect<model::cScrEffect>("縦揺れ", 3),
                        TypedEffect<model::cScrEffect>("点滅", 8),
                        TypedEffect<model::cScrEffect>("モザイク", 13)};
  db.m_listPicture = {model::cPicture(), FileEntry<model::cPicture>("bmp\\Back.bmp", "Back")};
  // Marks row 1 as named after its file, in line with the name "Back" given above.
  db.m_listPicture[1].m_bSameAsFileName = 1;
  db.m_listSound = {model::cSound()};
  // Sounds and tunes follow the empty row 0 in the order of kSampleSounds and kSampleTunes, so
  // sample sound n becomes row n + 1, the SoundRow rule of the palette step.
  for (const cSampleFile& sound : kSampleSounds)
    db.m_listSound.push_back(FileEntry<model::cSound>(sound.m_szPath, sound.m_szName));
  db.m_listBgm = {model::cBgm()};
  for (const cSampleFile& tune : kSampleTunes)
    db.m_listBgm.push_back(FileEntry<model::cBgm>(tune.m_szPath, tune.m_szName));
  db.Normalize();
  return db;
}

// Sets the title, system sound paths, music rows and menu texts; every other setting keeps its
// default.
model::cSystemData SampleSystem() {
  model::cSystemData sys;
  sys.m_strTitle = Cp932("ミルネスタ サンプル");
  // System sounds by their position in the settings' list.
  const std::pair<int, int> se[] = {{0, kSoundCursor}, {1, kSoundDecide},     {2, kSoundCancel},
                                    {3, kSoundCancel}, {4, kSoundDecide},     {5, kSoundDecide},
                                    {6, kSoundCursor}, {7, kSoundDamage},     {8, kSoundExplosion},
                                    {9, kSoundExplosion}, {10, kSoundJump},   {11, kSoundCursor},
                                    {12, kSoundCursor}, {13, kSoundCancel},   {14, kSoundClear},
                                    {15, kSoundCoin},  {16, kSoundDecide}};
  // Slots take the file path of a sample sound rather than a database row, and several slots share
  // one sound; e.g. slot 10 gets the jump sound's file.
  for (auto [slot, sound] : se) sys.m_astrSePaths[static_cast<std::size_t>(slot)] = kSampleSounds[sound].m_szPath;
  sys.m_anBgm = {1, 2, 2, 1};  // title, story, challenge, option: rows of the music table
  // Menu texts hold at most eight bytes (four double-byte characters): the built-in
  // texts that are longer get shorter words of the same meaning.
  auto menu = [](auto& items, std::initializer_list<const char*> texts) {
    // Texts fill the items from index 0 on; items beyond the given texts keep their built-in text.
    std::size_t i = 0;
    for (const char* text : texts) items[i++].m_strText = Cp932(text);
  };
  menu(sys.m_listTitleMenu, {"はじめる", "つづき", "挑戦", "フリー", "リプレイ", "設定", "おわる"});
  menu(sys.m_listMapMenu, {"セーブ", "自動保存", "もどる", "タイトル"});
  // The option menu's texts stand beside the items they name ("カラー" first).
  menu(sys.m_listOptionMenu, {"カラー", "BGM", "SE", "順位登録", "登録名", "もどる"});
  return sys;
}

// Starts from the default names and renames variables 1 to 6, so variable 0 and those above 6 keep
// their defaults.
model::cVarNameTable SampleVarNames() {
  model::cVarNameTable names = model::DefaultVarNames();
  const char* const samples[] = {"所持金", "鍵の数", "スイッチ", "ボス撃破", "コイン枚数", "到達ステージ"};
  for (std::size_t i = 0; i < std::size(samples); ++i) names[i + 1].m_strName = Cp932(samples[i]);
  return names;
}

}  // namespace

// Saves the database, the system settings and the variable names in that order, and returns false
// at the first failed save with error set by that save. The palette step loads the project's
// database for its normalisation.
bool WriteDatabase(std::string& error) {
  model::cGameDatabase db = SampleDatabase();
  if (!model::SaveGameDatabase(db, error, model::kDefaultDatabaseFolder)) return false;
  if (!record::SaveRecord(SampleSystem(), model::kDefaultSystemDataPath, &error)) return false;
  return record::SaveTable(SampleVarNames(), model::kDefaultVarNamesPath, &error);
}

}  // namespace mn::factory
