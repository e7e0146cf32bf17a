// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Symbol entry, ANS, C and "=".

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An evaluator that records what it is asked and answers from a script.
struct ScriptedEvaluator {
  // The evaluator is held through a pointer, so the test can still read the calls after the
  // evaluator has been handed to the Harness.
  std::vector<std::string>* asked;
  std::vector<std::string> answers;

  std::string operator()(std::string_view text) {
    asked->emplace_back(text);
    // The nth call (1-based) gets answers[(n-1) % size], so the script cycles: with {"Math Error",
    // "√ 7"} the first call gets "Math Error", the second "√ 7" and a third "Math Error" again. An
    // empty script answers "0".
    return answers.empty() ? std::string("0")
                           : answers[(asked->size() - 1) % answers.size()];
  }
};

TEST(SymbolEntry, WorkedExamples) {
  // Each row pairs a button sequence with the segments, the display and, in the last two rows, the
  // entry mode it leaves. In "2 + 3 = 4" the entry stays open after "=", so 4 joins the segment
  // "3" and gives "34".
  expectEntries({
      {"5 + 3 * 2", {"5+", "3*", "2"}, "5+3*2"},
      {"- 3 * - 2", {"-", "3*", "-", "2"}, "-3*-2"},
      {"5 + - 3", {"5+", "-", "3"}, "5+-3"},
      {"1 2 . 5 ! % 4", {"12.5!%", "4"}, "12.5!%4"},
      {"2 pow + 3 pow", {"pow(2;+3)"}, "2⁺³"},
      {"2 + 3 = 4", {"2+", "34"}, "2+34"},
      {"", {""}, ""},
      {"-", {"-", ""}, "-"},
      {"5 + -", {"5+", "-", ""}, "5+-"},
      {"7 / 2 % 3", {"7/", "2%", "3"}, "7/2%3"},
      // Inside a root an operator belongs to the radicand or the degree.
      {"root 3 root 8 + 1", {"root(8+1;3"}, "³√(8+1", EntryMode::Radicand},
      {"root - 2", {"root(;-2"}, "⁻²", EntryMode::RootDegree},
  });
}

