// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "=" handed out to the owner: with the owner evaluating each handed-out
// text after the handler, the model ends exactly where it ends evaluating by
// itself, with the same segment lines.

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include "parser/parser.h"

namespace {

// One input: a press or key of `play`, or "paste:<text>".
void enter(CalculatorScreenState& state, const std::string& input) {
  constexpr std::string_view kPaste = "paste:";
  if (input.starts_with(kPaste))
    state.paste(QString::fromStdString(input.substr(kPaste.size())));
  else
    play(state, input);
}

std::vector<std::string> inputs(const std::string& sequence) {
  std::vector<std::string> out;
  std::istringstream words(sequence);
  for (std::string word; words >> word;) out.push_back(word);
  return out;
}

// The sequence on a model that evaluates by itself and on one that hands
// every "=" out, evaluated by the test after each input as the window does.
void expectSameAsEvaluatingItself(const std::string& sequence) {
  SCOPED_TRACE(sequence);
  Harness itself;
  Harness handing;
  handing.state.handOutEvaluations();
  int handedOut = 0;
  for (const std::string& input : inputs(sequence)) {
    enter(itself.state, input);
    enter(handing.state, input);
    if (const auto text = handing.state.takeEvaluation()) {
      ++handedOut;
      EXPECT_EQ(*text, handing.state.expressionText());
      handing.state.applyResult(
          QString::fromStdString(Parser::Calculate(text->toStdString())));
    }
    EXPECT_FALSE(handing.state.takeEvaluation()) << "handed out twice";
  }
  EXPECT_EQ(Snapshot::of(handing.state), Snapshot::of(itself.state));
  EXPECT_EQ(handing.logLines(), itself.logLines());
}

TEST(HandedOutEvaluation, EndsWhereTheModelEvaluatingItselfEnds) {
  for (const char* sequence : {
           "1 2 + 3 0 =",
           "2 + 3 = = Enter 4 =",      // unchanged "=" evaluates nothing
           "9 / 0 = ANS + 1 =",        // a failure text is no answer
           "2 pow 1 0 = C ANS * 2 =",  // C keeps the answer
           "paste:2+3=4*5=+1 =",       // the last "=" of a paste counts
           "paste:7!== ANS",           // a repeated "=" inside a paste
           "1 + paste:2= Backspace k= paste:=",  // "=" alone pasted
           "root 2 Right k1 6 = k+ k1 Enter",
       }) {
    expectSameAsEvaluatingItself(sequence);
  }
}

TEST(HandedOutEvaluation, HandsOutOnlyChangedExpressions) {
  Harness h;
  h.state.handOutEvaluations();
  h.run("=");
  EXPECT_FALSE(h.state.takeEvaluation()) << "nothing entered";
  h.run("4 * 2 =");
  EXPECT_EQ(h.state.takeEvaluation(), QStringLiteral("4*2"));
  EXPECT_EQ(h.state.resultText(), QString()) << "no result before applyResult";
  h.run("Enter");
  EXPECT_FALSE(h.state.takeEvaluation()) << "unchanged since the last \"=\"";
  h.run("C 4 * 2 =");
  EXPECT_EQ(h.state.takeEvaluation(), QStringLiteral("4*2")) << "C forgets it";
}

// Each "=" that evaluates nothing stands by the result shown, and is
// counted for the screen to tell it again; one that follows an evaluation
// handed out by the same paste stands by the result still to come.
TEST(HandedOutEvaluation, CountsTheEqualsThatEvaluateNothing) {
  Harness h;
  h.state.handOutEvaluations();
  const auto restatedBy = [&h](const std::string& sequence) {
    const quint64 before = h.state.resultsRestated();
    enter(h.state, sequence);
    if (const auto text = h.state.takeEvaluation())
      h.state.applyResult(
          QString::fromStdString(Parser::Calculate(text->toStdString())));
    return h.state.resultsRestated() - before;
  };
  EXPECT_EQ(restatedBy("="), 1U) << "nothing entered";
  EXPECT_EQ(restatedBy("4 * 2 ="), 0U) << "evaluated";
  EXPECT_EQ(restatedBy("Enter"), 1U) << "unchanged";
  EXPECT_EQ(restatedBy("="), 1U) << "unchanged again";
  EXPECT_EQ(restatedBy("paste:+1=="), 0U) << "its second = awaits the first";
  EXPECT_EQ(h.state.resultText(), QStringLiteral("9"));
  EXPECT_EQ(restatedBy("paste:="), 1U) << "a pasted = alone";
  EXPECT_EQ(restatedBy("C ="), 1U) << "after C, nothing entered";
}

}  // namespace
