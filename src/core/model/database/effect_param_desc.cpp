/*
 * Holds the tables that describe each character-effect and screen-effect type: its name, its speed
 * note and five parameter descriptors, indexed by the type number a record stores. Lookups go
 * through TypeIn, which falls back to the empty entry 0. A type change in the editor resets the
 * record's parameters to the new entry's defaults. Descriptors that several types share are named
 * constants.
 */
#include "model/database/effect_param_desc.h"

namespace mn::model {
namespace {

using P = cEffectParamDesc;
// This is the unused parameter. Its empty label makes Used() false, and its default 0 is what a
// type change writes into that slot.
constexpr P kNone{"", 0, 0, 0};
constexpr P kTime5{"実行時間(1/10s)", 1, 9999, 5};
constexpr P kTime10{"実行時間(1/10s)", 1, 9999, 10};

constexpr const char* kNoteEmpty = "Direct3D有効時：\nDirect3D無効時：";
constexpr const char* kNoteRatherSlow = "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い";
constexpr const char* kNoteFast = "Direct3D有効時：速い\nDirect3D無効時：速い";
constexpr const char* kNoteSlow = "Direct3D有効時：遅い\nDirect3D無効時：遅い";
constexpr const char* kNoteTooSlow = "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅過ぎ";

constexpr std::array<P, 5> kSplitChara{kTime5, P{"開始位置(dot)", 0, 999, 0},
                                       P{"終了位置(dot)", 0, 999, 32}, P{"分割数", 2, 16, 4}, kNone};
constexpr std::array<P, 5> kWaveChara{kTime5, P{"開始幅(dot)", 0, 999, 0}, P{"終了幅(dot)", 0, 999, 32},
                                      P{"波の数", 2, 16, 2}, P{"波の粗さ(dot)", 1, 4, 2}};
constexpr std::array<P, 5> kRotateChara{kTime10, P{"開始角度", 0, 9999, 0},
                                        P{"終了角度", 0, 9999, 1440}, kNone, kNone};

// The index is the type number, so entry 13 is the one kCharaEffectColour names. Inserting or
// removing an entry changes what stored types mean. The size fixes 17 entries and each must be
// listed, since a missing one would get null labels that Used() reads.
const cEffectTypeDesc kCharaTypes[kCharaEffectTypeCount] = {
    {"", "", {kNone, kNone, kNone, kNone, kNone}},
    {"破裂", kNoteEmpty,
     {kTime5, P{"開始位置(dot)", 0, 999, 0}, P{"終了位置(dot)", 0, 999, 32}, kNone, kNone}},
    {"分割（横）", kNoteEmpty, kSplitChara},
    {"分割（縦）", kNoteEmpty, kSplitChara},
    {"波（横）", kNoteRatherSlow, kWaveChara},
    {"波（縦）", kNoteRatherSlow, kWaveChara},
    {"点滅", kNoteFast, {kTime10, P{"点滅間隔(1/60s)", 1, 9999, 2}, kNone, kNone, kNone}},
    {"回転A", "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視",
     kRotateChara},
    {"回転B",
     "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：やや遅い。巨大キャラには描画精度重視",
     kRotateChara},
    {"回転（奥）", kNoteEmpty,
     {kTime10, P{"開始位置(dot)", 0, 9999, 0}, P{"終了位置(dot)", 0, 9999, 256}, kNone, kNone}},
    {"円", kNoteRatherSlow,
     {kTime5, P{"開始半径(dot)", 0, 32, 32}, P{"終了半径(dot)", 0, 32, 0}, P{"円の粗さ(dot)", 1, 4, 2},
      kNone}},
    {"拡大", kNoteEmpty,
     {kTime10, P{"開始幅(dot)", 0, 320, 32}, P{"終了幅(dot)", 0, 320, 64}, kNone, kNone}},
    {"レンズ", kNoteSlow,
     {kTime10, P{"開始距離", 0, 100, 100}, P{"終了距離", 0, 100, 5}, P{"ズレX(dot)", -16, 16, 0},
      P{"ズレY(dot)", -16, 16, 0}}},
    {"色変化",
     "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→やや遅い",
     {kTime10, P{"開始合成度", 1, 4, 1}, P{"終了合成度", 1, 4, 1}, P{"色", 16, 207, 16}, kNone}},
    {"半透明",
     "Direct3D有効時：画面エフェクト実行中は遅い\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→遅過ぎ",
     {kTime10, P{"点滅間隔(1/60s)", 1, 9999, 9999}, kNone, kNone, kNone}},
    {"モザイク", "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上だと遅い",
     {kTime10, P{"開始強度", 1, 16, 1}, P{"終了強度", 1, 16, 8}, kNone, kNone}},
    {"ぼかし", "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上でのみ有効。遅い",
     {kTime10, P{"開始強度", 1, 1, 1}, P{"終了強度", 1, 4, 4}, kNone, kNone}},
};

// This table is indexed by type number like the character table, with 14 entries. Its limits reach
// 640 and 480 dots, so a type with the same name can carry other ranges and defaults here: the
// circle's roughness default is 8, against the character's 2.
const cEffectTypeDesc kScrTypes[kScrEffectTypeCount] = {
    {"", "", {kNone, kNone, kNone, kNone, kNone}},
    {"移動", kNoteEmpty,
     {kTime10, P{"開始座標X(dot)", -640, 640, 0}, P{"開始座標Y(dot)", -480, 480, 0},
      P{"終了座標X(dot)", -640, 640, 640}, P{"終了座標Y(dot)", -480, 480, 0}}},
    {"振動（横）", kNoteEmpty,
     {kTime10, P{"振動幅(dot)", 1, 640, 4}, P{"振動回数", 1, 9999, 4}, kNone, kNone}},
    {"振動（縦）", kNoteEmpty,
     {kTime10, P{"振動幅(dot)", 1, 480, 4}, P{"振動回数", 1, 9999, 4}, kNone, kNone}},
    {"分割（横）", kNoteEmpty,
     {kTime10, P{"開始位置(dot)", 0, 640, 0}, P{"終了位置(dot)", 0, 640, 640}, P{"分割数", 2, 240, 15},
      kNone}},
    {"分割（縦）", kNoteEmpty,
     {kTime10, P{"開始位置(dot)", 0, 480, 0}, P{"終了位置(dot)", 0, 480, 480}, P{"分割数", 2, 320, 20},
      kNone}},
    {"波（横）", kNoteRatherSlow,
     {kTime10, P{"開始幅(dot)", 0, 640, 0}, P{"終了幅(dot)", 0, 640, 640}, P{"波の数", 2, 240, 4},
      P{"波の粗さ(dot)", 1, 48, 8}}},
    {"波（縦）", kNoteRatherSlow,
     {kTime10, P{"開始幅(dot)", 0, 480, 0}, P{"終了幅(dot)", 0, 480, 480}, P{"波の数", 2, 320, 4},
      P{"波の粗さ(dot)", 1, 64, 10}}},
    {"点滅", kNoteFast, {kTime10, P{"点滅間隔(1/60s)", 1, 9999, 10}, kNone, kNone, kNone}},
    {"回転", "Direct3D有効時：\nDirect3D無効時：遅い",
     {kTime10, P{"開始角度", 0, 9999, 0}, P{"終了角度", 0, 9999, 1440}, kNone, kNone}},
    {"円", kNoteRatherSlow,
     {kTime10, P{"開始半径(dot)", 0, 640, 640}, P{"終了半径(dot)", 0, 640, 0},
      P{"円の粗さ(dot)", 1, 48, 8}, kNone}},
    {"拡大", "Direct3D有効時：\nDirect3D無効時：やや遅い",
     {kTime10, P{"開始幅(dot)", 0, 6400, 640}, P{"終了幅(dot)", 0, 6400, 1280}, kNone, kNone}},
    {"レンズ", kNoteTooSlow,
     {kTime10, P{"開始距離", 0, 1500, 1500}, P{"終了距離", 0, 1500, 5}, P{"ズレX(dot)", -320, 320, 0},
      P{"ズレY(dot)", -240, 240, 0}}},
    {"モザイク", "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ",
     {kTime10, P{"開始強度", 1, 240, 1}, P{"終了強度", 1, 240, 60}, kNone, kNone}},
};

// A negative type, or one at or past the table's size such as 17 in the character table, gives
// entry 0, whose parameters are all unused.
const cEffectTypeDesc& TypeIn(std::span<const cEffectTypeDesc> table, int type) {
  return type >= 0 && static_cast<std::size_t>(type) < table.size()
             ? table[static_cast<std::size_t>(type)]
             : table[0];
}

// m_nType takes newType even when nothing else changes. Choosing the shown type again keeps the
// parameters, while any other choice overwrites all five, unused ones with 0. Character type 11
// chosen over 4 gives 10, 32, 64, 0, 0. A newType outside the table is stored as given and gets
// entry 0's zero defaults.
bool ChangeType(cTypedEffect& effect, const cEffectTypeDesc& desc, int newType, int shownType) {
  effect.m_nType = newType;
  if (newType == shownType) return false;
  for (int i = 0; i < kEffectParamCount; ++i)
    effect.m_anParam[i] = desc.m_aParams[static_cast<std::size_t>(i)].m_nDefault;
  return true;
}

}  // namespace

std::span<const cEffectTypeDesc> CharaEffectTypes() { return kCharaTypes; }
std::span<const cEffectTypeDesc> ScrEffectTypes() { return kScrTypes; }
const cEffectTypeDesc& CharaEffectType(int type) { return TypeIn(kCharaTypes, type); }
const cEffectTypeDesc& ScrEffectType(int type) { return TypeIn(kScrTypes, type); }

bool ChangeCharaEffectType(cCharaEffect& effect, int newType, int shownType) {
  return ChangeType(effect, CharaEffectType(newType), newType, shownType);
}

bool ChangeScrEffectType(cScrEffect& effect, int newType, int shownType) {
  return ChangeType(effect, ScrEffectType(newType), newType, shownType);
}

}  // namespace mn::model
