#pragma once
// Opens the place of a use: a placed entry's editor on the page of the field, with the
// stage scrolled to its cell (another stage is opened first, after the save question
// when the open one has changes); a palette entry's editor on that page; the database
// window on the table's page at the row; the stage settings, the system settings, the
// world map or the project options. While another window runs modally only the entry
// editors open (over it); anything else says so.
#include "refs/use_place.h"

namespace mn::editor {

class cStageWindow;

void OpenPlace(cStageWindow& window, const refs::cPlace& place);

// Said when the place cannot open while another window runs.
inline constexpr const char* kCloseWindowsFirst = "この場所は、開いているウィンドウを閉じてから開いてください。";

}  // namespace mn::editor
