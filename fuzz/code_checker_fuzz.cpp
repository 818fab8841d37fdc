// The checker of the one-line code of "コードの実行" on any bytes: CP932 text and broken
// double-byte sequences, texts past the code field's 100 bytes, parentheses nested past
// the checker's own limit, and the flat evaluator on text that still holds them.
// Whatever the bytes, a check ends, fails exactly when it raised a message, raises only
// the system's five messages as UTF-8, and (without "rand", whose values are drawn)
// raises the same messages when it runs again. Run it with the dictionary beside it:
// -dict=fuzz/code_checker_fuzz.dict.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "flow/expr_evaluator.h"

namespace {

using mn::flow::cExprEvaluator;

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1
                               : (lead >> 5) == 0x6 ? 2
                               : (lead >> 4) == 0xE ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

bool IsCheckerMessage(const std::string& message) {
  static const char* const kKinds[] = {"\")\"が見つかりません！", "関数 rand の引数が不正です！", "オブジェクト \"",
                                       "定数 \"", "0除算が行われました！("};
  for (const char* kind : kKinds)
    if (message.rfind(kind, 0) == 0) return true;
  return false;
}

void CheckMessages(const cExprEvaluator& checker, bool passed) {
  const std::vector<std::string>& messages = checker.Messages();
  if (passed != messages.empty() || passed == checker.Failed()) std::abort();
  for (const std::string& message : messages)
    if (!IsUtf8(message) || !IsCheckerMessage(message)) std::abort();
}

void Check(std::string_view code) {
  cExprEvaluator checker;
  const bool passed = checker.CheckCode(code);
  CheckMessages(checker, passed);
  if (code.find("rand") == std::string_view::npos) {
    cExprEvaluator again;
    if (again.CheckCode(code) != passed || again.Messages() != checker.Messages()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view code(reinterpret_cast<const char*>(data), size);
  Check(code);
  // What the code field can hold: the first 100 bytes, a double-byte character cut or not.
  if (code.size() > mn::flow::kMaxCodeBytes) Check(code.substr(0, mn::flow::kMaxCodeBytes));
  // The flat evaluator is also called on its own; parentheses are then unknown tokens.
  cExprEvaluator flat;
  flat.EvaluateFlat(code);
  CheckMessages(flat, !flat.Failed());
  return 0;
}
