// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <optional>

namespace mlo {

// 10^exponent.
mpz_class powerOfTen(unsigned long exponent);

// True when the decimal expansion of `value` ends.
bool isTerminating(const mpq_class& value);

// Number of fraction digits of a terminating value (0 for whole values);
// nothing for a value whose expansion does not end.
std::optional<unsigned long> scaleOf(const mpq_class& value);

// `value` cut toward zero at `places` decimal places.
mpq_class truncateAt(const mpq_class& value, unsigned places);
void truncateInPlace(mpq_class& value, unsigned places);

// `value` rounded at `places` decimal places, halves away from zero.
mpq_class roundAt(const mpq_class& value, unsigned places);

// Cut toward zero at 15 places.
mpq_class truncateDecimal(const mpq_class& value);

// A terminating value unchanged; any other cut toward zero at 25 places.
mpq_class rationalToDecimal(const mpq_class& value);

// Rounded at 20 places, halves away from zero.
mpq_class roundDecimal(const mpq_class& value);

// dividend / divisor cut toward zero at 15 places; a zero divisor raises
// GenericFailure (0 / 0 too).
mpq_class Divide(const mpq_class& dividend, const mpq_class& divisor);

// The remainder of the "%" operator: a - b * trunc(a / b), moved into
// [0, |b|) for a negative a. Exact, and checked against the digit bound. A
// zero divisor raises GenericFailure.
mpq_class Remainder(const mpq_class& a, const mpq_class& b);

// Exact sum, difference and product, each cut toward zero at 15 places and
// checked against the digit bound.
mpq_class Add(const mpq_class& a, const mpq_class& b);
mpq_class Subtract(const mpq_class& a, const mpq_class& b);
mpq_class Multiply(const mpq_class& a, const mpq_class& b);

// sum = Add(sum, term) and sum = Subtract(sum, term), in place: a long
// whole-number sum gains a small term without being copied.
void AddTo(mpq_class& sum, const mpq_class& term);
void SubtractFrom(mpq_class& sum, const mpq_class& term);

}  // namespace mlo
