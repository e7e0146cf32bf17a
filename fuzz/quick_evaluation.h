// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

// Which evaluation texts a fuzz target gives the engine. The engine computes
// values of up to a million digits in full: one factorial or power that
// large takes a good part of a second, and a few hundred bytes can hold
// dozens of them. Fuzzing wants thousands of inputs a second, so the targets
// leave out texts with a factorial operand or a power's exponent of more
// than four digits (leading zeros aside). Everything else, roots of any
// degree and numbers of any length included, stays in.
namespace fuzz {

inline constexpr std::size_t kMaxSignificantDigits = 4;

// The digits of the run that starts at `i`, leading zeros aside, once more
// than the limit: whether that run is too long.
inline bool runTooLong(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == '0') ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    if (++digits > kMaxSignificantDigits) return true;
    ++i;
  }
  return false;
}

// Whether the engine evaluates `text` quickly enough for fuzzing.
inline bool quickToEvaluate(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '!') {
      // The factorial's operand: the digits before the "!".
      std::size_t start = i;
      while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
      if (runTooLong(text, start)) return false;
    } else if (text.substr(i, 4) == "pow(") {
      // The exponent: the digits after the next ";", past a sign.
      std::size_t j = text.find(';', i);
      if (j == std::string_view::npos) continue;
      ++j;
      if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
      if (runTooLong(text, j)) return false;
    }
  }
  return true;
}

}  // namespace fuzz
