/*
 * Turns a dump node tree into JSON recursively, converting text from CP932 to UTF-8 and keeping
 * object keys in dump order.
 */
#include "json_dump.h"

#include "text/cp932.h"

namespace mn::cli {

nlohmann::ordered_json ToJson(const record::cDumpNode& node) {
  using eKind = record::cDumpNode::eKind;
  switch (node.m_eKind) {
    case eKind::Integer: return node.m_nInteger;
    case eKind::Real: return node.m_dReal;
    case eKind::Text: return text::Cp932ToUtf8(node.m_strText);
    case eKind::Array: {
      nlohmann::ordered_json array = nlohmann::ordered_json::array();
      for (const auto& item : node.m_items) array.push_back(ToJson(item));
      return array;
    }
    // Objects leave the switch. Keys and values are paired by index, and a repeated key keeps its
    // first place but takes the last value.
    case eKind::Object: break;
  }
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < node.m_keys.size(); ++i) object[node.m_keys[i]] = ToJson(node.m_values[i]);
  return object;
}

}  // namespace mn::cli
