#pragma once
// What each inheritance group of an entry kind takes from its parent, as the check
// boxes of "継承のデフォルト" name it (UTF-8). The groups are those of the entries'
// Groups() tables, in flag order.
#include <span>

namespace mn::model {

// Labels of kind's groups (kKindBlock, kKindChara, kKindItem): 11, 37 and 13.
std::span<const char* const> InheritGroupLabels(int kind);

}  // namespace mn::model
