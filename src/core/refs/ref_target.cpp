/*
 * Describes what a reference points at: a static table gives each eTarget the key that tool
 * arguments use and the label the editor shows. TargetByKey turns an argument back into a target,
 * TargetText builds the text people read, and PathKey turns a stored CP932 path into a key under
 * which two spellings of the same file compare equal.
 */
#include "refs/ref_target.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "text/cp932.h"

namespace mn::refs {
namespace {

constexpr std::array<cTargetInfo, kTargetCount> kTargets = {{
    {kTargetAnimeSet, "AnimeSet", "基本アニメセット"},
    {kTargetAnime, "Anime", "アニメ"},
    {kTargetCharaExcBmp, "Bmp_CharaExc", "キャラ専用bmp"},
    {kTargetSwordType, "SwordType", "ソードタイプ"},
    {kTargetEffect, "Effect", "エフェクト"},
    {kTargetCharaEffect, "CharaEffect", "キャラエフェクト"},
    {kTargetScrEffect, "ScrEffect", "画面エフェクト"},
    {kTargetPicture, "Picture", "ピクチャ"},
    {kTargetSound, "Sound", "効果音"},
    {kTargetBgm, "Bgm", "BGM"},
    {kTargetCommonBlock, "block", "[コモン]ブロックパレット"},
    {kTargetCommonChara, "chara", "[コモン]キャラパレット"},
    {kTargetCommonItem, "item", "[コモン]アイテムパレット"},
    {kTargetStageBlock, "stage-block", "[ステージ]ブロックパレット"},
    {kTargetStageChara, "stage-chara", "[ステージ]キャラパレット"},
    {kTargetStageItem, "stage-item", "[ステージ]アイテムパレット"},
    {kTargetCommonVar, "common-var", "コモン変数"},
    {kTargetStageVar, "stage-var", "ステージ変数"},
    {kTargetStageFile, "stage", "ステージファイル"},
    {kTargetFile, "file", "ファイル"},
}};

// Only 'A' to 'Z' change; every other byte, including CP932 bytes, passes through unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Lower(x) == Lower(y);
         });
}

}  // namespace

const cTargetInfo& TargetInfo(eTarget target) {
  // An out-of-range target reads the generic file row instead of going past the array.
  return kTargets[static_cast<std::size_t>(target < kTargetCount ? target : kTargetFile)];
}

std::optional<eTarget> TargetByKey(std::string_view key) {
  std::string_view bare = key;
  // ".dat" is stripped in any case, but only when something precedes it: "Sound.DAT" becomes
  // "Sound", while ".dat" alone stays as it is.
  if (bare.size() > 4 && SameKey(bare.substr(bare.size() - 4), ".dat")) bare.remove_suffix(4);
  for (const cTargetInfo& info : kTargets) {
    const bool table = IsTable(info.m_nTarget);
    // Table keys compare with the stripped, case-folded text, so "sound.dat" finds kTargetSound;
    // all other keys must match the untouched argument exactly, so "Block" or "block.dat" find
    // nothing.
    if (table ? SameKey(bare, info.m_szKey) : key == info.m_szKey) return info.m_nTarget;
  }
  return std::nullopt;
}

std::string TargetText(eTarget target, std::int32_t number, std::string_view file) {
  std::string text = TargetInfo(target).m_szLabel;
  // File targets ignore the number: the stored CP932 path is converted to UTF-8 and follows the
  // label.
  if (IsFileTarget(target)) return text + " " + text::Cp932ToUtf8(file);
  char digits[16];
  // The number is padded to three digits (12 gives " 012"); a wider number keeps all its digits,
  // and 16 bytes hold any int.
  std::snprintf(digits, sizeof digits, " %03d", static_cast<int>(number));
  return text + digits;
}

std::string PathKey(std::string_view stored) {
  std::string key;
  key.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const char c = stored[i];
    // A lead byte and the byte after it are copied unchanged, so a second byte that looks like a
    // letter or '/' is neither folded nor turned into '\'; a lead byte at the very end is treated
    // as a single byte.
    if (text::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < stored.size()) {
      key += c;
      key += stored[++i];
      continue;
    }
    key += c == '/' ? '\\' : Lower(c);
  }
  while (key.size() >= 2 && key[0] == '.' && key[1] == '\\') key.erase(0, 2);
  return key;
}

}  // namespace mn::refs
