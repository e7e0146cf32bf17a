// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "parser/parser.h"

namespace {

// Texts through every stage: sums, terms, runs of factors and of divisions,
// powers, roots, factorials, lone terms, failures and refused texts (an
// answer failure text pasted back in among them).
const std::vector<std::string> kTexts = {
    "",
    "007",
    "2.",
    "-5+3",
    "1/3+1/3",
    "12*3-4/2+1",
    "0.1234567890123456789+0",
    "2*3%4/5",
    "2+3!*pow(2;2)",
    "root(9;)+1",
    "pow(-2;3)",
    "2*pow(-2;3)/-3",
    "pow(10;5000)+0.5-0.1-0.4",
    "pow(10;5000)/7/7/7%3",
    "-pow(10;3000)/7*2/3+pow(10;3000)/7",
    "20!/3/7/11/13/17/19/23/29/31/37/41/43/47/53",
    "1/0",
    "Math Error+1",
    "Syntax Error*2",
    "3*-5",
    "root(-4;)",
};

// A text that takes far longer than any test waits for it: 300 factorials of
// about a million digits each, every one computed anew.
std::string longText() {
  std::string text = "200000!%7";
  for (int k = 1; k < 300; ++k) {
    text += '+';
    text += std::to_string(200000 + k);
    text += "!%7";
  }
  return text;
}

TEST(Cancellation, ATokenThatNeverFiresChangesNoResult) {
  const std::stop_source never;
  for (const std::string& text : kTexts) {
    Parser::FoldedShare folded{-1};
    EXPECT_EQ(Parser::CalculateWithStop(text, never.get_token(), &folded),
              Parser::Calculate(text))
        << "[" << text << "]";
  }
}

TEST(Cancellation, TheFoldedShareEndsAtOneForAFinishedEvaluation) {
  Parser::FoldedShare folded{-1};
  Parser::CalculateWithStop("pow(10;50)+1+2+3", std::stop_token(), &folded);
  EXPECT_EQ(folded.load(), 1.0f);
}

TEST(Cancellation, AStopRequestedBeforehandCancelsEveryText) {
  std::stop_source stop;
  stop.request_stop();
  for (const std::string& text : kTexts) {
    EXPECT_EQ(Parser::CalculateWithStop(text, stop.get_token()), std::nullopt)
        << "[" << text << "]";
    // Nothing is left behind for the next evaluation.
    EXPECT_EQ(Parser::CalculateWithStop(text, std::stop_token()),
              Parser::Calculate(text));
  }
}

TEST(Cancellation, AStopDuringAnEvaluationEndsIt) {
  std::stop_source stop;
  Parser::FoldedShare folded{0};
  std::optional<std::string> result = "not run";
  std::jthread evaluation([&] {
    result = Parser::CalculateWithStop(longText(), stop.get_token(), &folded);
  });
  // Once the fold has moved, the evaluation is well under way.
  while (folded.load() == 0) std::this_thread::yield();
  stop.request_stop();
  evaluation.join();
  EXPECT_EQ(result, std::nullopt) << *result;
  EXPECT_LT(folded.load(), 1.0f);
  // The next evaluation gives its normal result.
  EXPECT_EQ(Parser::Calculate("200000!%7+1/3"),
            Parser::CalculateWithStop("200000!%7+1/3",
                                      std::stop_source().get_token()));
}

}  // namespace
