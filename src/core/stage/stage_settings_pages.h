#pragma once
// "ステージの設定" as data: the pages "基本設定", "高度な設定" and "高度な設定2" over the
// working copy (stage_settings_work.h), and the form of the background editor "背景".
#include <span>

#include "record/field_desc.h"

namespace mn::stage {

std::span<const record::cFormPage> StageSettingsPages();
std::span<const record::cFieldDesc> BackgroundForm();

// What the page's buttons are called by: the background list's "挿入", "編集", "削除"
// and the music "再生". The list itself is the window's, shown in the group titled
// kBackgroundGroup.
inline constexpr const char* kInsertBackground = "insertBackground";
inline constexpr const char* kEditBackground = "editBackground";
inline constexpr const char* kDeleteBackground = "deleteBackground";
inline constexpr const char* kPlayStageBgm = "playBgm";
inline constexpr const char* kBackgroundGroup = "背景";
// The background editor's colour number, beside which the window shows the colour.
inline constexpr const char* kBackgroundColourKey = "m_nColor";

inline constexpr int kStageNameMaxBytes = 30;
inline constexpr int kBackgroundPathMaxBytes = 259;
inline constexpr int kMaxBackgrounds = 99;

}  // namespace mn::stage
