#pragma once
// The sound effects and tunes the factory writes, shared by the step that makes the
// files and the step that lists them in the database and the system settings.
namespace mn::factory {

enum eSampleSound : int {
  kSoundJump = 0,
  kSoundShot,
  kSoundCoin,
  kSoundDamage,
  kSoundExplosion,
  kSoundCursor,
  kSoundDecide,
  kSoundCancel,
  kSoundClear,
  kSampleSoundCount
};

struct cSampleFile {
  const char* m_szPath;  // stored path
  const char* m_szName;  // UTF-8 display name
};

// Row k + 1 of the sound table is kSampleSounds[k].
inline constexpr cSampleFile kSampleSounds[kSampleSoundCount] = {
    {"wave\\Jump.wav", "ジャンプ"},     {"wave\\Shot.wav", "ショット"},
    {"wave\\Coin.wav", "コイン"},       {"wave\\Damage.wav", "ダメージ"},
    {"wave\\Explosion.wav", "爆発"},    {"wave\\Cursor.wav", "カーソル"},
    {"wave\\Decide.wav", "決定"},       {"wave\\Cancel.wav", "キャンセル"},
    {"wave\\Clear.wav", "クリア"},
};

// Rows 1 and 2 of the music table.
inline constexpr cSampleFile kSampleTunes[2] = {
    {"bgm\\Title.mid", "タイトル"},
    {"bgm\\Field.ogg", "フィールド"},
};

}  // namespace mn::factory
