/*
 * Implements the persisted record on top of its registrar: each operation asks RegisterFields for
 * the member lists of a version and walks them by position. Reading fills only as many leading
 * members as the file's counts say, while writing, dumping, resetting, copying and comparing use
 * the current version's lists. Texts go through WriteText and ReadText, which keep the
 * length-plus-NUL layout that other records share.
 */
#include "record/field_record.h"

#include <algorithm>
#include <cstring>

#include "record/version.h"

namespace mn::record {
namespace {

// Widens the element at index to int64: widths 1 and 2 are sign- or zero-extended by m_bSigned,
// and any other width is read as 4 bytes; a signed byte 0xFF gives -1, an unsigned one 255.
std::int64_t FirstElement(const cNumericField& field, std::size_t index = 0) {
  const char* p = static_cast<const char*>(field.m_pData) + index * static_cast<std::size_t>(field.m_nWidth);
  switch (field.m_nWidth) {
    case 1: {
      std::uint8_t v;
      std::memcpy(&v, p, 1);
      return field.m_bSigned ? static_cast<std::int8_t>(v) : v;
    }
    case 2: {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return field.m_bSigned ? static_cast<std::int16_t>(v) : v;
    }
    default: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return field.m_bSigned ? static_cast<std::int32_t>(v) : static_cast<std::int64_t>(v);
    }
  }
}

// Reads the index-th 8-byte double through memcpy, so the member's address needs no particular
// alignment.
double DoubleElement(const cNumericField& field, std::size_t index = 0) {
  double v;
  std::memcpy(&v, static_cast<const char*>(field.m_pData) + index * 8, 8);
  return v;
}

}  // namespace

void cFieldRecord::RegisterFields(int, cFieldRegistrar&) {}
cFieldRecord* cFieldRecord::FieldChild(std::string_view, int) { return nullptr; }
cFieldRef cFieldRecord::FieldExtra(std::string_view, int) { return {}; }

// A fresh registrar is built on every call; the addresses it holds point into this record and are
// good only while the record lives.
cFieldRegistrar cFieldRecord::Fields(int version) const {
  cFieldRegistrar registrar;
  // Registering only takes member addresses; nothing is changed through them here.
  const_cast<cFieldRecord*>(this)->RegisterFields(version, registrar);
  return registrar;
}

void cFieldRecord::Read(cByteReader& in) { ReadFields(in); }
void cFieldRecord::Write(cByteWriter& out) const { WriteFields(out); }
cDumpNode cFieldRecord::Dump() const { return DumpFields(); }

// A file may store fewer members than the version registers, never more: a negative count or one
// above the list is reported through FailAt at the count's own offset, and members past the stored
// count keep the values they had.
void cFieldRecord::ReadFields(cByteReader& in) {
  cFieldRegistrar fields = Fields(in.Version());
  const auto& numeric = fields.Numeric();
  const std::size_t countAt = in.Offset();
  const std::int32_t n = in.Int32("the count of numeric members");
  if (n < 0 || static_cast<std::size_t>(n) > numeric.size())
    in.FailAt(countAt, "the record stores " + std::to_string(n) +
                           " numeric members; version " + std::to_string(in.Version()) +
                           " has " + std::to_string(numeric.size()));
  for (std::int32_t i = 0; i < n; ++i) {
    const cNumericField& field = numeric[static_cast<std::size_t>(i)];
    in.ReadBytes(field.m_pData, field.ByteSize(), field.m_szName);
  }
  const auto& strings = fields.Strings();
  const std::size_t textCountAt = in.Offset();
  const std::int32_t m = in.Int32("the count of texts");
  if (m < 0 || static_cast<std::size_t>(m) > strings.size())
    in.FailAt(textCountAt, "the record stores " + std::to_string(m) + " texts; version " +
                               std::to_string(in.Version()) + " has " +
                               std::to_string(strings.size()));
  for (std::int32_t i = 0; i < m; ++i)
    *strings[static_cast<std::size_t>(i)].m_pText =
        ReadText(in, strings[static_cast<std::size_t>(i)].m_szName);
}

// Writes every member of g_nCurrentVersion with its full count, so a file written now reads back
// completely under that version.
void cFieldRecord::WriteFields(cByteWriter& out) const {
  cFieldRegistrar fields = Fields(g_nCurrentVersion);
  out.Int32(static_cast<std::int32_t>(fields.Numeric().size()));
  for (const cNumericField& field : fields.Numeric()) out.WriteBytes(field.m_pData, field.ByteSize());
  out.Int32(static_cast<std::int32_t>(fields.Strings().size()));
  for (const cStringField& field : fields.Strings()) WriteText(out, *field.m_pText);
}

