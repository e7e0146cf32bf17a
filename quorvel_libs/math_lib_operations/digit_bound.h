// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <cstddef>

namespace mlo {

// The largest number of digits a computed value's number text may have.
// Anything larger raises GenericFailure, before the work where it can be
// foreseen: it keeps every evaluation quick and its memory small.
inline constexpr std::size_t kMaxDigits = 1'000'000;

// The memory budget of one evaluation. An evaluation holds a fixed handful of
// numbers at a time, never one per value of the text: the running sum, the
// running term, the operand being read, the partial products of a run of
// whole factors (together no longer than the bound allows the run's product
// to be), the few most recent heavy values, and the work of one power or
// root (at most 4 * kMaxDigits digits per exact part, MPFR bounds of a few
// million bits). Each of these stays within kMaxDigits digits, except the
// numbers read from the text, which may have up to kMaxWorkDigits digits; a
// text with a longer number answers "Math Error" (too large to hold). So a
// text of up to 10 MB stays within about 200 MB of GMP memory, and no GMP
// allocation can fail on an ordinary machine: GMP would abort the program.
inline constexpr std::size_t kMaxWorkDigits = 16 * kMaxDigits;

// True when the whole number `x` has more than `limit` digits.
bool hasMoreDigitsThan(const mpz_class& x, std::size_t limit);

// Raises GenericFailure when the number text of the terminating `value`
// would hold more than kMaxDigits digits.
void ensureWithinDigitBound(const mpq_class& value);

// log10 |x| for x != 0, good to about 15 significant digits at any size.
double log10Abs(const mpz_class& x);
double log10Abs(const mpq_class& x);

}  // namespace mlo
