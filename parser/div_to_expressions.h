// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "parser/pieces.h"

// Splits the text at every "+" and "-" that is not the sign of a number: a
// "-" at the start or right after another operator is a sign and stays with
// the operand after it; a negative value that follows a number's characters
// is split off at its own minus sign. Hands the terms on as it goes.
class DivToExpressions : public PieceSink {
 public:
  explicit DivToExpressions(TermSink& out) : out_(out) {}

  void chars(std::string_view run) override;
  void value(mpq_class& value) override;

 private:
  TermSink& out_;
  bool signAllowed_ = true;
};
