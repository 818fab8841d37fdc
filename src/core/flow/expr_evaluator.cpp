#include "flow/expr_evaluator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

#include "flow/condition_tables.h"
#include "text/cp932.h"

namespace mn::flow {
namespace {

const char* const kObjects[] = {"my", "tg", "pl", "sys"};

struct cOperatorDesc {
  const char* m_szText;
  int m_nLevel;
};
const cOperatorDesc kOperators[] = {{"=", 2}, {"+", 1}, {"-", 1}, {"*", 0}, {"/", 0}, {"%", 0}};
constexpr int kAssign = 0;

// Deeper nesting than a 100-byte text can hold (50 levels) is refused, so hostile
// input never exhausts the stack.
constexpr int kMaxDepth = 64;

// Character member index: "v1".."v8" are 0..7, the character status rows 1.. follow.
int CharaMember(const std::string& name) {
  if (name.size() == 2 && name[0] == 'v' && name[1] >= '1' && name[1] <= '8') return name[1] - '1';
  for (std::size_t row = 1; row < kCharaStatus.size(); ++row)
    if (name == kCharaStatus[row].m_szCodeName) return static_cast<int>(row) + 7;
  return -1;
}

int SystemMember(const std::string& name) {
  for (std::size_t row = 0; row < kSystemStatus.size(); ++row)
    if (name == kSystemStatus[row].m_szCodeName) return static_cast<int>(row);
  return -1;
}

int OperatorIndex(const std::string& text) {
  for (int i = 0; i < static_cast<int>(std::size(kOperators)); ++i)
    if (text == kOperators[i].m_szText) return i;
  return -1;
}

// Decimal digits with one optional sign; false when it is no constant or does not fit
// in 32 bits.
bool ParseConstant(const std::string& text, std::int32_t& value) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    i = 1;
  }
  if (i >= text.size()) return false;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    if (v > std::int64_t{1} << 31) return false;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

// Two's complement results, as the game program computes them.
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

std::string Show(std::string_view cp932) { return text::Cp932ToUtf8(cp932); }

std::string UnknownConstant(std::string_view token) { return "定数 \"" + Show(token) + "\" が認識できません！"; }

// The number of a variable token's text after its scope letter: 1..255, else 0.
std::int32_t VariableNumber(const std::string& text) {
  if (text.size() < 2 || text.size() > 4) return 0;
  std::int32_t number = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    number = number * 10 + (text[i] - '0');
  }
  return number >= 1 && number <= 255 ? number : 0;
}

}  // namespace

// The check's scope: every name has a scratch value, 1 until assigned. Variables are
// told apart by their text, members by their name whatever their object.
class cExprEvaluator::cScratchScope : public cExprScope {
 public:
  std::int32_t Read(const cExprRef& ref) override { return m_values.try_emplace(Key(ref), 1).first->second; }
  void Write(const cExprRef& ref, std::int32_t value) override { m_values[Key(ref)] = value; }
  std::int32_t Random(std::int64_t lo, std::int64_t hi) override {
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(std::rand()) % (hi - lo + 1));
  }
  void Clear() { m_values.clear(); }
  std::string m_strText;  // the token being bound, for Key

 private:
  std::string Key(const cExprRef& ref) const {
    return ref.m_nKind == cExprToken::kVariable ? m_strText : "." + m_strText;
  }
  std::map<std::string, std::int32_t> m_values;
};

cExprEvaluator::cExprEvaluator() : m_pScratch(std::make_unique<cScratchScope>()), m_pScope(m_pScratch.get()) {}
cExprEvaluator::cExprEvaluator(cExprScope& scope) : m_pScope(&scope) {}
cExprEvaluator::~cExprEvaluator() = default;

void cExprEvaluator::Error(std::string message) {
  m_bError = true;
  m_messages.push_back(std::move(message));
}

bool cExprEvaluator::CheckCode(std::string_view code) {
  m_bError = false;
  m_messages.clear();
  if (m_pScratch) m_pScratch->Clear();
  m_nDepth = 0;
  ReduceGroups(std::string(code));
  return !m_bError;
}

std::int32_t cExprEvaluator::Evaluate(std::string_view code) {
  m_bError = false;
  m_messages.clear();
  m_nDepth = 0;
  return ReduceGroups(std::string(code));
}

