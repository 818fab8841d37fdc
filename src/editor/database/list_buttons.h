#pragma once
// The buttons under a record list of the database window: "新規" adds a new record at
// the end, "クリア" puts the record under the caret back to its defaults and "データ数"
// asks for the number of records. A success is a list edit of the list's dialog.
#include <QString>

class QBoxLayout;
class QWidget;

namespace mn::editor {

class cListEditor;

enum class eListButton { New, Clear, Count };

// Builds the three buttons into layout for list; maxCount bounds "データ数" (1..maxCount).
void AddListButtons(QWidget* parent, QBoxLayout* layout, cListEditor& list, int maxCount);

// What a button does; count is the "データ数" answer (asked for when null). True when the
// list changed.
bool RunListButton(cListEditor& list, eListButton button, int maxCount, const int* count = nullptr);

inline constexpr const char* kNewText = "新規";
inline constexpr const char* kClearText = "クリア";
inline constexpr const char* kCountText = "データ数";

}  // namespace mn::editor
