#include "kinds/kinds.h"

#include "model/variables/var_name.h"
#include "record_kind.h"

namespace mn::cli {

// The table keeps exactly the entries the file holds.
cFileKind VarNamesKind() { return {"GValInfo", NameIs("gvalinfo.dat"), LoadAsTable<model::cVarNameTable>()}; }

}  // namespace mn::cli
