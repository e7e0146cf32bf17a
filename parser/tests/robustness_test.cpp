// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "math_lib_operations/number_text.h"
#include "parser/parser.h"

namespace {

// Every answer is one of the engine's result forms.
bool isResultForm(const std::string& text, const std::string& result) {
  // The empty text is the only one allowed an empty answer; any other text answered with "" fails
  // the check.
  if (result.empty()) return text.empty();
  if (result == "Syntax Error" || result == "Math Error") return true;
  // Any other answer must be a number text as the library defines it.
  return mlo::isNumberText(result);
}

// Builds a text of 0 to 24 draws, each picking uniformly among alphabet.size() + words.size()
// choices: a single character when k is below the alphabet size, otherwise a whole word. With the
// 21-character notation, k = 21 appends "pow(".
std::string randomText(std::mt19937& rng, const std::string& alphabet,
                       const std::vector<std::string>& words) {
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<std::size_t> pick(
      0, alphabet.size() + words.size() - 1);
  std::string text;
  const int n = length(rng);
  for (int i = 0; i < n; ++i) {
    const std::size_t k = pick(rng);
    if (k < alphabet.size()) {
      text += alphabet[k];
    } else {
      text += words[k - alphabet.size()];
    }
  }
  return text;
}

TEST(Robustness, EveryTextGetsAnAnswerOfAKnownForm) {
  // A fixed seed makes the 30,000 texts the same on every run.
  std::mt19937 rng(20261216);
  const std::string notation = "0123456789.+-*/%!=;()";
  const std::vector<std::string> words = {
      "pow(", "root(", ";", ")", "pow(2;3)", "root(9;)", "-", "99", "0"};
  // Every third text draws from this alphabet, which adds letters, a space, a comma, "#" and a
  // two-byte UTF-8 sequence to the notation.
  const std::string outside = "0123456789.+-*/%!=;()prowtxe ,#\xC2\xB2";
  for (int i = 0; i < 30000; ++i) {
    const std::string text =
        randomText(rng, i % 3 == 0 ? outside : notation, words);
    std::string result;
    // No text, however malformed, may throw out of Calculate.
    ASSERT_NO_THROW(result = Parser::Calculate(text)) << "[" << text << "]";
    EXPECT_TRUE(isResultForm(text, result))
        << "[" << text << "] -> [" << result << "]";
  }
}

TEST(Robustness, LargeOperandsGiveAResultOrAFailureText) {
  std::mt19937 rng(7);
  const std::vector<std::string> bigs = {
      "99999999999999999999", "4000000", "250000", "0.5", "-1", "1", "0", "2",
      "123456789123456789.5", "-27",     "1000000"};
  std::uniform_int_distribution<std::size_t> pick(0, bigs.size() - 1);
  for (int i = 0; i < 300; ++i) {
    const std::string a = bigs[pick(rng)];
    const std::string b = bigs[pick(rng)];
    // The factorial text is formed only when b has neither "-" nor "."; otherwise the plain text
    // "1" is checked in its place. The last text multiplies pow(a;b) by pow(b;a).
    for (const std::string& text :
         {"pow(" + a + ";" + b + ")", "root(" + a + ";" + b + ")",
          (b.find_first_of("-.") == std::string::npos ? b + "!"
                                                      : std::string("1")),
          "pow(" + a + ";" + b + ")*pow(" + b + ";" + a + ")"}) {
      std::string result;
      ASSERT_NO_THROW(result = Parser::Calculate(text)) << text;
      EXPECT_TRUE(isResultForm(text, result)) << text << " -> " << result;
    }
  }
}

}  // namespace
