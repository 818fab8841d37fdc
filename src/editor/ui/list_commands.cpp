/*
 * Maps the editing slots of a list control to command ids and back. Two tables, one for
 * accelerator keys and one for popup menus, hold a cListSlots row for each set 1 to 4 and mode 0
 * or 1, with 0 marking an unused slot. ListKeyCommand turns a key into a command through a row,
 * ListCommandSlot turns a command back into a slot, and ListPopupText gives a slot's menu text.
 */
#include "ui/list_commands.h"

namespace mn::editor {

namespace {

// [set - 1][mode]
constexpr cListSlots kAccel[4][2] = {
    {{40009, 40001, 40007, 40002, 0, 40008, 0}, {40009, 40001, 40007, 0, 40033, 0, 40032}},
    {{40019, 40012, 40017, 40013, 0, 40018, 0}, {40019, 40012, 40017, 0, 40034, 0, 40035}},
    {{40029, 40022, 40027, 40023, 0, 40028, 0}, {40029, 40022, 40027, 0, 40036, 0, 40037}},
    {{40098, 40091, 40096, 40092, 0, 40097, 0}, {40098, 40091, 40096, 0, 40101, 0, 40102}},
};
constexpr cListSlots kPopup[4][2] = {
    {{40038, 40039, 40040, 0, 0, 40041, 0}, {40038, 40039, 40040, 0, 40042, 0, 40043}},
    {{40103, 40104, 40105, 0, 0, 40113, 0}, {40103, 40104, 40105, 0, 40106, 0, 40107}},
    {{40108, 40109, 40110, 0, 0, 40114, 0}, {40108, 40109, 40110, 0, 40111, 0, 40112}},
    {{40115, 40116, 40117, 0, 0, 40118, 0}, {40115, 40116, 40117, 0, 40119, 0, 40120}},
};

// Sets are 1-based and modes are 0 or 1; any other value yields nullopt instead of an out-of-range
// read.
std::optional<cListSlots> Pick(const cListSlots (&table)[4][2], int mode, int set) {
  if (set < 1 || set > 4 || mode < 0 || mode > 1) return std::nullopt;
  return table[set - 1][mode];
}

}  // namespace

std::optional<cListSlots> ListAcceleratorSlots(int mode, int set) { return Pick(kAccel, mode, set); }
std::optional<cListSlots> ListPopupSlots(int mode, int set) { return Pick(kPopup, mode, set); }

eListKey SlotKey(int slot) {
  switch (slot) {
    case kSlotCut: return eListKey::X;
    case kSlotCopy: return eListKey::C;
    case kSlotPaste: return eListKey::V;
    // Two pairs of slots share one key; ListKeyCommand returns the first nonzero slot in slot
    // order.
    case kSlotAppend:
    case kSlotInsert: return eListKey::I;
    case kSlotClear:
    case kSlotDelete: return eListKey::Delete;
    default: return eListKey::Other;
  }
}

std::uint16_t ListKeyCommand(const cListSlots& table, eListKey key, bool ctrlHeld) {
  // Other never maps to a command.
  if (key == eListKey::Other) return 0;
  for (int slot = 0; slot < kListSlotCount; ++slot) {
    const std::uint16_t id = table[static_cast<std::size_t>(slot)];
    if (id == 0 || SlotKey(slot) != key) continue;
    // Delete works without Ctrl; every other key returns its command only while Ctrl is held, and
    // 0 otherwise.
    if (key == eListKey::Delete || ctrlHeld) return id;
  }
  return 0;
}

int ListCommandSlot(const cListSlots& keys, const cListSlots& popup, std::uint16_t command) {
  // 0 marks an empty slot, so it is never looked up.
  if (command == 0) return -1;
  // The key row is searched before the popup row, so an id found in both resolves through the key
  // row.
  for (const cListSlots* set : {&keys, &popup})
    for (int slot = 0; slot < kListSlotCount; ++slot)
      if ((*set)[static_cast<std::size_t>(slot)] == command) return slot;
  return -1;
}

const char* ListPopupText(int slot) {
  switch (slot) {
    case kSlotCut: return "切り取り";
    case kSlotCopy: return "コピー";
    case kSlotPaste: return "貼り付け";
    case kSlotClear: return "データのクリア";
    case kSlotInsert: return "新規挿入";
    case kSlotDelete: return "削除";
    // Any other slot, kSlotAppend included, gets an empty string.
    default: return "";
  }
}

}  // namespace mn::editor
