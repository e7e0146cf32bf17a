// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace mlo {

// Reading and writing of values as number texts: optional sign, digits,
// optional "." and fraction digits, optional exponent ("e"/"E", sign,
// digits) on reading; plain decimal digits, never an exponent, on writing.

// True when `text` has the form of a number text (no value is formed).
bool isNumberText(std::string_view text);

// The exact value of a number text; raises GenericFailure for any other text.
mpq_class parseNumber(std::string_view text);

// A whole-number text: optional "+" or "-", then one or more digits.
mpz_class parseWholeNumber(std::string_view text);

// The number text of a terminating value: "-" when negative, the whole part,
// then "." and exactly as many fraction digits as the value needs.
// Raises GenericFailure for a value whose expansion does not terminate.
std::string toNumberText(const mpq_class& value);

}  // namespace mlo
