// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math_lib_operations/number_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "math_lib_operations/constants.h"
#include "math_lib_operations/decimal.h"
#include "math_lib_operations/digit_bound.h"
#include "math_lib_operations/generic_failure.h"

namespace mlo {
namespace {

// The parts of a number text, as positions into it.
struct NumberParts {
  bool negative = false;
  // These views point into the text passed to splitNumber, so the parts are valid only while that
  // text lives.
  std::string_view intDigits;
  std::string_view fracDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

// Splits `text` into its parts; false when it is not a number text.
bool splitNumber(std::string_view text, NumberParts& parts) {
  // Each part is optional, but a digit must appear before any exponent: "5.", ".5" and "5e3" pass,
  // while ".", "+" and "e3" fail.
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    parts.negative = text[i] == '-';
    ++i;
  }
  std::size_t start = i;
  while (i < n && isDigit(text[i])) ++i;
  parts.intDigits = text.substr(start, i - start);
  if (i < n && text[i] == '.') {
    ++i;
    start = i;
    while (i < n && isDigit(text[i])) ++i;
    parts.fracDigits = text.substr(start, i - start);
  }
  if (parts.intDigits.empty() && parts.fracDigits.empty()) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      parts.exponentNegative = text[i] == '-';
      ++i;
    }
    start = i;
    while (i < n && isDigit(text[i])) ++i;
    parts.exponentDigits = text.substr(start, i - start);
    if (parts.exponentDigits.empty()) return false;
  }
  // Anything left over, such as a second "." or a space, rejects the whole text.
  return i == n;
}

mpz_class digitsToInteger(std::string_view digits) {
  // Leading zeros go first, so the limits below count significant digits only; an empty or
  // all-zero run gives 0.
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string_view::npos) return 0;
  digits.remove_prefix(firstNonZero);
  // Past the memory budget: too large to hold.
  if (digits.size() > kMaxWorkDigits) throw GenericFailure("number too long");
  if (digits.size() <= kWordDigits) {
    unsigned long value = 0;
    for (char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return mpz_class(value);
  }
  // The view is copied because GMP's string constructor needs a null-terminated string, which a
  // string_view does not promise.
  const std::string owned(digits);
  return mpz_class(owned, 10);
}

}  // namespace

bool isNumberText(std::string_view text) {
  NumberParts parts;
  return splitNumber(text, parts);
}

mpq_class parseNumber(std::string_view text) {
  NumberParts parts;
  if (!splitNumber(text, parts)) throw GenericFailure("not a number");

  // The exponent is only ever written by the library's own constants; a
  // larger one than any value within the digit bound needs is refused.
  long exponent = 0;
  // Leading zeros are stripped so they cannot trip the nine-digit check; an empty or all-zero
  // exponent leaves the exponent at 0.
  const std::string_view expDigits = parts.exponentDigits.substr(
      std::min(parts.exponentDigits.find_first_not_of('0'),
               parts.exponentDigits.size()));
  if (expDigits.size() > 9) throw GenericFailure("exponent too large");
  for (char c : expDigits) exponent = exponent * 10 + (c - '0');
  if (exponent > static_cast<long>(2 * kMaxDigits))
    throw GenericFailure("exponent too large");
  if (parts.exponentNegative) exponent = -exponent;

  // Leading fraction zeros are dropped by digitsToInteger yet still count toward the scale, so
  // this bound also keeps the power of ten below within budget.
  if (parts.fracDigits.size() > kMaxWorkDigits)
    throw GenericFailure("number too long");
  mpz_class whole;
  if (parts.fracDigits.empty()) {
    whole = digitsToInteger(parts.intDigits);
  } else {
    std::string digits;
    digits.reserve(parts.intDigits.size() + parts.fracDigits.size());
    digits.append(parts.intDigits);
    digits.append(parts.fracDigits);
    whole = digitsToInteger(digits);
  }
  if (parts.negative) whole = -whole;

  // For "12.5e1": whole 125, one fraction digit and exponent 1, so scale 0 and value 125; for
  // "-0.25": whole -25 and scale 2, so value -25/100, reduced to -1/4.
  const long scale = static_cast<long>(parts.fracDigits.size()) - exponent;
  mpq_class value;
  if (scale <= 0) {
    value = whole * powerOfTen(static_cast<unsigned long>(-scale));
  } else {
    value = mpq_class(whole, powerOfTen(static_cast<unsigned long>(scale)));
    // Reducing is needed because scaleOf and toNumberText read the denominator as that of a
    // fraction in lowest terms.
    value.canonicalize();
  }
  return value;
}

mpz_class parseWholeNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    i = 1;
  }
  const std::string_view digits = text.substr(i);
  // No point or exponent is accepted here, and the digit-length limit of digitsToInteger still
  // applies.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
    throw GenericFailure("not a whole number");
  }
  mpz_class value = digitsToInteger(digits);
  return negative ? mpz_class(-value) : value;
}

std::string toNumberText(const mpq_class& value) {
  const mpz_class& num = value.get_num();
  const mpz_class& den = value.get_den();
  if (den == 1) return num.get_str();

  const std::optional<unsigned long> places = scaleOf(value);
  if (!places) throw GenericFailure("value does not terminate");
  const unsigned long scale = *places;
  mpz_class factor = powerOfTen(scale);
  // scaleOf guarantees that the denominator divides 10^scale, so this division is exact: -3/8 has
  // scale 3, factor 125 and scaled 375.
  mpz_divexact(factor.get_mpz_t(), factor.get_mpz_t(), den.get_mpz_t());
  const mpz_class scaled = abs(num) * factor;

  std::string digits = scaled.get_str();
  // Pads so that a digit precedes the point: 375 at scale 3 becomes "0375", then "0.375", then
  // "-0.375".
  if (digits.size() <= scale) digits.insert(0, scale + 1 - digits.size(), '0');
  digits.insert(digits.size() - scale, 1, '.');
  if (num < 0) digits.insert(0, 1, '-');
  return digits;
}

}  // namespace mlo
