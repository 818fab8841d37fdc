/*
 * The system data file is matched by its exact lower-case name and read as one record with no
 * finishing step.
 */
#include "kinds/kinds.h"

#include "model/system/system_data.h"
#include "record_kind.h"

namespace mn::cli {

cFileKind SystemDataKind() { return {"System", NameIs("system.dat"), LoadAsRecord<model::cSystemData>()}; }

}  // namespace mn::cli
