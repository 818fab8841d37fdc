#pragma once
// Before a change that removes rows or entries, gives entries another number or moves a
// stage file away: which targets it touches and the question asked when some are in
// use. References name their targets by number and are never renumbered, so a
// reference to a removed or shifted entry names another one afterwards (or is re-pointed
// by the next normalisation); one to a moved stage file names nothing.
#include <cstdint>
#include <string>

#include "refs/ref_target.h"

namespace mn::refs {

// Numbers first .. last (inclusive); empty when first > last.
struct cIndexSpan {
  std::int32_t m_nFirst = 1;
  std::int32_t m_nLast = 0;
  bool Empty() const { return m_nFirst > m_nLast; }
};

// A list of size entries set to newSize: the entries cut off.
cIndexSpan CutBySize(int size, int newSize);
// An entry removed or inserted at index of a list of size: it and every entry after it.
cIndexSpan ShiftedFrom(int index, int size);
// "移動" of first .. last to dest: the entries whose number changes (none when the
// destination lies from first to last + 1: nothing moves, or the move is refused).
cIndexSpan MovedByRange(int first, int last, int dest, int size);

// What the change is, in words (UTF-8).
std::string CountAction(eTarget target, int newCount);
std::string DeleteAction(eTarget target, cIndexSpan removed);
std::string InsertAction(eTarget target, int index);
std::string MoveAction(eTarget target, int first, int last, int dest);
// The older version of a stage file (stored path) leaves data\stg4: moved to old_ver, or
// deleted.
std::string OldStageAction(const std::string& storedPath, bool deleted);

// The question: the change, how many uses in how many files it affects, and whether to
// go on. named: the references keep naming what is no longer there (a stage file);
// otherwise they name another row or entry from then on.
std::string ChangeQuestion(const std::string& action, std::size_t uses, std::size_t files, bool named = false);
inline constexpr const char* kChangeCaption = "参照の確認";
inline constexpr const char* kGoOnText = "続ける";
inline constexpr const char* kUsesText = "使用箇所";

}  // namespace mn::refs
