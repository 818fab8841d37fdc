// The code checker: which texts pass, which messages fail the others and in what order,
// the values computed, and the cases the language leaves open.
#include "flow/expr_evaluator.h"

#include <gtest/gtest.h>

#include <map>

#include "text/cp932.h"

namespace mn::flow {
namespace {

using Messages = std::vector<std::string>;

Messages Check(const std::string& utf8) {
  cExprEvaluator checker;
  const bool ok = checker.CheckCode(text::Cp932(utf8));
  EXPECT_EQ(ok, checker.Messages().empty()) << utf8;
  return checker.Messages();
}

std::string Unknown(const std::string& s) { return "定数 \"" + s + "\" が認識できません！"; }
std::string Object(const std::string& s) { return "オブジェクト \"" + s + ".\" が認識できません！"; }
std::string DivZero(const std::string& s) { return "0除算が行われました！(" + s + ")"; }
const std::string kNoClose = "\")\"が見つかりません！";
const std::string kBadRand = "関数 rand の引数が不正です！";

TEST(ExprEvaluator, MessagesInOrder) {
  struct Case {
    const char* code;
    Messages want;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"hp = hp + 10", {}},
      {"sys.time = tg.v3", {}},
      {"C5 = rand(0,5)", {}},
      {"C5 = rand(0, 5)", {}},
      {"C5 = rand(5,0)", {}},
      {"hp = (hp + 10) * 2", {}},
      {"Cabc = 1", {}},
      {"tg. hp = 1", {}},
      {"sys.hp = 1", {}},
      {"my.tg.hp = 1", {}},
      {"1 2", {}},
      {"S255 = -5 + +3", {}},
      {"hp=(hp+10)*2", {Unknown("hp=(hp+10)*2")}},
      {"rand (0,5)", {Unknown("0,5"), Unknown("rand")}},
      {"C5 = rand()", {kBadRand}},
      {"C5 = rand(1,2,3)", {kBadRand}},
      {"hp = (hp + 10", {kNoClose}},
      {"hp = 10 / 0", {DivZero("hp = 10 / 0")}},
      {"hp = 10 / (5 - 5)", {DivZero("hp = 10 / 0")}},
      {"hp = 10 % (0)", {DivZero("hp = 10 % 0")}},
      {"hp = (1 / 0) / 0", {DivZero("1 / 0"), DivZero("hp = 0 / 0")}},
      {"C1 = 10 / rand(0,0)", {DivZero("C1 = 10 / 0")}},
      // A divisor is refused only when it is zero whatever the variables hold: one
      // that depends on a variable or member passes, however the checker valued it.
      {"C1 = 100 / (C2 - 1)", {}},
      {"hp = 10 % (tg.v3 - 1)", {}},
      {"C1 = 5 / ((S2 - 1) * 2)", {}},
      {"C1 = 10 / rand(C2 - 1,0)", {}},
      {"C1 = C2 / (5 - 5)", {DivZero("C1 = C2 / 0")}},
      {"C1 = (C2 - 1) + 10 / 0", {DivZero("C1 = 0 + 10 / 0")}},
      {"C1 = 10 / (C2 = 0)", {DivZero("C1 = 10 / 0")}},
      {"xx.hp = 1", {Object("xx")}},
      {".hp = 1", {Object("")}},
      {"1.5", {Object("1")}},
      {"HP = 1", {Unknown("HP")}},
      {"v9 = 1", {Unknown("v9")}},
      {"hp = ＨＰ", {Unknown("ＨＰ")}},
      // Open cases, decided: an operator without an operand on a side, an assignment to
      // something that is not a variable or member, an empty group, constants that do
      // not fit in 32 bits.
      {"hp =", {Unknown("=")}},
      {"= 5", {Unknown("=")}},
      {"hp = = 5", {Unknown("=")}},
      {"hp = 5 *", {Unknown("*")}},
      {"- 5", {Unknown("-")}},
      {"5 = 3", {Unknown("5")}},
      {"(hp) = 3", {Unknown("1")}},
      {"C1 = C2 = 5", {Unknown("1")}},
      {"hp = ()", {Unknown("()")}},
      {"hp = ( )", {Unknown("( )")}},
      {"C1 = 2147483648", {Unknown("2147483648")}},
      {"C1 = -2147483649", {Unknown("-2147483649")}},
      {"C1 = rand(,1,,2,)", {}},
      {"C1 = rand(-2147483648,2147483647)", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(c.code), c.want) << c.code;
}

TEST(ExprEvaluator, Values) {
  struct Case {
    const char* code;
    std::int32_t value;
  } cases[] = {
      {"2 + 3 * 4", 14},   {"7 - 2 - 1", 4},         {"-7 / 2", -3},          {"-7 % 2", -1},
      {"(0 - 5) * 2", -10}, {"1 2", 2},             {"((2))", 2},            {"C1 = 5", 5},
      {"C1 = 1234567", 999999}, {"hp = -5", 0},     {"2147483647 + 1", -2147483647 - 1},
      {"-2147483648 / -1", -2147483647 - 1},        {"-2147483648 % -1", 0}, {"rand(3,3) * 2", 6},
      {"C1 = rand(7,7) + (C1 = 2)", 9},
  };
  for (const Case& c : cases) {
    cExprEvaluator checker;
    EXPECT_EQ(checker.ReduceGroups(c.code), c.value) << c.code;
    EXPECT_FALSE(checker.Failed()) << c.code;
  }
}

// A scope that records what the code reads and writes, by kind, object and number.
class cRecordingScope : public cExprScope {
 public:
  std::map<std::string, std::int32_t> m_values;
  std::vector<std::pair<std::int64_t, std::int64_t>> m_randoms;

