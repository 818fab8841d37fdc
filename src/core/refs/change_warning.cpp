/*
 * Builds the UTF-8 texts of the question asked before a change that removes or renumbers entries,
 * and the inclusive spans of numbers such a change touches. A span whose first exceeds its last
 * means nothing is touched. Action texts quote the target's label and pad numbers to three digits,
 * and ChangeQuestion joins one action with the counts of uses and files.
 */
#include "refs/change_warning.h"

#include <algorithm>
#include <cstdio>

#include "text/cp932.h"

namespace mn::refs {
namespace {

std::string Number3(int n) {
  char digits[16];
  // %03d pads to at least three digits: 7 gives "007", while 1234 stays "1234".
  std::snprintf(digits, sizeof digits, "%03d", n);
  return digits;
}

std::string Quoted(eTarget target) { return std::string("「") + TargetInfo(target).m_szLabel + "」"; }

}  // namespace

// Size 10 set to 6 cuts 6..9; set to 12 gives 12..9, which is empty; a negative new size is
// clamped to 0, so the whole list is cut.
cIndexSpan CutBySize(int size, int newSize) { return {std::max(newSize, 0), size - 1}; }

// Index 3 in a list of 10 gives 3..9; a negative index is clamped to 0.
cIndexSpan ShiftedFrom(int index, int size) { return {std::max(index, 0), size - 1}; }

cIndexSpan MovedByRange(int first, int last, int dest, int size) {
  // A destination at the block or inside it moves nothing (or is refused).
  if (last < first || (dest >= first && dest <= last + 1)) return {};
  // Taken out and put back before dest: everything between the block and the
  // destination changes place, the block included.
  const int low = std::min(first, dest);
  // Block 2..4 moved to 8 in a list of 10 gives 2..7: the block lands on 5..7 and 5..7 shift down
  // to 2..4. Moved to 0 it gives 0..4. A destination past the end is clamped to size - 1.
  const int high = dest > last ? std::min(dest - 1, size - 1) : last;
  return {low, high};
}

std::string CountAction(eTarget target, int newCount) {
  return Quoted(target) + "の「データ数」を " + std::to_string(newCount) + " にします。";
}

std::string DeleteAction(eTarget target, cIndexSpan removed) {
  // A single-number span shows one number, a longer one shows "first～last".
  const std::string numbers = removed.m_nFirst == removed.m_nLast
                                  ? Number3(removed.m_nFirst)
                                  : Number3(removed.m_nFirst) + "～" + Number3(removed.m_nLast);
  return Quoted(target) + "の " + numbers + " 番を削除します。";
}

std::string InsertAction(eTarget target, int index) {
  return Quoted(target) + "の " + Number3(index) + " 番に挿入します。";
}

std::string MoveAction(eTarget target, int first, int last, int dest) {
  return Quoted(target) + "の " + Number3(first) + "～" + Number3(last) + " 番を " + Number3(dest) +
         " 番へ移動します。";
}

std::string OldStageAction(const std::string& storedPath, bool deleted) {
  // The stored path is CP932, so it is converted before joining the UTF-8 text.
  return "旧バージョンのステージファイル " + text::Cp932ToUtf8(storedPath) +
         (deleted ? " を削除します。" : " を「old_ver」フォルダへ移動します。");
}

// named picks the wording for references left pointing at nothing; otherwise the wording says they
// point at other data. The counts read files first, then uses.
std::string ChangeQuestion(const std::string& action, std::size_t uses, std::size_t files, bool named) {
  const std::string counts = std::to_string(files) + " 個のファイルの " + std::to_string(uses) + " 箇所";
  return action + "\n" +
         (named ? "このファイルを指している " + counts + "の参照は、指す先がなくなります。"
                : "この変更で、" + counts + "の参照が別のデータを指すようになります。") +
         "\n続けますか？";
}

}  // namespace mn::refs
