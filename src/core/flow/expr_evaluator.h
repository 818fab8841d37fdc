#pragma once
// The evaluator of the one-line code of "コードの実行". The editor's check evaluates the
// whole text once, with values of its own choosing for variables and status members,
// and collects every problem it meets as a message: only a text without messages may be
// stored. A division is refused by the check only when its divisor is zero whatever the
// variables hold (it depends on no variable or member): the values the checker chose
// say nothing of the game's. The game program evaluates the same text through the same
// steps with a scope that reads and writes the play's real values; there every zero
// divisor is an error that makes its text yield 0.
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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mn::flow {

inline constexpr std::size_t kMaxCodeBytes = 100;

// Objects of an operand's prefix ("my." may be left out).
enum eExprObject : std::int32_t { kObjectMy = 0, kObjectTarget = 1, kObjectPlayer = 2, kObjectSystem = 3 };

// What a variable or member token names: its kind (cExprToken::eKind), the object of
// its prefix, and for a variable the scope letter ('C' or 'S') with its number (0 when
// the rest of the token is not a number 1..255: a name that stands for no variable).
struct cExprRef {
  std::int32_t m_nKind = 0;
  std::int32_t m_nObject = kObjectMy;
  std::int32_t m_nMember = 0;  // character member 0..21 ("v1".."v8", "hp", ...) or system member 0..4
  char m_cScope = 0;
  std::int32_t m_nNumber = 0;
};

// What the names of a code text stand for. The check's own scope gives every name a
// scratch value; the game program's scope reads and writes the play.
class cExprScope {
 public:
  virtual ~cExprScope() = default;
  virtual std::int32_t Read(const cExprRef& ref) = 0;
  // value already lies in the token's range (-999999..999999 for a variable,
  // 0..2147483647 for a member).
  virtual void Write(const cExprRef& ref, std::int32_t value) = 0;
  // A value from lo to hi, both included (lo <= hi); hi - lo + 1 may exceed 32 bits.
  virtual std::int32_t Random(std::int64_t lo, std::int64_t hi) = 0;
};

// One operand or operator of a flat expression.
struct cExprToken {
  enum eKind : std::int32_t { kConstant = 0, kVariable = 1, kCharaMember = 2, kSystemMember = 3, kOperator = 4 };
  std::int32_t m_nKind = kConstant;
  std::int32_t m_nValue = 0;
  bool m_bAssignable = false;  // a variable or member: an assignment writes to m_ref
  cExprRef m_ref;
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
  // The editor's check: names stand for scratch values (1 until assigned).
  cExprEvaluator();
  // Evaluation against scope (which must outlive the evaluator).
  explicit cExprEvaluator(cExprScope& scope);
  ~cExprEvaluator();

  // Clears the error flag and the messages, reduces the text and tells whether no
  // message was raised. The value computed is discarded. The check's scratch values
  // start afresh.
  bool CheckCode(std::string_view code);
  // Clears the error flag and the messages and evaluates code through the scope; the
  // value of the whole text (0 where an error stopped it).
  std::int32_t Evaluate(std::string_view code);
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
  class cScratchScope;

  void Error(std::string message);
  bool Classify(const std::string& text, std::int32_t object, cExprToken& token);
  // The value of "rand" over the argument text; false (message shown) unless exactly
  // two argument values result.
  bool ReduceCall(const std::string& inner, const std::string& mask, cValue& value);

  bool m_bError = false;
  std::vector<std::string> m_messages;
  int m_nDepth = 0;
  std::unique_ptr<cScratchScope> m_pScratch;  // the check's own scope, when it is the one used
  cExprScope* m_pScope = nullptr;
};

// Entry for fuzzing and for tools: checks arbitrary bytes, returns whether they pass.
bool CheckCodeBytes(const std::uint8_t* data, std::size_t size, std::vector<std::string>* messages = nullptr);

}  // namespace mn::flow