TEST(SymbolEntry, ExpressionNotationExamples) {
  // Buttons, the display and the evaluation text that "=" hands over.
  struct Case {
    std::string sequence;
    std::string display;
    std::string evaluationText;
  };
  // An unclosed power is handed over unclosed: "2 pow 3" evaluates "pow(2;3", with no ")" added.
  const Case cases[] = {
      {"1 2 + 3", "12+3", "12+3"},
      {"2 pow 3 pow", "2³", "pow(2;3)"},
      {"2 pow - 3 pow", "2⁻³", "pow(2;-3)"},
      {"root root 9 root", "√(9)", "root(9;)"},
      {"root 3 root 8 root", "³√(8)", "root(8;3)"},
      {"5 root root 4 root", "5√(4)", "5root(4;)"},
      {"2 pow 3 pow 4", "2³4", "pow(2;3)4"},
      {"2 pow 3 pow root root 9 root", "2³*√(9)", "pow(2;3)*root(9;)"},
      {"root root 9 root 5 pow 2 pow", "√(9)*5²", "root(9;)*pow(5;2)"},
      {"2 + root root 9 root 5", "2+√(9)5", "2+root(9;)5"},
      {"3 ! 2", "3!2", "3!2"},
      {"2 pow 3", "2³", "pow(2;3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence);
    std::vector<std::string> asked;
    // Every evaluation answers "1"; only what "=" asks matters here.
    Harness h(ScriptedEvaluator{&asked, {"1"}});
    h.run(c.sequence + " =");
    EXPECT_EQ(h.display(), c.display);
    // Each sequence ends in exactly one "=", so exactly one call is expected.
    EXPECT_EQ(asked, std::vector<std::string>{c.evaluationText});
    // After "=", the model keeps the text it evaluated.
    EXPECT_EQ(toStd(h.state.expressionText()), c.evaluationText);
  }
}

TEST(SymbolEntry, AnswerEntersTheLastResultAsItIs) {
  std::vector<std::string> asked;
  Harness h(ScriptedEvaluator{&asked, {"-5"}});
  // "5 - 1 0 =" makes the one call, which the script answers with "-5". C then clears the entry
  // but not the answer.
  h.run("5 - 1 0 = C 3 * ANS");
  EXPECT_EQ(h.display(), "3*-5");
  EXPECT_EQ(h.segments(), (std::vector<std::string>{"3*", "-", "5"}));
  // C emptied the evaluation text, and no later "=" refilled it.
  EXPECT_EQ(toStd(h.state.expressionText()), "");
  EXPECT_EQ(toStd(h.state.lastSymbol()), "-5");
  EXPECT_EQ(toStd(h.state.answerText()), "-5");
  // The minus of a negative answer counts as a minus sign: after a number it
  // subtracts, and a power takes only the answer's digits as its base.
  h.run("ANS");
  // After the digit 5, the answer's minus joins that segment as a subtraction, so "5" becomes "5-"
  // and the digits start a new segment.
  EXPECT_EQ(h.segments(), (std::vector<std::string>{"3*", "-", "5-", "5"}));
  EXPECT_EQ(h.display(), "3*-5-5");
}

TEST(SymbolEntry, NegativeAnswerThenPowerRaisesOnlyTheDigits) {
  Harness h;  // the real engine
  // The engine gives 5-10 = -5. "2 ANS" reads 2-5, and the power squares only the 5: 2-25 = -23.
  h.run("5 - 1 0 = C 2 ANS pow 2 pow =");
  EXPECT_EQ(h.display(), "2-5²");
  EXPECT_EQ(h.segments(), (std::vector<std::string>{"2-", "pow(5;2)"}));
  EXPECT_EQ(toStd(h.state.resultText()), "-23");
  // -23 with the power gives -(23²) = -529, not 529.
  h.run("C ANS pow 2 pow =");  // -23, squared: the minus stays outside
  EXPECT_EQ(h.display(), "-23²");
  EXPECT_EQ(toStd(h.state.resultText()), "-529");
}

TEST(SymbolEntry, AnswerWithoutAValueEntersNothing) {
  struct Case {
    const char* name;
    const char* answer;  // what "1 =" leaves as the answer, or null for none
  };
  const Case cases[] = {{"before the first evaluation", nullptr},
                        {"after a syntax error", "Syntax Error"},
                        {"after a math error", "Math Error"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> asked;
    // In the first case "1 =" is never played, so the evaluator is never called and no answer
    // exists.
    Harness h(ScriptedEvaluator{&asked, {c.answer ? c.answer : ""}});
    if (c.answer) h.run("1 = C");
    h.run("2 +");
    // Counted so the single line that ANS adds can be checked.
    const auto linesBefore = h.logLines().size();
    h.run("ANS");
    EXPECT_EQ(h.segments(), (std::vector<std::string>{"2+", ""}));
    EXPECT_EQ(h.display(), "2+");
    EXPECT_EQ(toStd(h.state.lastSymbol()), "");
    // The display update still ran and printed its line.
    EXPECT_EQ(h.logLines().size(), linesBefore + 1);
    EXPECT_EQ(h.logLines().back(), "[2+, ]");
  }
}

TEST(SymbolEntry, EqualsEvaluatesTheJoinedSegmentsAndKeepsTheEntry) {
  std::vector<std::string> asked;
  // The first "=" receives "Math Error" and the second receives "√ 7".
  Harness h(ScriptedEvaluator{&asked, {"Math Error", "√ 7"}});
  h.run("2 + root 3 root 8 root");
  const Snapshot before = Snapshot::of(h.state);
  const auto linesBefore = h.logLines().size();

  h.run("=");
  EXPECT_EQ(asked, std::vector<std::string>{"2+root(8;3)"});
  EXPECT_EQ(toStd(h.state.resultText()), "Math Error");
  EXPECT_EQ(toStd(h.state.answerText()), "Math Error");
  EXPECT_EQ(toStd(h.state.expressionText()), "2+root(8;3)");
  // Only the result, the answer and the evaluation text change.
  Snapshot after = Snapshot::of(h.state);
  // The three fields that "=" may change are copied from before, so the comparison checks that
  // nothing else moved.
  after.result = before.result;
  after.answer = before.answer;
  after.expression = before.expression;
  EXPECT_EQ(after, before);
  // "=" prints no display line.
  EXPECT_EQ(h.logLines().size(), linesBefore);

  // "=" after more entry evaluates the whole expression again; the result
  // comes back from UTF-8.
  h.run("1 =");
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], "2+root(8;3)1");
  // Compared as a QString, so the multi-byte "√" must come back whole from UTF-8.
  EXPECT_EQ(h.state.resultText(), QString::fromUtf8("√ 7"));
  EXPECT_EQ(h.state.answerText(), h.state.resultText());
}

