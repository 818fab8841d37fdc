#pragma once
// Where a bound control reads and writes: one numeric element or one text of a record,
// found by name through the record's field registrar. The form builder and the rules of
// a record family read other members through the same references, so a member is
// named in one place only: the record's RegisterFields.
#include <cstdint>
#include <string>
#include <string_view>

namespace mn::record {

class cFieldRecord;
struct cFieldDesc;
struct cNumericField;

struct cFieldRef {
  void* m_pNumber = nullptr;     // one element
  std::int8_t m_nWidth = 0;      // 1, 2, 4 or 8 bytes
  bool m_bSigned = false;
  bool m_bDouble = false;
  std::string* m_pText = nullptr;

  bool IsNumber() const { return m_pNumber != nullptr; }
  bool IsText() const { return m_pText != nullptr; }
  explicit operator bool() const { return IsNumber() || IsText(); }

  // Integer elements; a double reads as its truncated value.
  std::int64_t Int() const;
  // Stores v, clamped to the element type's range.
  void SetInt(std::int64_t v) const;
  double Real() const;
  void SetReal(double v) const;
  // The element type's range (doubles: the int32 range).
  std::int64_t TypeMin() const;
  std::int64_t TypeMax() const;

  static cFieldRef Of(std::int8_t& v) { return {&v, 1, true, false, nullptr}; }
  static cFieldRef Of(std::uint8_t& v) { return {&v, 1, false, false, nullptr}; }
  static cFieldRef Of(std::int16_t& v) { return {&v, 2, true, false, nullptr}; }
  static cFieldRef Of(std::uint16_t& v) { return {&v, 2, false, false, nullptr}; }
  static cFieldRef Of(std::int32_t& v) { return {&v, 4, true, false, nullptr}; }
  static cFieldRef Of(std::uint32_t& v) { return {&v, 4, false, false, nullptr}; }
  static cFieldRef Of(double& v) { return {&v, 8, true, true, nullptr}; }
  static cFieldRef Of(std::string& text) { return {nullptr, 0, false, false, &text}; }
};

// Element index of a registered numeric member (0 for a scalar).
cFieldRef ElementOf(const cNumericField& field, int index);

// Splits "name[i]" into name and i; a name without brackets gives -1.
bool SplitIndexedName(std::string_view key, std::string_view& name, int& index);

// The member key of the sub-record path (nullptr or "": the record itself; "a.b[2]"
// walks FieldChild) as the records register it at version. Empty when there is none.
cFieldRef FindField(cFieldRecord& record, const char* subRecord, std::string_view key, int version);
cFieldRef FindField(cFieldRecord& record, const cFieldDesc& field, int version);
cFieldRef FindField(cFieldRecord& record, const cFieldDesc& field);  // current version

// Why a control of field's kind cannot edit ref, "" when it can: a text control on a
// number or the reverse, a decimal on an integer, a range the element cannot hold.
std::string CheckFieldBinding(const cFieldDesc& field, const cFieldRef& ref);

}  // namespace mn::record
