#include "parser/parser.h"

#include "math_lib_operations/generic_failure.h"
#include "parser/div_to_expressions.h"
#include "parser/notation.h"
#include "parser/sanitizer.h"
#include "parser/solve.h"
#include "parser/syntax_checker.h"

std::string Parser::Calculate(std::string_view text) {
  return CalculateWithStop(text, std::stop_token());
}

std::string Parser::CalculateWithStop(std::string_view text,
                                      std::stop_token stop,
                                      FoldedShare* folded) {
  mlo::stopIfRequested(stop);
  if (folded) folded->store(0, std::memory_order_relaxed);
  if (text.empty()) return "";
  if (!SyntaxCheck(text)) return std::string(notation::kSyntaxError);
  const std::string sanitized = Sanitize(text);
  mlo::stopIfRequested(stop);
  try {
    // The stages run as one pass: SolveUnaryOps hands each piece to
    // DivToExpressions, which hands each term's parts to Solve.
    Solve solve(stop);
    DivToExpressions split(solve);
    SolveUnaryOps(sanitized, split, stop, folded);
    std::string result = solve.result();
    if (folded) folded->store(1, std::memory_order_relaxed);
    return result;
  } catch (const mlo::GenericFailure&) {
    return std::string(notation::kMathError);
  }
}
