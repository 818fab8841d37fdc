/*
 * Describes the settings dialog, the event dialog and the event page as static field tables, and
 * adjusts each field's state while a form is shown. The tables are handed out as spans over
 * file-scope arrays. cWorldMapFieldRules::State starts from the base rules' state and then
 * overrides four things from the current form values: the variable selector, the graphic selector,
 * the enabling of the variable condition, and the start position bounds.
 */
#include "worldmap/world_map_forms.h"

#include <algorithm>
#include <cstring>

#include "base/error_log.h"
#include "flow/selector_texts.h"
#include "model/database/database_forms.h"
#include "text/cp932.h"
#include "worldmap/world_event.h"
#include "worldmap/world_map.h"

namespace mn::worldmap {
namespace {

using record::cFieldDesc;
using K = record::eFieldKind;

// Byte limit for the event name and the world name line fields.
constexpr int kNameMaxBytes = 20;
// Bounds both the variable value and the total score, in either sign.
constexpr int kScoreLimit = 999999;

const record::cFileChooserDesc kStageChooser{"data\\stg4", "StageFile ( *.stg4_* )", "*.stg4_*",
                                             "ステージファイルの選択"};
const record::cFileChooserDesc kBackChooser{"bmp\\", "BitmapFile ( *.bmp )", "*.bmp", "背景画像の選択", true};

const char* const kEventTypes[] = {"ワールド", "道", "壁"};
const char* const kOnGameClear[] = {"しない", "2周目へ突入", "タイトルへ戻る"};
const char* const kCompares[] = {"である", "でない", "以上", "以下", "より上", "より下"};

// The field keeps a pointer to chooser, so the chooser must outlive the table, as the file-scope
// choosers do.
constexpr cFieldDesc Path(const char* key, const char* label, const record::cFileChooserDesc& chooser) {
  cFieldDesc d{key, label, K::Path, 0, 0, 1, model::kPathMaxBytes};
  d.m_pChooser = &chooser;
  return d;
}
constexpr cFieldDesc Inline(cFieldDesc d) {
  d.m_bInline = true;
  return d;
}
constexpr cFieldDesc When(cFieldDesc d, const char* controller, std::uint32_t mask) {
  d.m_enable = {controller, mask};
  return d;
}

// The start position maxima are one less than the largest width and height; State narrows them
// further to the size being set.
const cFieldDesc kSettings[] = {
    {"m_nWidth", "横幅", K::Number, 20, 200},
    {"m_nHeight", "縦幅", K::Number, 15, 150},
    {"m_nStartX", "初期位置 X", K::Number, 0, 199},
    {"m_nStartY", "初期位置 Y", K::Number, 0, 149},
    {"m_nBackColor", "背景色", K::Number, 16, 207},
    {"m_nUseBackImage", "背景画像を使用する", K::Check, 0, 1},
    When(Path("m_strBackImage", "背景画像", kBackChooser), "m_nUseBackImage", record::Bit(1)),
    {nullptr, "※背景色→背景画像の順で表示されます。", K::Label},
};

const cFieldDesc kEvent[] = {
    {"m_strName", "イベント名", K::Line, 0, 0, 1, kNameMaxBytes},
};

const cFieldDesc kPage[] = {
    {"m_nType", "種類", K::Options, 0, 2, 1, 0, kEventTypes},
    {"m_nGraphic", "グラフィック", K::Options, 0, 0},
    {"m_nWorldNumber", "ワールド番号", K::Number, 0, kMaxWorldNumber},
    {"m_strWorldName", "ワールド名", K::Line, 0, 0, 1, kNameMaxBytes},
    Path("m_strStageFile", "開始ステージ", kStageChooser),
    {"m_nPassable", "クリアしなくても通行可能", K::Check, 0, 1},
    {"m_nPlayableAfterClear", "クリア後でもプレイ可能", K::Check, 0, 1},
    {"m_nOnGameClear", "ゲームクリア時", K::Options, 0, 2, 1, 0, kOnGameClear},
    {nullptr, "出現条件", K::Group},
    {"m_nAppearWorld", "クリア済みのワールド番号", K::Number, 0, kMaxWorldNumber},
    {"m_nVariable", "変数", K::Variable, 0, 0},
    {"m_nVariableValue", "値", K::Number, -kScoreLimit, kScoreLimit},
    Inline({"m_nCompare", "", K::Options, 0, 5, 1, 0, kCompares}),
    {"m_nTotalScore", "トータルスコア（以上）", K::Number, -kScoreLimit, kScoreLimit},
};

// Fields without a key, such as labels and groups, never match.
bool Is(const cFieldDesc& field, const char* key) { return field.m_szKey && std::strcmp(field.m_szKey, key) == 0; }

}  // namespace

std::span<const cFieldDesc> WorldMapSettingsForm() { return kSettings; }
std::span<const cFieldDesc> WorldEventForm() { return kEvent; }
std::span<const cFieldDesc> WorldEventPageForm() { return kPage; }

std::string PageLineText(int worldNumber) { return text::Cp932(base::Format("ワールド番号 %d", worldNumber)); }

record::cFieldState cWorldMapFieldRules::State(const cFieldDesc& field, const record::cFormValues& values) const {
  record::cFieldState state = iFieldRules::State(field, values);
  // Option 0 is "変数条件なし", so a stored 0 means no condition and the variable texts start at index
  // 1.
  if (field.m_eKind == K::Variable) {
    state.m_nVarScope = 0;
    state.m_nMin = 0;
    state.m_options = flow::VariableTexts(m_names, 0);
    state.m_options.insert(state.m_options.begin(), "変数条件なし");
  } else if (Is(field, "m_nGraphic")) {
    // A stored row past the picture stays choosable rather than being lost.
    const auto rows = std::max<std::int64_t>({m_nEventGraphicRows, values.Value("m_nGraphic") + 1, 1});
    // Example: with 4 picture rows and a stored graphic of 6, rows is 7 and the options run from
    // "0" to "6"; with no picture and graphic 0, rows is 1.
    state.m_nMin = 0;
    state.m_nMax = rows - 1;
    state.m_options.clear();
    for (std::int64_t row = 0; row < rows; ++row) state.m_options.push_back(std::to_string(row));
  } else if (Is(field, "m_nVariableValue") || Is(field, "m_nCompare")) {
    // Value and comparison are disabled while the selector is at 0 and never enabled against the
    // base rules.
    state.m_bEnabled = state.m_bEnabled && values.Value("m_nVariable") != 0;
  } else if (Is(field, "m_nStartX") || Is(field, "m_nStartY")) {
    // Example: width 50 gives m_nStartX a max of 49. With no width value, the default of max + 1
    // leaves max unchanged, and the clamp keeps it within the table's range.
    const std::int64_t side = values.Value(Is(field, "m_nStartX") ? "m_nWidth" : "m_nHeight", state.m_nMax + 1);
    state.m_nMax = std::clamp<std::int64_t>(side - 1, state.m_nMin, state.m_nMax);
  }
  return state;
}

}  // namespace mn::worldmap
