// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser/parser.h"

#include "math_lib_operations/cancellation.h"
#include "math_lib_operations/generic_failure.h"
#include "parser/div_to_expressions.h"
#include "parser/notation.h"
#include "parser/sanitizer.h"
#include "parser/solve.h"
#include "parser/syntax_checker.h"

std::string Parser::Calculate(std::string_view text) {
  // A token without a stop source never fires, so there is always a result.
  return *CalculateWithStop(text, std::stop_token());
}

std::optional<std::string> Parser::CalculateWithStop(std::string_view text,
                                                     std::stop_token stop,
                                                     FoldedShare* folded) {
  if (stop.stop_requested()) return std::nullopt;
  if (folded) folded->store(0, std::memory_order_relaxed);
  if (text.empty()) return "";
  if (!SyntaxCheck(text)) return std::string(notation::kSyntaxError);
  const std::string sanitized = Sanitize(text);
  if (stop.stop_requested()) return std::nullopt;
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
  } catch (const mlo::Cancelled&) {
    // The stop unwinds the fold from wherever it noticed it; it never leaves
    // the engine.
    return std::nullopt;
  }
}
