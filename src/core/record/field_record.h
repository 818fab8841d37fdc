#pragma once
// The persisted record: an object that lists its numeric and text members for a data
// version and reads and writes itself by walking those lists. The byte layout is
//   int32 N, N numeric members (width x count bytes each),
//   int32 M, M texts (int32 L = length + 1, then L bytes with the NUL unless L is 1),
// then whatever sub-lists a derived record appends.
#include <string>
#include <string_view>

#include "record/byte_reader.h"
#include "record/byte_writer.h"
#include "record/dump_node.h"
#include "record/field_ref.h"
#include "record/field_registrar.h"

namespace mn::record {

// The longest text the format stores (the writer's working buffer holds 5120 bytes
// with the NUL). Longer texts are refused on write, never cut.
inline constexpr std::size_t kMaxStoredTextBytes = 5119;

class cFieldRecord {
 public:
  virtual ~cFieldRecord() = default;

  virtual void OnVersionHook(int /*version*/) {}
  // Appends the members that exist in `version`, in stored order. The base has none.
  virtual void RegisterFields(int version, cFieldRegistrar& registrar);
  // Reads the members stored for in.Version(); derived records then read their
  // sub-lists and apply their upgrades. Throws cReadError on bytes that cannot be valid.
  virtual void Read(cByteReader& in);
  // Writes the members of the current version; derived records append sub-lists.
  virtual void Write(cByteWriter& out) const;
  // The record's values as a tree; derived records add their sub-lists.
  virtual cDumpNode Dump() const;

  // Every numeric member zero and every text empty (current version's members).
  void ResetFields();
  // Member-wise copy of the other record's registered members, entry by entry.
  void CopyFields(const cFieldRecord& other);
  // Equal when, entry by entry, the first element of each numeric member and every text
  // are equal. Later elements of an array are not compared: the fill tool and palette
  // comparisons rely on exactly this rule.
  bool EqualFields(const cFieldRecord& other) const;

  // The current version's members, for the editor's bound controls and for tests.
  cFieldRegistrar Fields(int version) const;

  // What a form reaches beyond the registered members (record/field_ref.h): a
  // sub-record by name (index -1) or an element of a record list, and members kept
  // outside the registrar (a command's parameters "P<n>", elements of value lists).
  // The base has none.
  virtual cFieldRecord* FieldChild(std::string_view name, int index);
  virtual cFieldRef FieldExtra(std::string_view name, int index);

 protected:
  // Base parts of Read / Write / Dump that derived records call first.
  void ReadFields(cByteReader& in);
  void WriteFields(cByteWriter& out) const;
  cDumpNode DumpFields() const;
};

// One text in the record layout (also used by records that store loose texts).
void WriteText(cByteWriter& out, const std::string& text);
std::string ReadText(cByteReader& in, const char* what);

}  // namespace mn::record
