#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "working_text.h"

// The expression engine: evaluation text in, result text out.
class Parser {
 public:
  // A number text; a lone term as it was entered ("007", "2."); "" for the
  // empty text; "Syntax Error" for a text the syntax check refuses; "Math
  // Error" when a value does not exist or is too large to write.
  static std::string Calculate(std::string_view text);

 private:
  friend struct ParserStages;  // lets the tests drive the stages one by one

  // Replaces every power, root and factorial by its value.
  static WorkingText SolveUnaryOps(std::string_view text);
  // Splits at every "+" and "-" that is not the sign of a number.
  static TermList DivToExpressions(const WorkingText& text);
  // Adds and subtracts the terms from left to right.
  static std::string Solve(const TermList& list);
  // The value of a term of "*", "/" and "%" from left to right; a term
  // without them is read as a number.
  static mpq_class SolveExpression(const WorkingText& term);
};
