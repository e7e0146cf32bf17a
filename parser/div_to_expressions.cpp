// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser/div_to_expressions.h"

#include "parser/notation.h"

using notation::isOperator;

// Characters since `start` are held back and handed on as one operandChars run just before the
// next operator or at the end. For example, "2*-3" gives operandChars "2", termOperator '*',
// operandChars "-" as a sign, then operandChars "3".
void DivToExpressions::chars(std::string_view run) {
  std::size_t start = 0;  // operand characters from here are not handed on
  for (std::size_t k = 0; k < run.size(); ++k) {
    const char c = run[k];
    if (!isOperator(c)) {
      signAllowed_ = false;
      continue;
    }
    if (k > start) out_.operandChars(run.substr(start, k - start));
    start = k + 1;
    if (c == '-' && signAllowed_) {
      out_.operandChars(run.substr(k, 1));
    } else if (c == '+' || c == '-') {
      out_.separator(c);
    } else {
      out_.termOperator(c);
    }
    // Set after every operator, so in "5--3" the first '-' separates terms and the second stays
    // with "3" as its sign.
    signAllowed_ = true;
  }
  if (run.size() > start) out_.operandChars(run.substr(start));
}

void DivToExpressions::value(mpq_class& value) {
  // A negative value right after operand characters becomes a term separator plus its magnitude,
  // so "2" followed by the value -3 gives "2", separator '-', then value 3.
  if (value < 0 && !signAllowed_) {
    out_.separator('-');
    mpq_neg(value.get_mpq_t(), value.get_mpq_t());
  }
  out_.operandValue(value);
  signAllowed_ = false;
}
