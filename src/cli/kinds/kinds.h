#pragma once
// One function per file kind; file_kinds.cpp lists them in the order names are tried.
#include <limits>

#include "file_kind.h"

namespace mn::cli {

cFileKind EditConfigKind();
cFileKind WorldMapKind();

}  // namespace mn::cli
