// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "math_lib_operations/constants.h"

// The expression notation's characters and the engine's failure texts, in
// one place for the engine and for everything that builds or reads its texts.
namespace notation {

// The binary operators: "+" and "-" separate terms; "*", "/" and "%" bind
// tighter.
constexpr bool isOperator(char32_t c) {
  return c == U'+' || c == U'-' || c == U'*' || c == U'/' || c == U'%';
}

// The digits are the number library's.
using mlo::isDigit;

// The blanks: characters that are no part of the notation and that the
// window's paste and calc-eval drop from an expression wherever they stand.
// Exactly Unicode's White_Space characters: the C locale's six (tab, line
// feed, vertical tab, form feed, carriage return, space), the next line
// U+0085, the no-break spaces, the typographic spaces of U+2000 to U+200A,
// the line and paragraph separators, the Ogham, mathematical and
// ideographic spaces. (Qt's QChar::isSpace accepts the same set.)
constexpr bool isBlank(char32_t c) {
  return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\u0085' ||
         c == U'\u00A0' || c == U'\u1680' ||
         (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' ||
         c == U'\u2029' || c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

// The signs documents write for the operators, read as the notation's: the
// multiplication sign and the middle dot are "*", the division sign and the
// ratio "/", the minus sign "-". Any other character is itself. The window's
// paste and calc-eval both read a text through this one table.
constexpr char32_t fromDocumentSign(char32_t c) {
  switch (c) {
    case U'\u00D7':  // multiplication sign
    case U'\u00B7':  // middle dot
      return U'*';
    case U'\u00F7':  // division sign
    case U'\u2236':  // ratio
      return U'/';
    case U'\u2212':  // minus sign
      return U'-';
    default: return c;
  }
}

// What Calculate returns for a text the syntax check refuses, and for a value
// that does not exist or is too large to write out.
inline constexpr std::string_view kSyntaxError = "Syntax Error";
inline constexpr std::string_view kMathError = "Math Error";

constexpr bool isFailureText(std::string_view text) {
  return text == kSyntaxError || text == kMathError;
}

}  // namespace notation
