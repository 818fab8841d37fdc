#include "kinds/kinds.h"

#include "app/edit_config.h"
#include "record_kind.h"

namespace mn::cli {

// The tool has no screen: placements are clamped below at 0 only, so a conversion
// gives the same bytes on every machine.
cFileKind EditConfigKind() {
  return {"EditConfig", NameIs("editconfig.dat"),
          LoadAsRecord<app::cEditConfig>([](app::cEditConfig& config, std::string&) {
            config.ClampPlacements(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
            return true;
          })};
}

}  // namespace mn::cli
