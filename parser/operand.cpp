#include "operand.h"

#include <string>

#include "math_lib_operations/number_text.h"

namespace {

bool isTermOperator(char c) { return c == '*' || c == '/' || c == '%'; }

}  // namespace

bool hasTermOperator(const WorkingText& term) {
  for (const Piece& piece : term) {
    if (piece.isValue()) continue;
    for (char c : piece.chars()) {
      if (isTermOperator(c)) return true;
    }
  }
  return false;
}

std::vector<WorkingText> splitAtTermOperators(const WorkingText& term,
                                              std::vector<char>& operators) {
  std::vector<WorkingText> operands(1);
  for (const Piece& piece : term) {
    if (piece.isValue()) {
      operands.back().push_back(piece);
      continue;
    }
    std::string chars;
    for (char c : piece.chars()) {
      if (!isTermOperator(c)) {
        chars += c;
        continue;
      }
      if (!chars.empty())
        operands.back().push_back(Piece::text(std::move(chars)));
      chars.clear();
      operators.push_back(c);
      operands.emplace_back();
    }
    if (!chars.empty())
      operands.back().push_back(Piece::text(std::move(chars)));
  }
  return operands;
}

mpq_class readOperand(const WorkingText& operand) {
  if (operand.size() == 1 && operand.front().isValue())
    return operand.front().value();
  // Signs before a computed value ("-" then the value of 200000!) apply to
  // the value as it is, without writing its digits out.
  if (operand.size() == 2 && operand.back().isValue() &&
      !operand.front().isValue()) {
    const std::string& signs = operand.front().chars();
    if (!signs.empty() && signs.find_first_not_of('-') == std::string::npos) {
      const mpq_class& value = operand.back().value();
      return signs.size() % 2 == 1 ? mpq_class(-value) : value;
    }
  }
  const std::string chars = flatten(operand);
  std::size_t signs = 0;
  while (signs < chars.size() && chars[signs] == '-') ++signs;
  if (signs <= 1) return mlo::parseNumber(chars);
  // "--8": the first signs apply to the signed number after them.
  const mpq_class value =
      mlo::parseNumber(std::string_view(chars).substr(signs - 1));
  return (signs - 1) % 2 == 1 ? mpq_class(-value) : value;
}