TEST(SymbolEntry, EqualsWithNothingEnteredChangesNothing) {
  // Each sequence ends in "=". Everything before its last "=" is played first, then that final "="
  // must neither call the evaluator nor change state.
  const char* const sequences[] = {"=", "4 = C =", "4 = DEL =", "4 + = C ="};
  for (const char* sequence : sequences) {
    SCOPED_TRACE(sequence);
    std::vector<std::string> asked;
    Harness h(ScriptedEvaluator{&asked, {"4"}});
    std::string played = sequence;
    // rfind finds the last "=", so earlier ones, as in "4 = C =", are replayed. For "=" alone it
    // gives 0 and nothing is played.
    const auto last = played.rfind('=');
    h.run(played.substr(0, last));
    const Snapshot before = Snapshot::of(h.state);
    const auto callsBefore = asked.size();
    h.run("=");
    EXPECT_EQ(Snapshot::of(h.state), before);
    EXPECT_EQ(asked.size(), callsBefore);
  }
}

TEST(SymbolEntry, ClearEmptiesTheEntryButKeepsTheAnswer) {
  std::vector<std::string> asked;
  Harness h(ScriptedEvaluator{&asked, {"8"}});
  // "2 pow 3 pow =" is answered "8". Then "5 + root 3" leaves the root's degree open.
  h.run("2 pow 3 pow = 5 + root 3");
  ASSERT_EQ(h.state.entryMode(), EntryMode::RootDegree);
  const auto linesBefore = h.logLines().size();
  h.run("C");
  EXPECT_EQ(h.segments(), std::vector<std::string>{""});
  EXPECT_EQ(h.state.segmentIndex(), 0);
  EXPECT_EQ(h.display(), "");
  EXPECT_EQ(toStd(h.state.resultText()), "");
  EXPECT_EQ(toStd(h.state.expressionText()), "");
  EXPECT_EQ(h.state.entryMode(), EntryMode::Plain);
  EXPECT_FALSE(h.state.modes().inRadicand());
  EXPECT_FALSE(h.state.modes().rootRequested());
  EXPECT_EQ(toStd(h.state.answerText()), "8");
  // C keeps the last symbol and the closed-power flag even though the entry is empty.
  EXPECT_EQ(toStd(h.state.lastSymbol()), "3");
  EXPECT_TRUE(h.state.modes().powerClosed());
  EXPECT_EQ(h.logLines().size(), linesBefore);  // C prints nothing

  h.run("ANS");
  // The kept answer fills the one empty segment left by C.
  EXPECT_EQ(h.segments(), std::vector<std::string>{"8"});
  EXPECT_EQ(h.display(), "8");
}

TEST(SymbolEntry, StartsWithOneEmptySegment) {
  std::ostringstream log;
  CalculatorScreenState state(log);
  EXPECT_EQ(toStd(state.segments()), std::vector<std::string>{""});
  EXPECT_EQ(state.segmentIndex(), 0);
  EXPECT_EQ(toStd(state.displayText()), "");
  EXPECT_EQ(toStd(state.resultText()), "");
  EXPECT_EQ(state.entryMode(), EntryMode::Plain);
  EXPECT_EQ(state.imageDir(), QStringLiteral("assets/images/"));
  // Building the state prints no log line.
  EXPECT_TRUE(log.str().empty());
}

TEST(SymbolEntry, IgnoresTextsThatAreNoSymbol) {
  Harness h;
  h.run("1 +");
  const Snapshot before = Snapshot::of(h.state);
  // Multi-character texts, brackets, separators, letters and "=" are all refused as symbols and
  // must leave the state untouched.
  for (const char* text : {"", "12", "(", ";", "a", "=", ",", "√"}) {
    h.state.pressSymbol(QString::fromUtf8(text));
    EXPECT_EQ(Snapshot::of(h.state), before) << text;
  }
  // Only "1" and "+" printed a line, one each. No ignored text added any.
  EXPECT_EQ(h.logLines().size(), 2u);
}

// The default model evaluates with the expression engine.
TEST(SymbolEntry, EqualsUsesTheExpressionEngine) {
  Harness h;
  h.run("2 + 3 * 4 =");
  // Multiplication binds first: 2+3*4 = 14.
  EXPECT_EQ(toStd(h.state.resultText()), "14");
  h.run("C 2 pow 3 =");
  // The unclosed "pow(2;3" is a syntax error for the engine.
  EXPECT_EQ(toStd(h.state.resultText()), "Syntax Error");
  // The power stays open: the next digit goes into the exponent.
  h.run("1");
  // The digit joins the exponent: 3 becomes 31.
  EXPECT_EQ(h.segments(), std::vector<std::string>{"pow(2;31"});
  EXPECT_EQ(h.display(), "2³¹");
}

}  // namespace