cExprEvaluator::cValue cExprEvaluator::Reduce(std::string text, std::string mask) {
  mask.resize(text.size(), '0');
  if (m_nDepth >= kMaxDepth) {
    Error(UnknownConstant(text));
    return {};
  }
  ++m_nDepth;
  struct cLeave {
    int& depth;
    ~cLeave() { --depth; }
  } leave{m_nDepth};

  std::size_t i = 0;
  std::size_t tokenStart = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ') {
      tokenStart = i + 1;
      ++i;
      continue;
    }
    if (c != '(') {
      ++i;
      continue;
    }
    std::size_t close = std::string::npos;
    int depth = 0;
    for (std::size_t j = i + 1; j < text.size(); ++j) {
      if (text[j] == '(') {
        ++depth;
      } else if (text[j] == ')') {
        if (depth == 0) {
          close = j;
          break;
        }
        --depth;
      }
    }
    if (close == std::string::npos) {
      Error("\")\"が見つかりません！");
      return {};
    }
    const std::string inner = text.substr(i + 1, close - i - 1);
    const std::string innerMask = mask.substr(i + 1, close - i - 1);
    cValue value;
    if (i == tokenStart) {
      // An empty group has no value to give: it is refused like an unreadable constant.
      if (inner.find_first_not_of(' ') == std::string::npos)
        Error(UnknownConstant(text.substr(i, close - i + 1)));
      else
        value = Reduce(inner, innerMask);
    } else if (text.compare(tokenStart, i - tokenStart, "rand") == 0) {
      if (!ReduceCall(inner, innerMask, value)) return {};
    } else {
      // Not a function: the name stays and is refused later as a constant.
      ++i;
      continue;
    }
    const std::string digits = std::to_string(value.m_nValue);
    text = text.substr(0, tokenStart) + digits + text.substr(close + 1);
    mask = mask.substr(0, tokenStart) + std::string(digits.size(), value.m_bVariable ? '1' : '0') +
           mask.substr(close + 1);
    i = tokenStart;
  }
  return Flat(text, mask);
}

bool cExprEvaluator::ReduceCall(const std::string& inner, const std::string& mask, cValue& value) {
  std::vector<cValue> values;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t j = 0; j <= inner.size(); ++j) {
    const bool end = j == inner.size();
    if (!end && inner[j] == '(') ++depth;
    if (!end && inner[j] == ')') --depth;
    if (end || (inner[j] == ',' && depth == 0)) {
      if (j > start) values.push_back(Reduce(inner.substr(start, j - start), mask.substr(start, j - start)));
      start = j + 1;
    }
  }
  if (values.size() != 2) {
    Error("関数 rand の引数が不正です！");
    return false;
  }
  const std::int64_t lo = std::min(values[0].m_nValue, values[1].m_nValue);
  const std::int64_t hi = std::max(values[0].m_nValue, values[1].m_nValue);
  // The count of values may exceed 32 bits; it is computed in 64.
  value.m_nValue = m_pScope->Random(lo, hi);
  value.m_bVariable = values[0].m_bVariable || values[1].m_bVariable;
  return true;
}

bool cExprEvaluator::Classify(const std::string& text, std::int32_t object, cExprToken& token) {
  token.m_strText = text;
  if (const int op = OperatorIndex(text); op >= 0) {
    token.m_nKind = cExprToken::kOperator;
    token.m_nOperator = op;
    return true;
  }
  auto bind = [&](std::int32_t kind, std::int32_t min, std::int32_t max) {
    token.m_nKind = kind;
    token.m_bAssignable = true;
    token.m_bVariable = true;
    token.m_ref.m_nKind = kind;
    token.m_ref.m_nObject = object;
    token.m_ref.m_nMember = token.m_nMember;
    if (m_pScratch) m_pScratch->m_strText = text;
    token.m_nValue = m_pScope->Read(token.m_ref);
    token.m_nMin = min;
    token.m_nMax = max;
  };
  if (text[0] == 'C' || text[0] == 'S') {
    token.m_ref.m_cScope = text[0];
    token.m_ref.m_nNumber = VariableNumber(text);
    bind(cExprToken::kVariable, -999999, 999999);
    return true;
  }
  if (const int member = CharaMember(text); member >= 0) {
    token.m_nMember = member;
    bind(cExprToken::kCharaMember, 0, std::numeric_limits<std::int32_t>::max());
    return true;
  }
  if (const int member = SystemMember(text); member >= 0) {
    token.m_nMember = member;
    bind(cExprToken::kSystemMember, 0, std::numeric_limits<std::int32_t>::max());
    return true;
  }
  if (ParseConstant(text, token.m_nValue)) {
    token.m_nKind = cExprToken::kConstant;
    return true;
  }
  Error(UnknownConstant(text));
  return false;
}

