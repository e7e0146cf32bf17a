#include <string>

#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"
#include "parser/parser.h"
#include "parser/pieces.h"
#include "parser/recent_values.h"

namespace {

constexpr std::string_view kFactorialBoundaries = "+-*/%)!";

bool isTrigger(char c) { return c == 'p' || c == 'r' || c == '!'; }

std::size_t findOrFail(std::string_view text, char c, std::size_t from) {
  const std::size_t found = text.find(c, from);
  if (found == std::string_view::npos)
    throw mlo::GenericFailure("incomplete function");
  return found;
}

// The value of a power or root form "pow(...)" / "root(...)".
mpq_class functionValue(std::string_view form) {
  const std::size_t open = findOrFail(form, '(', 0);
  const std::size_t semi = findOrFail(form, ';', open + 1);
  const std::size_t close = form.size() - 1;
  const mpq_class first =
      mlo::parseNumber(form.substr(open + 1, semi - open - 1));
  const mpz_class second =
      mlo::parseWholeNumber(form.substr(semi + 1, close - semi - 1));
  return form[0] == 'p' ? mlo::Power(first, second) : mlo::Root(first, second);
}

// The factorial of an operand text.
mpq_class factorialValue(std::string_view operand) {
  // The factorial of a number of more than 18 digits lies far past the digit
  // bound; such an operand is refused without being read.
  const std::size_t first = operand.find_first_not_of('0');
  if (first != std::string_view::npos && operand.size() - first > 18)
    throw mlo::GenericFailure("value too large");
  return mpq_class(mlo::Factorial(mlo::parseWholeNumber(operand)));
}

}  // namespace

void Parser::SolveUnaryOps(std::string_view text, PieceSink& out) {
  RecentValues recent;
  mpq_class value;
  // Characters from runStart on are not yet handed on; they are the ones
  // since the last value.
  std::size_t runStart = 0;
  bool afterValue = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (!isTrigger(c)) {
      ++i;
      continue;
    }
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
                       : functionValue(source);
      if (RecentValues::worthKeeping(source, value)) recent.keep(source, value);
    }
    if (sourceStart > runStart)
      out.chars(text.substr(runStart, sourceStart - runStart));
    out.value(value);
    afterValue = true;
    runStart = next;
    // The character right after a value is passed over unexamined.
    i = next + 1;
  }
  if (runStart < text.size()) out.chars(text.substr(runStart));
}
