#pragma once
// The buttons under a record list of the database window: "新規" adds a new record at
// the end, "クリア" puts the record under the caret back to its defaults and "データ数"
// asks for the number of records; with hooks, "使用箇所" lists the uses of the record
// under the caret, and a "データ数" that cuts records may be stopped. A success is a
// list edit of the list's dialog.
#include <QString>
#include <functional>

class QBoxLayout;
class QWidget;

namespace mn::editor {

class cListEditor;

enum class eListButton { New, Clear, Count, Uses };

struct cListButtonHooks {
  // Before "データ数" sets count records: false leaves the list as it is.
  std::function<bool(int count)> m_fnBeforeCount;
  // "使用箇所"; the button is there only with hooks.
  std::function<void()> m_fnUses;
};

// Builds the buttons into layout for list; maxCount bounds "データ数" (1..maxCount). The
// hooks (when given) outlive the buttons and may be set after them.
void AddListButtons(QWidget* parent, QBoxLayout* layout, cListEditor& list, int maxCount,
                    const cListButtonHooks* hooks = nullptr);

// What a button does; count is the "データ数" answer (asked for when null). True when the
// list changed.
bool RunListButton(cListEditor& list, eListButton button, int maxCount, const int* count = nullptr,
                   const cListButtonHooks* hooks = nullptr);

inline constexpr const char* kNewText = "新規";
inline constexpr const char* kClearText = "クリア";
inline constexpr const char* kCountText = "データ数";
inline constexpr const char* kListUsesText = "使用箇所";

}  // namespace mn::editor
