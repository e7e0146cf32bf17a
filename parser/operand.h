// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>

// The value of one operand read: a whole number that fits a machine word is
// kept as one, so long runs of small factors never touch GMP.
struct OperandValue {
  bool isSmall = false;
  long small = 0;
  mpq_class big;

  bool isZero() const { return isSmall ? small == 0 : big == 0; }
  bool isWhole() const { return isSmall || big.get_den() == 1; }
  // The value as an exact rational (in `big`).
  const mpq_class& exact();
};

// One operand of a term, gathered from its characters and values as they
// arrive. A computed value, alone or after "-" signs, is kept as it is;
// anything else is read as a number text, where a run of leading "-" signs
// (left by a negative value after a sign) counts each sign once. Characters
// that can no longer be part of a number raise GenericFailure at once.
class Operand {
 public:
  void addChars(std::string_view run);
  void addValue(mpq_class& value);

  // Reads the operand into `out` and starts the next one. An empty operand
  // or one that is not a number raises GenericFailure.
  void take(OperandValue& out);

  // For a text that is this one operand alone: its characters as entered
  // when they form a number text, else the number text of its value. More
  // than kMaxDigits digits raise GenericFailure.
  std::string takeAsEntered();

 private:
  enum class State { kEmpty, kValue, kChars };
  enum class Shape { kSigns, kWhole, kFraction };

  void append(std::string_view chars);
  void writeValueOut();
  void reset();

  State state_ = State::kEmpty;
  // kValue: the value and the number of "-" signs before it.
  mpq_class value_;
  std::size_t signs_ = 0;
  // kChars: the characters, how far they have got, and their digits.
  std::string chars_;
  Shape shape_ = Shape::kSigns;
  std::size_t digits_ = 0;
};
