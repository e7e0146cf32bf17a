// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parser/syntax_checker.h"

#include <cstddef>
#include <optional>
#include "parser/notation.h"

namespace {

using notation::isDigit;
using notation::isOperator;

bool isArgumentBreaker(char c) {
  return isOperator(c) || c == '!' || c == '(' || c == ')';
}

// Every character belongs to the notation, and every letter to a "pow(" or
// "root(" that it begins.
bool usesOnlyTheNotation(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (isDigit(c) || isOperator(c) || c == '.' || c == '!' || c == '=' ||
        c == ';' || c == '(' || c == ')') {
      ++i;
    } else if (t.substr(i, 4) == "pow(") {
      i += 4;
    } else if (t.substr(i, 5) == "root(") {
      i += 5;
    } else {
      return false;
    }
  }
  return true;
}

// The scan below reads positions that may lie outside the text; any such
// read means the text is malformed, so every access goes through these.
class Scanner {
 public:
  explicit Scanner(std::string_view t) : t_(t) {}

  std::optional<char> at(long i) const {
    if (i < 0 || i >= length()) return std::nullopt;
    return t_[static_cast<std::size_t>(i)];
  }

  // Position of the first `c` at or after p; p - 1 when there is none.
  std::optional<long> find(char c, long p) const {
    if (p < 0 || p > length()) return std::nullopt;
    const std::size_t found = t_.find(c, static_cast<std::size_t>(p));
    return found == std::string_view::npos ? p - 1 : static_cast<long>(found);
  }

  // t[a .. b)
  std::optional<std::string_view> part(long a, long b) const {
    if (a < 0 || b > length() || b < a) return std::nullopt;
    return t_.substr(static_cast<std::size_t>(a),
                     static_cast<std::size_t>(b - a));
  }

  long length() const { return static_cast<long>(t_.size()); }

 private:
  std::string_view t_;
};

bool containsBreaker(std::string_view s) {
  for (char c : s) {
    if (isArgumentBreaker(c)) return true;
  }
  return false;
}

// Checks the function form whose first letter stands at i; returns the
// position where the scan goes on, or nothing when the form is malformed.
std::optional<long> checkFunction(const Scanner& s, long i, bool isPower) {
  const auto open = s.find('(', i);
  if (!open) return std::nullopt;
  const auto afterOpen = s.at(*open + 1);
  if (!afterOpen) return std::nullopt;
  const long s1 = *afterOpen == '-' ? *open + 1 : *open;
  const auto semi = s.find(';', s1);
  if (!semi) return std::nullopt;
  const auto first = s.part(s1 + 1, *semi);
  if (!first || containsBreaker(*first)) return std::nullopt;

  long s2 = *semi + 1;
  if (!isPower) {
    const auto afterSemi = s.at(*semi + 1);
    if (!afterSemi) return std::nullopt;
    s2 = *afterSemi == '-' ? *semi + 1 : *semi;
  }
  const auto close = s.find(')', s2);
  if (!close) return std::nullopt;
  const auto second = s.part(s2 + 1, *close);
  if (!second || second->find('.') != std::string_view::npos ||
      containsBreaker(*second)) {
    return std::nullopt;
  }
  return s2 + 1;
}

// The operand of the "!" at i: back to the nearest operator, ")" or "!".
bool factorialOperandIsValid(std::string_view t, long i) {
  long n = i - 1;
  while (n >= 0 && !isOperator(t[n]) && t[n] != ')' && t[n] != '!') --n;
  const std::string_view operand = t.substr(
      static_cast<std::size_t>(n + 1), static_cast<std::size_t>(i - n - 1));
  return !operand.empty() && operand.find('.') == std::string_view::npos;
}

}  // namespace

bool SyntaxCheck(std::string_view text) {
  if (!usesOnlyTheNotation(text)) return false;
  const Scanner s(text);
  const long length = s.length();
  long i = 0;
  while (i < length) {
    const char c = text[static_cast<std::size_t>(i)];
    if (isOperator(c)) {
      // Two operators in a row are refused, a minus sign included: "3*-5" is
      // a Syntax Error by design (a negative operand comes from ANS or a
      // leading "-" only).
      if (i + 1 < length && isOperator(text[static_cast<std::size_t>(i + 1)]))
        return false;
      ++i;
    } else if (c == 'p' || c == 'r') {
      const auto next = checkFunction(s, i, c == 'p');
      if (!next) return false;
      i = *next;
    } else if (c == '!') {
      if (!factorialOperandIsValid(text, i)) return false;
      ++i;
    } else {
      ++i;
    }
  }
  return true;
}
