#pragma once
// A form table made at run time, for forms with one row per element of a list (the
// stock flags, the sound effects, the menu items): the descriptors and the texts their
// keys, labels and sub-record paths point to live together, built once and kept for
// the whole run.
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "record/field_desc.h"

namespace mn::record {

class cFormTable {
 public:
  cFormTable() = default;
  // Moving keeps every text where it is (a deque hands over its blocks), so the
  // descriptors' pointers stay good; copying would not.
  cFormTable(cFormTable&&) = default;
  cFormTable& operator=(cFormTable&&) = default;
  cFormTable(const cFormTable&) = delete;
  cFormTable& operator=(const cFormTable&) = delete;

  // A text that lives as long as the table ("m_abStock[16]").
  const char* Keep(std::string text) { return m_texts.emplace_back(std::move(text)).c_str(); }
  // Option texts made at run time ("レベル1 (速度制限=60)" ...).
  cOptionTable KeepOptions(const std::vector<std::string>& texts) {
    std::vector<const char*>& list = m_lists.emplace_back();
    for (const std::string& text : texts) list.push_back(Keep(text));
    return list;
  }
  cFieldDesc& Add(const cFieldDesc& field) { return m_fields.emplace_back(field); }
  // Layout rows.
  void Group(const char* title) { Add({nullptr, title, eFieldKind::Group}); }
  void Column() { Add({nullptr, "", eFieldKind::Column}); }
  void Label(const char* text, bool inlined = false) {
    cFieldDesc& label = Add({nullptr, text, eFieldKind::Label});
    label.m_bInline = inlined;
  }
  std::span<const cFieldDesc> Fields() const { return m_fields; }

 private:
  std::deque<std::string> m_texts;  // a deque never moves what it holds
  std::deque<std::vector<const char*>> m_lists;
  std::vector<cFieldDesc> m_fields;
};

// The fields of a page that Fill builds, built on first use and kept for the run.
template <void (*Fill)(cFormTable&)>
std::span<const cFieldDesc> BuiltPage() {
  static const cFormTable table = [] {
    cFormTable t;
    Fill(t);
    return t;
  }();
  return table.Fields();
}

}  // namespace mn::record
