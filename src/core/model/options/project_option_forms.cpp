/*
 * Describes the two pages of the project options editor as field descriptors: a fixed general
 * page, and an inheritance-defaults page built once into a static form table. Each check box of
 * that page is keyed "m_abbDefInherit[n]", with n from CheckNumber, and each palette combo is
 * keyed by its member name and kind. DefInheritChecksMatch confirms that a field list covers every
 * flag number exactly once.
 */
#include "model/options/project_option_forms.h"

#include <string>
#include <string_view>
#include <vector>

#include "model/options/inherit_groups.h"
#include "model/options/project_option.h"
#include "record/field_ref.h"
#include "record/form_table.h"

namespace mn::model {
namespace {

using record::cFieldDesc;
using K = record::eFieldKind;

const char* const kOldStageModes[] = {"旧バージョンのステージファイルを「old_ver」フォルダへ移動(推奨)",
                                      "旧バージョンのステージファイルをそのまま残す",
                                      "旧バージョンのステージファイルを削除"};
const record::cFileChooserDesc kGameExeChooser{".\\", "ExeFile ( *.exe )", "*.exe", "ゲームプログラムの選択"};

// m_nOldStageMode offers three texts, so its m_nMax is 2. The game path field is enabled through
// m_bAutoGameExe.
const cFieldDesc kGeneral[] = {
    {.m_szLabel = "パレットデータのデフォルト設定", .m_eKind = K::Group},
    {.m_szKey = kDefBlockButton, .m_szLabel = "ブロック", .m_eKind = K::Button},
    {.m_szKey = kDefCharaButton, .m_szLabel = "キャラ", .m_eKind = K::Button, .m_bInline = true},
    {.m_szKey = kDefItemButton, .m_szLabel = "アイテム", .m_eKind = K::Button, .m_bInline = true},
    {.m_szLabel = "テストプレイ用ゲームプログラムのパス", .m_eKind = K::Group},
    {.m_szKey = "m_bAutoGameExe", .m_szLabel = "自動で取得", .m_eKind = K::Check},
    {.m_szKey = "m_strGameExe",
     .m_eKind = K::Path,
     .m_nMaxBytes = kGameExeMaxBytes,
     .m_enable = {"m_bAutoGameExe", record::Bit(0)},
     .m_pChooser = &kGameExeChooser},
    {.m_szLabel = "ミルネスタバージョンアップ後の「ステージの上書き保存」", .m_eKind = K::Group},
    {.m_szKey = "m_nOldStageMode", .m_eKind = K::Options, .m_nMax = 2, .m_options = kOldStageModes},
    {.m_szLabel = "※「stg4」フォルダにステージを保存していないとこの設定は機能しません。", .m_eKind = K::Label},
};

// The default palettes a situation offers: "ステージ" and "コモン→配置" choose between
// no parent and the common palette, "ステージ→配置" between none and the stage palette.
const char* const kCommonChoices[] = {"継承しない", "コモンパレット"};
const char* const kStageChoices[] = {"継承しない", "ステージパレット"};
// The stage-placing combo stores 0 or 2 through this value table, instead of its choice index 0 or
// 1.
const std::uint8_t kStageChoiceValues[] = {0, 2};
const char* const kSituations[] = {"ステージ", "コモン→配置", "ステージ→配置"};
const char* const kPaletteMembers[] = {"m_nDefPaletteStage", "m_nDefPaletteCommonPlace", "m_nDefPaletteStagePlace"};
const char* const kKindTitles[] = {"ブロック", "キャラ", "アイテム"};
constexpr int kGroupCounts[] = {cEdBlock::kGroupCount, cEdChara::kGroupCount, cEdItem::kGroupCount};
// The character groups are shown in two columns; the second starts here.
constexpr int kCharaSplit = 19;
constexpr const char* kInheritKey = "m_abbDefInherit";

// Check box number of a flag (DefInheritSlot's order).
int CheckNumber(int kind, int situation, int flag) {
  // Numbers run kind by kind, each kind taking three situations of its group count. For kind index
  // 1 (characters), situation 2 and flag 5: n = 3 * 11 = 33, plus 2 * 37 + 5, which gives 112.
  int n = 0;
  for (int k = 0; k < kind; ++k) n += 3 * kGroupCounts[k];
  return n + situation * kGroupCounts[kind] + flag;
}

void Palettes(record::cFormTable& t, int kind) {
  for (int situation = 0; situation < 3; ++situation) {
    // The key is the situation's member name followed by [kind]. It goes through t.Keep because
    // the temporary string ends with the statement.
    cFieldDesc& combo = t.Add({.m_szKey = t.Keep(std::string(kPaletteMembers[situation]) + "[" +
                                                   std::to_string(kind) + "]"),
                               .m_szLabel = kSituations[situation],
                               .m_eKind = K::Options,
                               .m_nMax = 1,
                               .m_options = situation == 2 ? kStageChoices : kCommonChoices});
    if (situation == 2) combo.m_values = kStageChoiceValues;
  }
}

// A row of column titles over the three check boxes of each group.
void CheckTitles(record::cFormTable& t) {
  t.Label("");
  for (const char* situation : kSituations) t.Label(situation, true);
}

void Flags(record::cFormTable& t, int kind, int first, int end) {
  const std::span<const char* const> labels = InheritGroupLabels(kind);
  for (int flag = first; flag < end; ++flag) {
    // Each group row gets its label and then three inline boxes, one per situation in kSituations
    // order.
    t.Label(labels[static_cast<std::size_t>(flag)]);
    for (int situation = 0; situation < 3; ++situation)
      t.Add({.m_szKey = t.Keep(std::string(kInheritKey) + "[" + std::to_string(CheckNumber(kind, situation, flag)) + "]"),
             .m_eKind = K::Check,
             .m_bInline = true});
  }
}

void Kind(record::cFormTable& t, int kind, int first, int end, const char* title) {
  t.Group(title);
  // Only a kind's first part carries its palette combos, so the second character column shows only
  // flags.
  if (first == 0) Palettes(t, kind);
  CheckTitles(t);
  Flags(t, kind, first, end);
}

const record::cFormTable& InheritTable() {
  // Built once on first use; the static keeps the table alive, and with it the span that
  // ProjectOptionPages hands out.
  static const record::cFormTable table = [] {
    record::cFormTable t;
    Kind(t, kKindBlock, 0, cEdBlock::kGroupCount, kKindTitles[kKindBlock]);
    Kind(t, kKindItem, 0, cEdItem::kGroupCount, kKindTitles[kKindItem]);
    // Blocks and items share the first column; the characters' groups 0 to 18 fill the second
    // column and groups 19 to 36 the third.
    t.Column();
    Kind(t, kKindChara, 0, kCharaSplit, kKindTitles[kKindChara]);
    t.Column();
    Kind(t, kKindChara, kCharaSplit, cEdChara::kGroupCount, "キャラ（続き）");
    return t;
  }();
  return table;
}

}  // namespace

std::span<const record::cFormPage> ProjectOptionPages() {
  static const record::cFormPage pages[] = {{"全般", kGeneral}, {"継承のデフォルト", InheritTable().Fields()}};
  return pages;
}

bool DefInheritChecksMatch(std::span<const record::cFieldDesc> fields, const cProjectOption& options) {
  std::vector<int> seen(kDefInheritCheckCount, 0);
  int count = 0;
  for (const cFieldDesc& field : fields) {
    if (field.m_eKind != K::Check || !field.m_szKey) continue;
    std::string_view name;
    int index = -1;
    if (!record::SplitIndexedName(field.m_szKey, name, index) || name != kInheritKey) continue;
    // An index outside 0..182, or one met a second time, fails at once; seen[index]++ marks the
    // index while testing it.
    if (index < 0 || index >= kDefInheritCheckCount || seen[static_cast<std::size_t>(index)]++ != 0) return false;
    ++count;
  }
  // All 183 numbers must appear, and DefInheritSizesOk must also hold for options.
  return count == kDefInheritCheckCount && options.DefInheritSizesOk();
}

}  // namespace mn::model
