#pragma once
// Building blocks of the list texts: literal pieces and table rows as CP932, printf
// formatting, lookups that show an index outside its table as "[n]".
#include <cstdint>
#include <string>
#include <vector>

#include "flow/option_table.h"

namespace mn::flow::pieces {

// A UTF-8 literal or table text as CP932 (converted once per text).
const std::string& Sj(const char* utf8);
// printf into a string; the format is a UTF-8 literal (converted to CP932 first; no
// CP932 trail byte is a '%'), %s arguments are CP932.
std::string Fmt(const char* utf8Format, ...) __attribute__((format(printf, 1, 2)));
// Row index of the table as CP932, or "[index]".
std::string Row(cOptionTable table, long long index);
// Element index of a name vector (CP932 already), or "[index]".
std::string Name(const std::vector<std::string>& names, long long index);
std::string Bracketed(long long index);
// At least three digits, zero-padded, a "-" before the digits of a negative value.
std::string Digits3(long long n);
// Sum of the values, stopping at cap.
std::int32_t CappedSum(const std::vector<std::vector<std::int32_t>>& rows, long long row, std::int32_t cap);

}  // namespace mn::flow::pieces

namespace mn::flow {
struct cListTextContext;
}

namespace mn::flow::pieces {

// Name of a character status row (subject 0/1) or system status row (subject 2).
std::string StatusName(int subject, long long row);
// A character variable 1..8 by its fixed text.
std::string CharaVarName(long long number);
// The common (scope 0) or stage (scope 1) variable names.
const std::vector<std::string>& VarNames(long long scope, const cListTextContext& context);
// "「<3 digits> <name>」" of a common or stage variable.
std::string QuotedVar(long long scope, long long number, const cListTextContext& context);
// The status operand of a condition's or a status operation's right side:
// " <subject> の <status>", " <subject> の 「<chara var>」" or " <system status>".
std::string StatusOperand(const std::string& subjectText, int subject, long long status, long long charaVar);

}  // namespace mn::flow::pieces
