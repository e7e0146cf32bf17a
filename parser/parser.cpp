#include "parser/parser.h"

#include "math_lib_operations/generic_failure.h"
#include "parser/div_to_expressions.h"
#include "parser/notation.h"
#include "parser/sanitizer.h"
#include "parser/solve.h"
#include "parser/syntax_checker.h"

std::string Parser::Calculate(std::string_view text) {
  if (text.empty()) return "";
  if (!SyntaxCheck(text)) return std::string(notation::kSyntaxError);
  const std::string sanitized = Sanitize(text);
  try {
    // The stages run as one pass: SolveUnaryOps hands each piece to
    // DivToExpressions, which hands each term's parts to Solve.
    Solve solve;
    DivToExpressions split(solve);
    SolveUnaryOps(sanitized, split);
    return solve.result();
  } catch (const mlo::GenericFailure&) {
    return std::string(notation::kMathError);
  }
}
