// The code checker: which texts pass, which messages fail the others and in what order,
// the values computed, and the cases the language leaves open.
#include "flow/expr_evaluator.h"

#include <gtest/gtest.h>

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
