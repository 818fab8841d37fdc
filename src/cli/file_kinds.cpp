#include "file_kind.h"
#include "kinds/kinds.h"

namespace mn::cli {

const std::vector<cFileKind>& FileKinds() {
  static const std::vector<cFileKind> kinds = {
      EditConfigKind(),
      WorldMapKind(),
  };
  return kinds;
}

}  // namespace mn::cli
