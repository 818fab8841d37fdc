#pragma once
// What a reference points at: a row of one of the ten database tables, an entry of a
// palette list, a common or stage variable, a stage file or any other file (a bitmap,
// a sound, music, the game program). Numbers are stored numbers (rows and entries from
// 0, variables from 1); files are stored paths.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mn::refs {

enum eTarget : std::uint8_t {
  // The database tables, in their file order.
  kTargetAnimeSet = 0,
  kTargetAnime,
  kTargetCharaExcBmp,
  kTargetSwordType,
  kTargetEffect,
  kTargetCharaEffect,
  kTargetScrEffect,
  kTargetPicture,
  kTargetSound,
  kTargetBgm,
  // Palette lists: the common palette's, and the stage palette of the stage the
  // reference is played in.
  kTargetCommonBlock,
  kTargetCommonChara,
  kTargetCommonItem,
  kTargetStageBlock,
  kTargetStageChara,
  kTargetStageItem,
  kTargetCommonVar,
  kTargetStageVar,
  kTargetStageFile,
  kTargetFile,
  kTargetCount
};

inline constexpr int kTableTargets = 10;

inline constexpr bool IsTable(eTarget t) { return t < kTableTargets; }
inline constexpr bool IsFileTarget(eTarget t) { return t == kTargetStageFile || t == kTargetFile; }
// Targets that belong to one stage: a stage palette entry or a stage variable. Named
// from a stage file they mean that stage's; named from the common palette or the
// project options they mean the stage the entry is played in, so any stage.
inline constexpr bool IsStageScoped(eTarget t) {
  return (t >= kTargetStageBlock && t <= kTargetStageItem) || t == kTargetStageVar;
}
inline constexpr bool IsPaletteTarget(eTarget t) { return t >= kTargetCommonBlock && t <= kTargetStageItem; }

// The palette list of an entry kind (0 block, 1 character, 2 item) in the common or a
// stage palette.
inline constexpr eTarget PaletteTarget(int entryKind, bool stage) {
  return static_cast<eTarget>((stage ? kTargetStageBlock : kTargetCommonBlock) + entryKind);
}

struct cTargetInfo {
  eTarget m_nTarget;
  const char* m_szKey;    // the tool's name of the kind: "Sound", "block", "common-var", ...
  const char* m_szLabel;  // what the editor calls it (UTF-8): "効果音", "[コモン]ブロックパレット", ...
};
const cTargetInfo& TargetInfo(eTarget target);

// The target kind a tool argument names: a table by its file name (with or without
// ".dat", any case), or one of the other keys.
std::optional<eTarget> TargetByKey(std::string_view key);

// "効果音 012", "コモン変数 005", "ファイル bgm\a.mid" (UTF-8): a target for people. The
// file text is a stored path (CP932).
std::string TargetText(eTarget target, std::int32_t number, std::string_view file = {});

// Stored paths compare as the files they name: without a leading ".\", with "/" read
// as "\", and ASCII letters in any case (never the second byte of a double-byte
// character).
std::string PathKey(std::string_view stored);

}  // namespace mn::refs