cExprEvaluator::cValue cExprEvaluator::Flat(std::string_view text, std::string_view mask) {
  // Pass 1: tokens.
  std::vector<cExprToken> tokens;
  std::string pending;
  bool pendingVariable = false;  // a character of the pending token came from a variable
  std::int32_t object = kObjectMy;  // the last prefix of the pending token
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    const char c = end ? ' ' : text[i];
    if (c == ' ') {
      if (pending.empty()) continue;
      cExprToken token;
      if (!Classify(pending, object, token)) return {};
      token.m_bVariable = token.m_bVariable || pendingVariable;
      tokens.push_back(std::move(token));
      pending.clear();
      pendingVariable = false;
      object = kObjectMy;
    } else if (c == '.') {
      const auto found = std::find(std::begin(kObjects), std::end(kObjects), pending);
      if (found == std::end(kObjects)) {
        Error("オブジェクト \"" + Show(pending) + ".\" が認識できません！");
        return {};
      }
      object = static_cast<std::int32_t>(found - std::begin(kObjects));
      pending.clear();
      pendingVariable = false;
    } else {
      pending += c;
      pendingVariable = pendingVariable || (i < mask.size() && mask[i] == '1');
    }
  }

  // Pass 2: operators, tightest level first, leftmost first within a level.
  cValue result;
  if (!tokens.empty()) result = {tokens.back().m_nValue, tokens.back().m_bVariable};
  for (int level = 0; level <= 2; ++level) {
    for (;;) {
      std::size_t at = 0;
      while (at < tokens.size() &&
             !(tokens[at].m_nKind == cExprToken::kOperator && kOperators[tokens[at].m_nOperator].m_nLevel == level))
        ++at;
      if (at == tokens.size()) break;
      // An operator needs an operand on each side.
      if (at == 0 || at + 1 == tokens.size() || tokens[at - 1].m_nKind == cExprToken::kOperator ||
          tokens[at + 1].m_nKind == cExprToken::kOperator) {
        Error(UnknownConstant(tokens[at].m_strText));
        return {};
      }
      const cExprToken& left = tokens[at - 1];
      const cExprToken& right = tokens[at + 1];
      const std::int64_t a = left.m_nValue;
      const std::int64_t b = right.m_nValue;
      std::int32_t value = 0;
      bool variable = left.m_bVariable || right.m_bVariable;
      switch (tokens[at].m_nOperator) {
        case kAssign:
          // Only a variable or a member can take a value: the check refuses the rest; at
          // run time "=" then yields the right value and assigns nothing.
          if (!left.m_bAssignable) {
            if (!m_pScratch) {
              value = static_cast<std::int32_t>(b);
              variable = right.m_bVariable;
              break;
            }
            Error(UnknownConstant(left.m_strText));
            return {};
          }
          value = static_cast<std::int32_t>(std::clamp<std::int64_t>(b, left.m_nMin, left.m_nMax));
          if (m_pScratch) m_pScratch->m_strText = left.m_strText;
          m_pScope->Write(left.m_ref, value);
          variable = right.m_bVariable;
          break;
        case 1: value = Wrap(a + b); break;
        case 2: value = Wrap(a - b); break;
        case 3: value = Wrap(a * b); break;
        case 4:
        case 5:
          // A divisor that is zero whatever the variables hold is refused; one that
          // depends on a variable or member is the game's to meet. In the game every
          // zero divisor stops the text it stands in.
          if (b == 0 && (!m_pScratch || !right.m_bVariable)) {
            Error("0除算が行われました！(" + Show(text) + ")");
            return {};
          }
          // In 64 bits the quotient of -2147483648 by -1 exists; it wraps like the
          // other results that leave the 32-bit range.
          if (b != 0) value = Wrap(tokens[at].m_nOperator == 4 ? a / b : a % b);
          break;
        default: break;
      }
      cExprToken folded;
      folded.m_nValue = value;
      folded.m_bVariable = variable;
      folded.m_strText = std::to_string(value);
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(at) - 1,
                   tokens.begin() + static_cast<std::ptrdiff_t>(at) + 2);
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(at) - 1, std::move(folded));
      result = {value, variable};
    }
  }
  return result;
}

bool CheckCodeBytes(const std::uint8_t* data, std::size_t size, std::vector<std::string>* messages) {
  cExprEvaluator checker;
  const bool ok = checker.CheckCode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (messages) *messages = checker.Messages();
  return ok;
}

}  // namespace mn::flow
