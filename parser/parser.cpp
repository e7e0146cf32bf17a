#include "parser.h"

#include "math_lib_operations/decimal.h"
#include "math_lib_operations/generic_failure.h"
#include "math_lib_operations/number_text.h"
#include "operand.h"
#include "sanitizer.h"
#include "syntax_checker.h"

namespace {

const char* const kSyntaxError = "Syntax Error";
const char* const kMathError = "Math Error";

bool isOperator(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '%';
}

}  // namespace

std::string Parser::Calculate(std::string_view text) {
  if (text.empty()) return "";
  if (!SyntaxCheck(text)) return kSyntaxError;
  const std::string sanitized = Sanitize(text);
  try {
    return Solve(DivToExpressions(SolveUnaryOps(sanitized)));
  } catch (const mlo::GenericFailure&) {
    return kMathError;
  }
}

TermList Parser::DivToExpressions(const WorkingText& text) {
  TermList list;
  if (text.empty()) return list;
  WorkingTextBuilder term;
  // A "-" at the start or right after another operator is the sign of the
  // number that follows; every other "+" and "-" separates two terms.
  bool signAllowed = true;
  auto separate = [&](char op) {
    list.terms.push_back(term.take());
    list.operators.push_back(op);
    signAllowed = true;
  };
  for (const Piece& piece : text) {
    if (piece.isValue()) {
      if (piece.value() < 0 && !signAllowed) {
        separate('-');
        term.addPiece(Piece::number(-piece.value()));
      } else {
        term.addPiece(piece);
      }
      signAllowed = false;
      continue;
    }
    for (char c : piece.chars()) {
      if (c == '+' || (c == '-' && !signAllowed)) {
        separate(c);
      } else {
        term.addChar(c);
        signAllowed = isOperator(c);
      }
    }
  }
  list.terms.push_back(term.take());
  return list;
}

std::string Parser::Solve(const TermList& list) {
  if (list.terms.empty()) return "";
  if (list.terms.size() == 1) {
    // A lone term without "*", "/" and "%" is shown as it was entered, as
    // long as it is a number at all.
    const WorkingText& term = list.terms.front();
    if (!hasTermOperator(term)) {
      if (term.size() == 1 && term.front().isValue())
        return term.front().chars();
      std::string chars = flatten(term);
      if (mlo::isNumberText(chars)) return chars;
      return mlo::toNumberText(readOperand(term));
    }
    return mlo::toNumberText(SolveExpression(term));
  }
  mpq_class running = SolveExpression(list.terms.front());
  for (std::size_t k = 1; k < list.terms.size(); ++k) {
    const mpq_class next = SolveExpression(list.terms[k]);
    if (list.operators[k - 1] == '+') {
      mlo::AddTo(running, next);
    } else {
      mlo::SubtractFrom(running, next);
    }
  }
  return mlo::toNumberText(running);
}

mpq_class Parser::SolveExpression(const WorkingText& term) {
  std::vector<char> operators;
  std::vector<WorkingText> operands = splitAtTermOperators(term, operators);
  mpq_class value = readOperand(operands.front());
  for (std::size_t k = 0; k < operators.size(); ++k) {
    const mpq_class right = readOperand(operands[k + 1]);
    switch (operators[k]) {
      case '*': value = mlo::Multiply(value, right); break;
      case '/': value = mlo::Divide(value, right); break;
      default: value = mlo::Remainder(value, right); break;
    }
  }
  return value;
}
