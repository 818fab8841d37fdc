#pragma once
#include <nlohmann/json.hpp>

#include "record/dump_node.h"

namespace mn::cli {

// The dump tree as JSON. Texts are CP932 in the records and UTF-8 here.
nlohmann::ordered_json ToJson(const record::cDumpNode& node);

}  // namespace mn::cli
