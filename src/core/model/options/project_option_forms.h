#pragma once
// The property sheet "プロジェクトオプション" as data: the page "全般" (the default
// entries, the test-play game program, the old-stage mode) and the page
// "継承のデフォルト" (the nine default palettes and the 183 inheritance check boxes).
#include <span>

#include "record/field_desc.h"

namespace mn::model {

class cProjectOption;

std::span<const record::cFormPage> ProjectOptionPages();

// The buttons of "全般" that open the entry editor on a default entry.
inline constexpr const char* kDefBlockButton = "defaultBlock";
inline constexpr const char* kDefCharaButton = "defaultChara";
inline constexpr const char* kDefItemButton = "defaultItem";

// The longest game program path the test play hands over, in CP932 bytes.
inline constexpr int kGameExeMaxBytes = 259;

// Whether the page's check boxes bind each inheritance flag exactly once, in number
// kDefInheritCheckCount, and every flag vector of options has its size: what the page
// needs before it opens.
bool DefInheritChecksMatch(std::span<const record::cFieldDesc> fields, const cProjectOption& options);

}  // namespace mn::model
