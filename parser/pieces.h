// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <string_view>

// The stages after the sanitizer hand the text on piece by piece, in text
// order, so that each value is computed when the fold reaches it and
// released once folded: memory follows the largest value, not the number of
// values.

// Receives the text with every power, root and factorial replaced by its
// value: runs of characters as they stand, and values in their exact form (a
// value's digits are written only where a later rule needs its characters).
class PieceSink {
 public:
  virtual void chars(std::string_view run) = 0;
  // The sink may take the value's contents; `value` is left in any state.
  virtual void value(mpq_class& value) = 0;

 protected:
  ~PieceSink() = default;
};

// Receives the text split into terms: operand characters (digits, ".", a
// leading "-" sign and anything else that stood there), computed values
// inside an operand, the term operators "*", "/" and "%", and the "+" and
// "-" that separate terms.
class TermSink {
 public:
  virtual void operandChars(std::string_view run) = 0;
  virtual void operandValue(mpq_class& value) = 0;
  virtual void termOperator(char op) = 0;
  virtual void separator(char op) = 0;

 protected:
  ~TermSink() = default;
};