  static std::string Key(const cExprRef& ref) {
    if (ref.m_nKind == cExprToken::kVariable) return std::string(1, ref.m_cScope) + std::to_string(ref.m_nNumber);
    return std::to_string(ref.m_nKind) + "/" + std::to_string(ref.m_nObject) + "/" + std::to_string(ref.m_nMember);
  }
  std::int32_t Read(const cExprRef& ref) override {
    const auto found = m_values.find(Key(ref));
    return found == m_values.end() ? 0 : found->second;
  }
  void Write(const cExprRef& ref, std::int32_t value) override { m_values[Key(ref)] = value; }
  std::int32_t Random(std::int64_t lo, std::int64_t hi) override {
    m_randoms.emplace_back(lo, hi);
    return static_cast<std::int32_t>(hi);
  }
};

TEST(ExprEvaluator, EvaluatesThroughTheScopeItIsGiven) {
  struct Case {
    const char* code;
    std::map<std::string, std::int32_t> before, after;
    bool failed;
  } cases[] = {
      // hp of my (member 8, object 0) and of the target (object 1); system "time" (0).
      {"hp = hp + 10", {{"2/0/8", 5}}, {{"2/0/8", 15}}, false},
      {"tg.hp = my.hp * 2", {{"2/0/8", 7}}, {{"2/0/8", 7}, {"2/1/8", 14}}, false},
      {"sys.time = pl.v3", {{"2/2/2", 90}}, {{"2/2/2", 90}, {"3/3/0", 90}}, false},
      {"C5 = rand(0,5)", {}, {{"C5", 5}}, false},
      {"S2 = S1 - 1", {{"S1", -999999}}, {{"S1", -999999}, {"S2", -999999}}, false},
      // A name that is no variable number stands for variable 0; a member takes no
      // negative value.
      {"C300 = 4", {}, {{"C0", 4}}, false},
      {"hp = 0 - 3", {{"2/0/8", 9}}, {{"2/0/8", 0}}, false},
      // A division by zero stops the flat text before its assignment; the group's
      // assignment made before it stays.
      {"C1 = 10 / C2", {{"C1", 3}}, {{"C1", 3}}, true},
      {"C1 = (C2 = 4) / 0", {}, {{"C2", 4}}, true},
      // At run time "=" to a constant (here the 5 the first "=" left) assigns nothing.
      {"C1 = 5 = 7", {}, {{"C1", 5}}, false},
  };
  for (const Case& c : cases) {
    cRecordingScope scope;
    scope.m_values = c.before;
    cExprEvaluator evaluator(scope);
    evaluator.Evaluate(text::Cp932(c.code));
    EXPECT_EQ(evaluator.Failed(), c.failed) << c.code;
    for (const auto& [key, value] : c.after) EXPECT_EQ(scope.m_values[key], value) << c.code << " " << key;
    EXPECT_EQ(scope.m_values.size(), c.after.size()) << c.code;
  }
  cRecordingScope scope;
  cExprEvaluator evaluator(scope);
  EXPECT_EQ(evaluator.Evaluate("rand(9,-3)"), 9);
  ASSERT_EQ(scope.m_randoms.size(), 1u);
  EXPECT_EQ(scope.m_randoms[0], std::make_pair(std::int64_t{-3}, std::int64_t{9})) << "the smaller bound first";
}

TEST(ExprEvaluator, AnyBytesAreSafe) {
  // Deep nesting, stray parentheses, lone lead bytes and NULs: messages, never a crash.
  const std::string deep = std::string(2000, '(') + "1" + std::string(2000, ')');
  const std::string samples[] = {
      deep, std::string(300, ')'), "\x81", std::string("C1\0= 1", 6), "rand(rand(rand(", "((((((((",
      "rand(" + std::string(500, ',') + ")", std::string(1000, '-'), "\xff\xfe.\x82."};
  for (const std::string& s : samples) {
    std::vector<std::string> messages;
    const bool ok = CheckCodeBytes(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), &messages);
    EXPECT_EQ(ok, messages.empty());
  }
  std::vector<std::string> messages;
  EXPECT_FALSE(CheckCodeBytes(reinterpret_cast<const std::uint8_t*>(deep.data()), deep.size(), &messages));
}

}  // namespace
}  // namespace mn::flow
