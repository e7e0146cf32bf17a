// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "math_lib_operations/cancellation.h"
#include "math_lib_operations/constants.h"
#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"
#include "parser/parser.h"
#include "parser/pieces.h"
#include "parser/recent_values.h"

namespace {

constexpr std::string_view kFactorialBoundaries = "+-*/%)!";

// A run of characters goes on in pieces of about this many, each ending at a
// factorial boundary, so that a factorial's operand never reaches back across
// a piece.
constexpr std::size_t kPieceLength = 256;

bool isTrigger(char c) { return c == 'p' || c == 'r' || c == '!'; }

std::size_t findOrFail(std::string_view text, char c, std::size_t from) {
  const std::size_t found = text.find(c, from);
  if (found == std::string_view::npos)
    throw mlo::GenericFailure("incomplete function");
  return found;
}

// The value of a power or root form "pow(...)" / "root(...)".
mpq_class functionValue(std::string_view form, const std::stop_token& stop) {
  const std::size_t open = findOrFail(form, '(', 0);
  const std::size_t semi = findOrFail(form, ';', open + 1);
  const std::size_t close = form.size() - 1;
  const mpq_class first =
      mlo::parseNumber(form.substr(open + 1, semi - open - 1));
  const mpz_class second =
      mlo::parseWholeNumber(form.substr(semi + 1, close - semi - 1));
  return form[0] == 'p' ? mlo::Power(first, second, stop)
                        : mlo::Root(first, second);
}

// The factorial of an operand text.
mpq_class factorialValue(std::string_view operand) {
  // The factorial of a number too long for a machine word lies far past the
  // digit bound; such an operand is refused without being read.
  const std::size_t first = operand.find_first_not_of('0');
  if (first != std::string_view::npos &&
      operand.size() - first > mlo::kWordDigits)
    throw mlo::GenericFailure("value too large");
  return mpq_class(mlo::Factorial(mlo::parseWholeNumber(operand)));
}

}  // namespace

void Parser::SolveUnaryOps(std::string_view text, PieceSink& out,
                           const std::stop_token& stop, FoldedShare* folded) {
  RecentValues recent;
  mpq_class value;
  // The characters since the last value start at runStart; those from
  // handed on are not yet handed on.
  std::size_t runStart = 0;
  std::size_t handed = 0;
  bool afterValue = false;
  const auto reached = [&](std::size_t position) {
    if (folded) {
      folded->store(
          static_cast<float>(position) / static_cast<float>(text.size()),
          std::memory_order_relaxed);
    }
    mlo::stopIfRequested(stop);
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (!isTrigger(c)) {
      if (i - handed >= kPieceLength &&
          kFactorialBoundaries.find(text[i - 1]) != std::string_view::npos) {
        out.chars(text.substr(handed, i - handed));
        handed = i;
        reached(i);
      }
      ++i;
      continue;
    }
    mlo::stopIfRequested(stop);
    std::size_t sourceStart = i;
    std::size_t next = 0;
    if (c == '!') {
      // The operand reaches back to the nearest boundary character among
      // the characters since the last value.
      while (sourceStart > runStart &&
             kFactorialBoundaries.find(text[sourceStart - 1]) ==
                 std::string_view::npos) {
        --sourceStart;
      }
      if (sourceStart == runStart && afterValue) {
        // It would reach back into a computed value. The character right
        // after a value is never a digit (the text was sanitized), so such an
        // operand is never a whole number.
        throw mlo::GenericFailure("factorial of a value and more characters");
      }
      next = i + 1;
    } else {
      const std::size_t semi = findOrFail(text, ';', findOrFail(text, '(', i));
      next = findOrFail(text, ')', semi + 1) + 1;
    }
    const std::string_view source =
        text.substr(sourceStart, next - sourceStart);
    if (const mpq_class* kept = recent.find(source)) {
      value = *kept;
    } else {
      value = c == '!' ? factorialValue(source.substr(0, source.size() - 1))
                       : functionValue(source, stop);
      if (RecentValues::worthKeeping(source, value)) recent.keep(source, value);
    }
    if (sourceStart > handed)
      out.chars(text.substr(handed, sourceStart - handed));
    out.value(value);
    afterValue = true;
    runStart = next;
    handed = next;
    reached(next);
    // The character right after a value is passed over unexamined.
    i = next + 1;
  }
  if (handed < text.size()) out.chars(text.substr(handed));
}
