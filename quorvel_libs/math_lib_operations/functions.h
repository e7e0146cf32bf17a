// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <stop_token>

namespace mlo {

// operand!; a negative operand raises GenericFailure.
mpz_class Factorial(const mpz_class& operand);

// base to a whole exponent: 1 for exponent 0, the base itself for exponent
// 1, otherwise the exact power cut toward zero at 15 places (for a negative
// exponent the cut reciprocal). 0 to a negative power raises GenericFailure.
mpq_class Power(const mpq_class& base, const mpz_class& exponent);
// The same; a stop requested through `stop` raises Cancelled between the
// attempts of a power settled from MPFR bounds.
mpq_class Power(const mpq_class& base, const mpz_class& exponent,
                const std::stop_token& stop);

// The degree-th root of the radicand: the radicand itself for degree 1,
// otherwise the root rounded at 20 places and then cut toward zero at 15.
// Degree 0, a negative degree and an even root of a negative radicand raise
// GenericFailure.
mpq_class Root(const mpq_class& radicand, const mpz_class& degree);

}  // namespace mlo