// A member with count 1 becomes a single value and any other count an array of that many elements,
// doubles as Real and the rest as Integer; texts follow after all numbers.
cDumpNode cFieldRecord::DumpFields() const {
  cFieldRegistrar fields = Fields(g_nCurrentVersion);
  cDumpNode node;
  for (const cNumericField& field : fields.Numeric()) {
    auto value = [&](std::size_t i) {
      return field.m_bDouble ? cDumpNode::Real(DoubleElement(field, i))
                             : cDumpNode::Integer(FirstElement(field, i));
    };
    if (field.m_nCount == 1) {
      node.Set(field.m_szName, value(0));
    } else {
      cDumpNode array = cDumpNode::Array();
      for (std::size_t i = 0; i < static_cast<std::size_t>(field.m_nCount); ++i)
        array.m_items.push_back(value(i));
      node.Set(field.m_szName, std::move(array));
    }
  }
  for (const cStringField& field : fields.Strings())
    node.Set(field.m_szName, cDumpNode::Text(*field.m_pText));
  return node;
}

// Zeroes the raw bytes of each numeric member, which for a double is 0.0.
void cFieldRecord::ResetFields() {
  cFieldRegistrar fields = Fields(g_nCurrentVersion);
  for (const cNumericField& field : fields.Numeric()) std::memset(field.m_pData, 0, field.ByteSize());
  for (const cStringField& field : fields.Strings()) field.m_pText->clear();
}

// Pairs members by position, not by name: for the first min of the two list lengths, each pair
// copies the smaller of the two byte sizes, so a 4-byte member into a 2-byte one copies just 2
// bytes; members past the shorter list are left untouched.
void cFieldRecord::CopyFields(const cFieldRecord& other) {
  cFieldRegistrar mine = Fields(g_nCurrentVersion);
  cFieldRegistrar theirs = other.Fields(g_nCurrentVersion);
  const std::size_t n = std::min(mine.Numeric().size(), theirs.Numeric().size());
  for (std::size_t i = 0; i < n; ++i) {
    const cNumericField& to = mine.Numeric()[i];
    const cNumericField& from = theirs.Numeric()[i];
    std::memmove(to.m_pData, from.m_pData, std::min(to.ByteSize(), from.ByteSize()));
  }
  const std::size_t m = std::min(mine.Strings().size(), theirs.Strings().size());
  for (std::size_t i = 0; i < m; ++i) *mine.Strings()[i].m_pText = *theirs.Strings()[i].m_pText;
}

// OnVersionHook runs on both records first, through const_cast, so the hook may change them before
// they are compared. Pairs of different widths are skipped rather than counted unequal; a shorter
// other list is unequal, while extra members in other are ignored.
bool cFieldRecord::EqualFields(const cFieldRecord& other) const {
  const_cast<cFieldRecord*>(this)->OnVersionHook(g_nCurrentVersion);
  const_cast<cFieldRecord&>(other).OnVersionHook(g_nCurrentVersion);
  cFieldRegistrar mine = Fields(g_nCurrentVersion);
  cFieldRegistrar theirs = other.Fields(g_nCurrentVersion);
  const auto& a = mine.Numeric();
  const auto& b = theirs.Numeric();
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i >= b.size()) return false;
    if (a[i].m_nWidth != b[i].m_nWidth) continue;
    if (a[i].m_bDouble) {
      if (DoubleElement(a[i]) != DoubleElement(b[i])) return false;
    } else if (FirstElement(a[i]) != FirstElement(b[i])) {
      return false;
    }
  }
  const auto& s = mine.Strings();
  const auto& t = theirs.Strings();
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i >= t.size() || *s[i].m_pText != *t[i].m_pText) return false;
  return true;
}

void WriteText(cByteWriter& out, const std::string& text) {
  // A text is cut at its first NUL, as the reader would see it.
  const std::size_t length = std::min(text.find('\0'), text.size());
  // A text above kMaxStoredTextBytes fails the writer, yet its bytes are still appended; the
  // failed writer is what stops the save.
  if (length > kMaxStoredTextBytes) {
    out.Fail("a text of " + std::to_string(length) + " bytes is longer than the " +
             std::to_string(kMaxStoredTextBytes) + " bytes a file can store");
  }
  // The stored length counts the NUL: an empty text stores 1 and no bytes, and "ab" stores 3
  // followed by a, b and NUL.
  out.Int32(static_cast<std::int32_t>(length + 1));
  if (length > 0) {
    out.WriteBytes(text.data(), length);
    out.Write<char>('\0');
  }
}

// Lengths 0 and 1 both give an empty text with nothing read after the count; a longer length must
// fit in the remaining bytes, and the text ends at its first NUL, so four bytes "ab" NUL NUL read
// as "ab".
std::string ReadText(cByteReader& in, const char* what) {
  const std::size_t at = in.Offset();
  const std::int32_t length = in.Int32(what);
  if (length < 0) in.FailAt(at, std::string("negative length of ") + what);
  if (length <= 1) return {};
  if (static_cast<std::size_t>(length) > in.Remaining())
    in.FailAt(at, std::string("the length of ") + what + " (" + std::to_string(length) +
                      ") runs past the end of the file");
  std::string buffer(static_cast<std::size_t>(length), '\0');
  in.ReadBytes(buffer.data(), buffer.size(), what);
  buffer.resize(std::min(buffer.find('\0'), buffer.size()));
  return buffer;
}

}  // namespace mn::record
