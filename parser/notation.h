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

// What Calculate returns for a text the syntax check refuses, and for a value
// that does not exist or is too large to write out.
inline constexpr std::string_view kSyntaxError = "Syntax Error";
inline constexpr std::string_view kMathError = "Math Error";

constexpr bool isFailureText(std::string_view text) {
  return text == kSyntaxError || text == kMathError;
}

}  // namespace notation
