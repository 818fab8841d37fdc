/*
 * Builds the database window's editing forms as static tables of field descriptors, one per record
 * kind, and hands them out as spans through the *Form functions. Shared pieces are made by small
 * helpers and copied into each table: the name, the same-as-file-name flag, path fields with their
 * file choosers, and the preview's sample controls. SampleRange gives the sample number's and
 * start cell's ranges at run time. The list-text helpers format one frame or one sword position
 * for the editors' lists.
 */
#include "model/database/database_forms.h"

#include <cstdio>
#include <iterator>

#include "model/entries/entry_base.h"
#include "model/entries/entry_forms.h"

namespace mn::model {
namespace {

using C = record::eFieldKind;

const cFileChooserDesc kExcBmpChooser{"bmp\\chara_sp\\", "BitmapFile ( *.bmp )", "*.bmp", "専用bmpの選択", true};
const cFileChooserDesc kSwordChooser{"bmp\\sword\\", "BitmapFile ( *.bmp )", "*.bmp", "ビットマップの選択", true};
const cFileChooserDesc kEffectChooser{"bmp\\effect\\", "BitmapFile ( *.bmp )", "*.bmp", "ビットマップの選択", true};
const cFileChooserDesc kPictureChooser{"bmp\\picture\\", "BitmapFile ( *.bmp )", "*.bmp", "ビットマップの選択", true};
const cFileChooserDesc kSoundChooser{"wave", "WaveFile ( *.wav )", "*.wav", "効果音の選択", true};
const cFileChooserDesc kBgmChooser{"bgm\\", "BgmFile ( *.mid;*.ogg )", "*.mid;*.ogg", "BGMの選択", true};

// A stored path with its "参照" chooser.
constexpr cFieldDesc Path(const char* key, const char* label, const cFileChooserDesc& chooser) {
  // Min and max stay 0, and the length limit kPathMaxBytes is what bounds a path. The descriptor
  // keeps a pointer to the chooser rather than a copy, so each chooser is a namespace-scope object
  // that lives as long as the forms.
  cFieldDesc d{key, label, C::Path, 0, 0, 1, kPathMaxBytes};
  d.m_pChooser = &chooser;
  return d;
}

const char* const kSwordDirections[] = {"前", "後", "上", "下"};
// These are shown for the scale field's values m_nMin..m_nMax, 2..10. Value 3 is index 1, "×9", a
// giant 3 × 3 cells wide.
const char* const kGiantScales[] = {"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"};

const cFieldDesc kName{"m_strName", "名前", C::Line, 0, 0, 1, kNameMaxBytes};
const cFieldDesc kSameName{"m_bSameAsFileName", "ファイル名と同じ", C::Check, 0, 1};

// The name of an entry that may follow its file name: editable only while the flag is off.
cFieldDesc FollowingName() {
  // Keep kName defined above this. kFollowingName is built from it at start-up, and objects of one
  // file are initialised in declaration order.
  cFieldDesc d = kName;
  d.m_enable = {"m_bSameAsFileName", record::Bit(0)};
  return d;
}
const cFieldDesc kFollowingName = FollowingName();

// The preview's graphic: kind, number (its range and "一覧" follow the kind) and start
// cell, as members of record (nullptr: the animation itself; the set: its pattern 0).
cFieldDesc SampleKind(const char* record) {
  cFieldDesc d{"m_nSampleKind", "サンプルの種類", C::Options, 0, 4, 1, 0, GraphicKindNames()};
  d.m_szRecord = record;
  return d;
}
cFieldDesc SampleNo(const char* record) {
  // The range follows the sample kind that m_szScopeKey names (SampleRange); 1..119 is only what
  // the descriptor itself carries.
  cFieldDesc d{"m_nSampleNo", "サンプル", C::Graphic, 1, 119};
  d.m_szRecord = record;
  d.m_szScopeKey = "m_nSampleKind";
  return d;
}
cFieldDesc SampleStart(const char* record) {
  cFieldDesc d{"m_nSampleStart", "コマ（開始位置）", C::Number, 0, 19};
  d.m_szRecord = record;
  return d;
}

// An animation's frame holds the cell shown, how long it shows, and whether the frame runs the
// commands; FrameListText marks such a frame "実行".
const cFieldDesc kAnimeFrame[] = {
    {"m_nCell", "コマ", C::Number, 0, 299},
    {"m_nTime", "表示時間(1/10s)", C::Number, 1, 9999},
    {"m_bRunCommands", "コマンドを実行する", C::Check, 0, 1},
};

constexpr cFieldDesc kSampleGroup{nullptr, "サンプル", C::Group};

// The number's and the start cell's ranges follow the sample kind (SampleRange).
const cFieldDesc kAnime[] = {
    kName, kSampleGroup, SampleKind(nullptr), SampleNo(nullptr), SampleStart(nullptr),
};

// The sample controls of a set edit its standing pattern's: every pattern previews it.
constexpr const char* kStandPattern = "m_listPatterns[0]";
const cFieldDesc kAnimeSet[] = {
    kName,
    {"m_nInvincibleOffset", "無敵時のコマのズレ", C::Number, 0, 999},
    {"m_nBlockOffset", "ブロック時のコマのズレ", C::Number, 0, 999},
    {"m_nFlyOffset", "飛行時のコマのズレ", C::Number, 0, 999},
    kSampleGroup,
    SampleKind(kStandPattern),
    SampleNo(kStandPattern),
    SampleStart(kStandPattern),
};

// The scale means something only for a giant.
cFieldDesc GiantScale() {
  cFieldDesc d{"m_nGiantScale", "巨大化の倍率", C::Options, 2, 10, 1, 0, kGiantScales};
  d.m_enable = {"m_nGiant", record::Bit(1)};
  return d;
}

const cFieldDesc kCharaExcBmp[] = {
    kSameName,
    kFollowingName,
    Path("m_strPath", "ファイル", kExcBmpChooser),
    {"m_nGiant", "巨大キャラ", C::Check, 0, 1},
    GiantScale(),
};

// The offsets reach ±320 and ±240, and the source rectangle stays within 640 × 480.
const cFieldDesc kSwordPos[] = {
    {"m_nOffsetX", "位置のズレX(dot)", C::Number, -320, 320},
    {"m_bFlipX", "右向きなら反転", C::Check, 0, 1},
    {"m_nOffsetY", "位置のズレY(dot)", C::Number, -240, 240},
    {"m_bFlipY", "右向きなら反転", C::Check, 0, 1},
    {"m_nDirection", "方向", C::Options, 0, 3, 1, 0, kSwordDirections},
    {"m_nSrcX", "表示元座標X", C::Number, 0, 639},
    {"m_nSrcY", "表示元座標Y", C::Number, 0, 479},
    {"m_nWidth", "横幅", C::Number, 0, 640},
    {"m_nHeight", "縦幅", C::Number, 0, 480},
    {"m_nTime", "表示時間(1/10s)", C::Number, 0, 999},
};

const cFieldDesc kSwordType[] = {
    kSameName,
    kFollowingName,
    Path("m_strBmpLeft", "ビットマップ（左向き用）", kSwordChooser),
    Path("m_strBmpRight", "ビットマップ（右向き用）", kSwordChooser),
};

const cFieldDesc kEffect[] = {
    kSameName,
    kFollowingName,
    Path("m_strPath", "ファイル", kEffectChooser),
    {"m_nWidth", "横幅", C::Number, 1, 640},
    {"m_nHeight", "縦幅", C::Number, 1, 480},
    {"m_bAllowGiant", "巨大化を許可", C::Check, 0, 1},
};

// Unlike an animation frame, the cell may reach 640 and the time may be 0, while a new
// cEffectFrame starts at time 1.
const cFieldDesc kEffectFrame[] = {
    {"m_nCell", "コマ", C::Number, 0, 640},
    {"m_nTime", "表示時間(1/10s)", C::Number, 0, 999},
};

// The type's texts, and the parameters' labels and ranges, come from the type tables
// through the rules (cDatabaseFieldRules); the labels here only hold their place.
const cFieldDesc kTypedEffect[] = {
    kName,
    {"m_nType", "効果", C::Options, 1, 16},
    {"m_anParam[0]", "パラメーター1", C::Number, -9999, 9999},
    {"m_anParam[1]", "パラメーター2", C::Number, -9999, 9999},
    {"m_anParam[2]", "パラメーター3", C::Number, -9999, 9999},
    {"m_anParam[3]", "パラメーター4", C::Number, -9999, 9999},
    {"m_anParam[4]", "パラメーター5", C::Number, -9999, 9999},
};

// Pictures, sounds and music: the same fields, each with its own chooser.
const cFieldDesc kPicture[] = {kSameName, kFollowingName, Path("m_strPath", "ファイル", kPictureChooser)};
const cFieldDesc kSound[] = {kSameName, kFollowingName, Path("m_strPath", "ファイル", kSoundChooser)};
const cFieldDesc kBgm[] = {kSameName, kFollowingName, Path("m_strPath", "ファイル", kBgmChooser)};

}  // namespace

std::span<const cFieldDesc> AnimeFrameForm() { return kAnimeFrame; }
std::span<const cFieldDesc> AnimeForm() { return kAnime; }
std::span<const cFieldDesc> AnimeSetForm() { return kAnimeSet; }
std::span<const cFieldDesc> CharaExcBmpForm() { return kCharaExcBmp; }
std::span<const cFieldDesc> SwordPosForm() { return kSwordPos; }
std::span<const cFieldDesc> SwordTypeForm() { return kSwordType; }
std::span<const cFieldDesc> EffectForm() { return kEffect; }
std::span<const cFieldDesc> EffectFrameForm() { return kEffectFrame; }
std::span<const cFieldDesc> TypedEffectForm() { return kTypedEffect; }
std::span<const cFieldDesc> PictureForm() { return kPicture; }
std::span<const cFieldDesc> SoundForm() { return kSound; }
std::span<const cFieldDesc> BgmForm() { return kBgm; }

// Exclusive bitmaps with 5 rows give numbers 1..4 and start 0..239, with no list button. With 1
// row the maximum is 0, below the minimum, and the number is disabled. Characters give
// 1..kMaxGraphicNo and start 0..19. Every other kind keeps the number but fixes the start at 0 and
// disables it.
cSampleRange SampleRange(int sampleKind, int charaExcBmpRows) {
  if (sampleKind == kGraphicExc) return {1, charaExcBmpRows - 1, charaExcBmpRows > 1, 0, 239, true, false};
  if (sampleKind == kGraphicChara) return {1, kMaxGraphicNo, true, 0, 19, true, true};
  return {1, kMaxGraphicNo, true, 0, 0, false, true};
}

const record::cFileChooserDesc& SoundFileChooser() { return kSoundChooser; }

std::string FrameListText(int cell, int time, bool runCommands) {
  // Cell 12 and time 5 give "実行 12-5" with runCommands and "12-5" without it.
  return (runCommands ? "実行 " : "") + std::to_string(cell) + "-" + std::to_string(time);
}

const char* SwordDirectionName(int direction) {
  // The bound is the table's own size, 4, so both -1 and 4 give "".
  return direction >= 0 && direction < static_cast<int>(std::size(kSwordDirections))
             ? kSwordDirections[direction]
             : "";
}

std::string SwordPosListText(const cSwordPos& pos) {
  // snprintf cuts the text at 127 bytes rather than overrunning. Direction 2 at (-10,5), 32 × 16,
  // time 3 gives "上(-10,5) 横32 縦16 時間3", and a direction outside 0..3 leaves the name empty.
  char text[128];
  std::snprintf(text, sizeof text, "%s(%d,%d) 横%d 縦%d 時間%d", SwordDirectionName(pos.m_nDirection),
                pos.m_nOffsetX, pos.m_nOffsetY, pos.m_nWidth, pos.m_nHeight, pos.m_nTime);
  return text;
}

}  // namespace mn::model
