// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <istream>
#include <string>
#include <string_view>

// How calc-eval turns what it is given into expressions: an argument is one
// expression, standard input one expression a line. No Qt and no locale: the
// bytes are read as UTF-8 whatever the user's locale.
namespace calc_eval {

// The expression a text gives, read as the window's paste reads it: every
// well-formed UTF-8 sequence of a blank (notation::isBlank) is dropped, and
// one of a sign that documents write for an operator ("×", "·", "÷", "∶",
// "−"; notation::fromDocumentSign) becomes that operator. All other bytes
// stay as they are, those that are no UTF-8 too, so that the engine refuses
// them as any character outside the notation.
std::string expressionOf(std::string_view text);

// Reads one expression a line: lines end with a line feed (a carriage return
// before it is a blank), the last one may be unended; an empty input has no
// line.
class ExpressionReader {
 public:
  explicit ExpressionReader(std::istream& in) : in_(in) {}

  // The next line's expression (expressionOf) in `expression`; false
  // at the end of the input or after a read error.
  bool next(std::string& expression);

  // Whether the input could not be read to its end.
  bool failed() const { return in_.bad(); }

 private:
  std::istream& in_;
  std::string line_;  // keeps its capacity from line to line
};

}  // namespace calc_eval
