#pragma once

#include <gmpxx.h>

#include <cstddef>

namespace mlo {

// The largest number of digits a computed value's number text may have.
// Anything larger raises GenericFailure, before the work where it can be
// foreseen: it keeps every evaluation quick and its memory small.
inline constexpr std::size_t kMaxDigits = 1'000'000;

// True when the non-negative whole number `x` has more than `limit` digits.
bool hasMoreDigitsThan(const mpz_class& x, std::size_t limit);

// Raises GenericFailure when the number text of the terminating `value`
// would hold more than kMaxDigits digits.
void ensureWithinDigitBound(const mpq_class& value);

// log10 |x| for x != 0, good to about 15 significant digits at any size.
double log10Abs(const mpz_class& x);
double log10Abs(const mpq_class& x);

}  // namespace mlo
