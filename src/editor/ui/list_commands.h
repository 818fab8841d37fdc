#pragma once
// The command IDs a record list answers to. Each list has two sets of seven table (its
// keyboard commands and its popup menu commands), filled from fixed tables by a set
// number 1-4 (so up to four lists in one dialog have distinct IDs) and a mode: fixed-
// length lists append and clear, variable-length lists insert and delete.
#include <array>
#include <cstdint>
#include <optional>

namespace mn::editor {

enum eListSlot : int { kSlotCut, kSlotCopy, kSlotPaste, kSlotAppend, kSlotInsert, kSlotClear,
                       kSlotDelete, kListSlotCount };
enum eListMode : int { kListFixed = 0, kListVariable = 1 };

using cListSlots = std::array<std::uint16_t, kListSlotCount>;

// Empty for a set or mode without a table (the caller reports it).
std::optional<cListSlots> ListAcceleratorSlots(int mode, int set);
std::optional<cListSlots> ListPopupSlots(int mode, int set);

// Keys the list table answer: Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+I (append and insert) and
// Delete (clear and delete, no Ctrl needed).
enum class eListKey { X, C, V, I, Delete, Other };
eListKey SlotKey(int slot);
// The command a key press sends: the first slot with an ID whose key matches, with
// Ctrl held unless the key is Delete. 0 when none.
std::uint16_t ListKeyCommand(const cListSlots& table, eListKey key, bool ctrlHeld);
// The slot of a command ID, looked up in the key table and then in the popup table;
// -1 for ID 0 or an unknown ID.
int ListCommandSlot(const cListSlots& keys, const cListSlots& popup, std::uint16_t command);

// Popup menu item texts of the table (empty for table without an item).
const char* ListPopupText(int slot);

}  // namespace mn::editor
