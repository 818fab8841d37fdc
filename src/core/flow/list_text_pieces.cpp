/*
 * Turns UTF-8 literals and option-table rows into CP932 strings through a per-thread cache, and
 * builds the small formatted pieces that the list texts share. Every lookup by index checks the
 * range first and falls back to "[index]".
 */
#include "flow/list_text_pieces.h"

#include <cstdarg>
#include <cstdio>
#include <unordered_map>

#include "text/cp932.h"

namespace mn::flow::pieces {

const std::string& Sj(const char* utf8) {
  // Keyed by address: the texts are literals and table rows that live for the process.
  thread_local std::unordered_map<const char*, std::string> cache;
  auto it = cache.find(utf8);
  // The returned reference stays valid, because inserting into an unordered_map never moves
  // existing elements.
  if (it == cache.end()) it = cache.emplace(utf8, text::Cp932(utf8)).first;
  return it->second;
}

std::string Fmt(const char* utf8Format, ...) {
  const std::string& format = Sj(utf8Format);
  va_list args;
  va_start(args, utf8Format);
  // The sizing pass uses a copy because vsnprintf consumes the va_list; the second pass then needs
  // the untouched original.
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format.c_str(), copy);
  va_end(copy);
  std::string out(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  // size + 1 lets vsnprintf write its terminating NUL into the string's own terminator slot. A
  // negative length, which signals an encoding error, yields an empty string.
  if (length > 0) std::vsnprintf(out.data(), out.size() + 1, format.c_str(), args);
  va_end(args);
  return out;
}

std::string Bracketed(long long index) { return "[" + std::to_string(index) + "]"; }

std::string Row(cOptionTable table, long long index) {
  const char* text = TableText(table, index);
  return text ? Sj(text) : Bracketed(index);
}

std::string Name(const std::vector<std::string>& names, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= names.size()) return Bracketed(index);
  return names[static_cast<std::size_t>(index)];
}

std::string Digits3(long long n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  // Example: 7 gives "007", -7 gives "-007", and 1234 stays "1234".
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

std::int32_t CappedSum(const std::vector<std::vector<std::int32_t>>& rows, long long row, std::int32_t cap) {
  if (row < 0 || static_cast<unsigned long long>(row) >= rows.size()) return 0;
  std::int64_t sum = 0;
  for (std::int32_t t : rows[static_cast<std::size_t>(row)]) {
    sum += t;
    // Returns as soon as the running sum reaches cap. Example with cap 100: the values 60 then 50
    // give 100. An out-of-range row gives 0.
    if (sum >= cap) return cap;
  }
  return static_cast<std::int32_t>(sum);
}

}  // namespace mn::flow::pieces

#include "flow/condition_tables.h"
#include "flow/flow_context.h"

namespace mn::flow::pieces {

std::string StatusName(int subject, long long row) {
  const auto table = StatusTable(subject);
  if (row < 0 || static_cast<unsigned long long>(row) >= table.size()) return Bracketed(row);
  return Sj(table[static_cast<std::size_t>(row)].m_szText);
}

// Variable 1 is table row 0, so a stored 0 shows as "[-1]".
std::string CharaVarName(long long number) { return Row(kCharaVarNames, number - 1); }

const std::vector<std::string>& VarNames(long long scope, const cListTextContext& context) {
  // Any scope other than 1 falls back to the common names.
  return scope == 1 ? context.m_stageVarNames : context.m_commonVarNames;
}

std::string QuotedVar(long long scope, long long number, const cListTextContext& context) {
  return Fmt("「%s %s」", Digits3(number).c_str(), Name(VarNames(scope, context), number).c_str());
}

std::string StatusOperand(const std::string& subjectText, int subject, long long status, long long charaVar) {
  if (subject == 2) return " " + StatusName(2, status);
  if (status == 0) return Fmt(" %s の 「%s」", subjectText.c_str(), CharaVarName(charaVar).c_str());
  return Fmt(" %s の %s", subjectText.c_str(), StatusName(subject, status).c_str());
}

}  // namespace mn::flow::pieces
