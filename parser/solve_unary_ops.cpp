#include <string>

#include "math_lib_operations/functions.h"
#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"
#include "parser.h"

namespace {

constexpr const char* kFactorialBoundaries = "+-*/%)!";

// The text written so far: finished pieces plus the characters after them.
class UnaryOpsOutput : public WorkingTextBuilder {
 public:
  void addValue(mpq_class value) { addPiece(Piece::number(std::move(value))); }

  // Removes and returns the operand of a "!" that follows the text so far:
  // everything after the nearest factorial boundary, or all of it.
  std::string takeFactorialOperand() {
    const std::size_t boundary = chars_.find_last_of(kFactorialBoundaries);
    if (boundary == std::string::npos && !pieces_.empty()) {
      // The operand would reach back into a computed value. The character
      // right after a value is never a digit (the text was sanitized), so
      // such an operand is never a whole number.
      throw mlo::GenericFailure("factorial of a value and more characters");
    }
    const std::size_t start = boundary == std::string::npos ? 0 : boundary + 1;
    std::string operand = chars_.substr(start);
    chars_.erase(start);
    return operand;
  }
};

std::size_t findOrFail(std::string_view text, char c, std::size_t from) {
  const std::size_t found = text.find(c, from);
  if (found == std::string_view::npos)
    throw mlo::GenericFailure("incomplete function");
  return found;
}

}  // namespace

WorkingText Parser::SolveUnaryOps(std::string_view text) {
  UnaryOpsOutput out;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == 'p' || c == 'r') {
      const std::size_t open = findOrFail(text, '(', i);
      const std::size_t semi = findOrFail(text, ';', open + 1);
      const std::size_t close = findOrFail(text, ')', semi + 1);
      const mpq_class first =
          mlo::parseNumber(text.substr(open + 1, semi - open - 1));
      const mpz_class second =
          mlo::parseWholeNumber(text.substr(semi + 1, close - semi - 1));
      out.addValue(c == 'p' ? mlo::Power(first, second)
                            : mlo::Root(first, second));
      i = close + 1;
    } else if (c == '!') {
      out.addValue(mpq_class(
          mlo::Factorial(mlo::parseWholeNumber(out.takeFactorialOperand()))));
      i = i + 1;
    } else {
      out.addChar(c);
      ++i;
      continue;
    }
    // The character right after a value is passed over unexamined.
    if (i < text.size()) out.addChar(text[i++]);
  }
  return out.take();
}
