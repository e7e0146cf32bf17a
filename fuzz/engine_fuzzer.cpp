// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target of the expression engine: the input is an evaluation text.
// Parser::Calculate must answer it with a result of one of the engine's forms
// (parser.h), and Parser::CalculateWithStop, with a stop that never comes,
// must give the same result and report the whole text folded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "math_lib_operations/constants.h"
#include "parser/notation.h"
#include "parser/parser.h"
#include "quick_evaluation.h"

namespace {

// Longer texts add little that shorter ones do not reach, and slow the runs.
constexpr std::size_t kMaxText = 256;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A character that an evaluation text may hold: the notation's symbols and
// the letters of "pow(" and "root(".
bool inNotation(char c) {
  return isDigit(c) || notation::isOperator(static_cast<unsigned char>(c)) ||
         std::string_view(".!=;()powrt").find(c) != std::string_view::npos;
}

// A number text as the engine writes one: "-" when negative, the whole part
// without leading zeros, and when there is one a fraction without trailing
// zeros; never "-0", "+", an exponent or a lone ".". `fractionDigits` gets
// the length of the fraction.
bool isWrittenNumber(std::string_view r, std::size_t& fractionDigits) {
  if (r == "-0") return false;
  if (!r.empty() && r.front() == '-') r.remove_prefix(1);
  const std::size_t point = r.find('.');
  const std::string_view whole = r.substr(0, point);
  if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) return false;
  for (const char c : whole)
    if (!isDigit(c)) return false;
  fractionDigits = 0;
  if (point == std::string_view::npos) return true;
  const std::string_view fraction = r.substr(point + 1);
  if (fraction.empty() || fraction.back() == '0') return false;
  for (const char c : fraction)
    if (!isDigit(c)) return false;
  fractionDigits = fraction.size();
  return true;
}

// A number text as it may be entered and returned as a lone term: an
// optional "-", digits with at most one "." among them, at least one digit.
bool isEnteredNumber(std::string_view r) {
  if (!r.empty() && r.front() == '-') r.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (const char c : r) {
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (isDigit(c)) {
      digit = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The longest fraction written in the text: a power with the exponent 1
// returns its base uncut, so a result may have as many places.
std::size_t longestFraction(std::string_view text) {
  std::size_t longest = 0;
  for (std::size_t i = text.find('.'); i != std::string_view::npos;
       i = text.find('.', i + 1)) {
    std::size_t j = i + 1;
    while (j < text.size() && isDigit(text[j])) ++j;
    if (j - i - 1 > longest) longest = j - i - 1;
  }
  return longest;
}

void checkResultForm(std::string_view text, const std::string& result) {
  const auto detail = [&] {
    return "text [" + std::string(text) + "] result [" + result + "]";
  };
  if (text.empty()) {
    fuzz::check(result.empty(), "the empty text gives the empty result",
                detail);
    return;
  }
  fuzz::check(!result.empty(), "only the empty text gives no result", detail);
  bool outside = false;
  for (const char c : text) outside = outside || !inNotation(c);
  if (outside) {
    fuzz::check(result == notation::kSyntaxError,
                "a character outside the notation is a Syntax Error", detail);
    return;
  }
  if (notation::isFailureText(result)) return;
  std::size_t places = 0;
  if (isWrittenNumber(result, places)) {
    fuzz::check(places <= mlo::kResultPlaces || places <= longestFraction(text),
                "a computed result is cut at the result places", detail);
    return;
  }
  // Otherwise the text is one term with nothing to compute, returned as it
  // stands once powers, roots and factorials have their values ("1!." gives
  // "1."): without any of these, the text itself.
  fuzz::check(isEnteredNumber(result),
              "a result is a number text, a lone term or a failure text",
              detail);
  const bool functions = text.find_first_of("!(") != std::string_view::npos;
  fuzz::check(functions || result == text,
              "a lone term without functions is returned as entered", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size > kMaxText) return -1;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!fuzz::quickToEvaluate(text)) return -1;

  const std::string result = Parser::Calculate(text);
  checkResultForm(text, result);

  const std::stop_source neverStopped;
  Parser::FoldedShare folded{-1.0F};
  const std::optional<std::string> stoppable =
      Parser::CalculateWithStop(text, neverStopped.get_token(), &folded);
  const auto detail = [&] {
    return "text [" + std::string(text) + "] result [" + result +
           "] with a stop [" + stoppable.value_or("no result") + "]";
  };
  fuzz::check(stoppable.has_value(), "a stop never requested stops nothing",
              detail);
  fuzz::check(*stoppable == result, "both calls give the same result", detail);
  const float share = folded.load();
  fuzz::check(share >= 0.0F && share <= 1.0F,
              "the folded share lies between 0 and 1", detail);
  if (!result.empty() && !notation::isFailureText(result)) {
    fuzz::check(share == 1.0F, "a result reports the whole text folded",
                detail);
  }
  return 0;
}
