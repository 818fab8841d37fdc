#pragma once
// The checker of the one-line code of "コードの実行". It evaluates the whole text once,
// with values of its own choosing for variables and status members, and collects every
// problem it meets as a message. Only a text without messages may be stored. A division
// is refused only when its divisor is zero whatever the variables hold (it depends on
// no variable or member): the values the checker chose say nothing of the game's.
//
// The text is the command's CP932 bytes exactly as typed (a double-byte character is
// two bytes; the code field holds at most kMaxCodeBytes). Tokens are separated by ASCII
// spaces only. Any bytes are safe: nothing reads past the text, nesting is bounded and
// arithmetic never overflows in C++ terms.
//
// Messages are UTF-8 (the system's own texts, with the parts of the code they quote
// converted from CP932); the editor shows them one box after another.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mn::flow {

inline constexpr std::size_t kMaxCodeBytes = 100;

// One operand or operator of a flat expression.
struct cExprToken {
  enum eKind : std::int32_t { kConstant = 0, kVariable = 1, kCharaMember = 2, kSystemMember = 3, kOperator = 4 };
  std::int32_t m_nKind = kConstant;
  std::int32_t m_nValue = 0;
  std::int32_t* m_pTarget = nullptr;  // where an assignment writes; none for a constant
  std::int32_t m_nWidth = 4;
  std::int32_t m_nOperator = 0;
  std::int32_t m_nMin = -999999;
  std::int32_t m_nMax = 999999;
  std::int32_t m_nMember = 0;
  // The value depends on a variable or member (directly, or through a group, a call or
  // an operator it came from).
  bool m_bVariable = false;
  std::string m_strText;  // the token as written (CP932), for messages
};

class cExprEvaluator {
 public:
  // Clears the error flag and the messages, reduces the text and tells whether no
  // message was raised. The value computed is discarded.
  bool CheckCode(std::string_view code);
  // Resolves parentheses and "rand" calls by textual substitution, then evaluates the
  // flat rest.
  std::int32_t ReduceGroups(std::string text) { return Reduce(std::move(text), {}).m_nValue; }
  // Evaluates a text without parentheses still to resolve.
  std::int32_t EvaluateFlat(std::string_view text) { return Flat(text, {}).m_nValue; }

  bool Failed() const { return m_bError; }
  const std::vector<std::string>& Messages() const { return m_messages; }

 private:
  struct cValue {
    std::int32_t m_nValue = 0;
    bool m_bVariable = false;
  };
  // The text travels with a mask of the same length: '1' under the digits of a value
  // substituted for a group or call that depended on a variable, '0' elsewhere (an
  // empty mask is all '0').
  cValue Reduce(std::string text, std::string mask);
  cValue Flat(std::string_view text, std::string_view mask);
  void Error(std::string message);
  bool Classify(const std::string& text, cExprToken& token);
  // The value of "rand" over the argument text; false (message shown) unless exactly
  // two argument values result.
  bool ReduceCall(const std::string& inner, const std::string& mask, cValue& value);

  bool m_bError = false;
  std::vector<std::string> m_messages;
  int m_nDepth = 0;
  // Scratch values that assignments write to; a variable or member not yet assigned
  // reads as 1.
  std::map<std::string, std::int32_t> m_scratch;
};

// Entry for fuzzing and for tools: checks arbitrary bytes, returns whether they pass.
bool CheckCodeBytes(const std::uint8_t* data, std::size_t size, std::vector<std::string>* messages = nullptr);

}  // namespace mn::flow
