// check-code: runs the code checker of "コードの実行" on one text, as the command's
// editor does on OK, and prints its messages one per line.
#include <iostream>

#include "commands.h"
#include "flow/expr_evaluator.h"
#include "text/cp932.h"

namespace mn::cli {

int RunCheckCode(const cToolOptions& options) {
  // The shell hands UTF-8; the checker works on the CP932 bytes the editor stores.
  std::string code;
  if (!text::Utf8ToCp932(options.m_args[0], code)) {
    std::cerr << "the code text has characters without a CP932 form\n";
    return 2;
  }
  if (code.size() > flow::kMaxCodeBytes) {
    std::cout << "the code text is " << code.size() << " bytes; the code field holds at most "
              << flow::kMaxCodeBytes << "\n";
    return 1;
  }
  flow::cExprEvaluator checker;
  const bool ok = checker.CheckCode(code);
  for (const std::string& message : checker.Messages()) std::cout << message << "\n";
  return ok ? 0 : 1;
}

}  // namespace mn::cli
