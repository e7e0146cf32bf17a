// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history as a list shows it: results attached to their entries,
// removing, clearing and bringing entries back, recalling one entry, and
// the notifications a list hears.

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include "calculator_screen/model/entry_keys.h"
#include "calculator_screen/model/expression_history.h"
#include "parser/parser.h"

#include <functional>

namespace {

// An entry as the kept file brings it back.
std::optional<HistoryEntry> loaded(const char* keys) {
  return entry_keys::toEntry(QString::fromUtf8(keys));
}

using Kind = ExpressionHistory::Step::Kind;

// The result kept with each entry, "-" for none.
std::vector<std::string> results(const CalculatorScreenState& state) {
  std::vector<std::string> out;
  for (qsizetype i = 0; i < state.history().size(); ++i) {
    const auto& result = state.history().at(i).result;
    out.push_back(result ? toStd(result->text) : "-");
  }
  return out;
}

// Evaluates as the window does: "=" hands the text out, the result comes
// later.
struct HandedOut : Harness {
  HandedOut() : Harness([](std::string_view) { return std::string("?"); }) {
    state.handOutEvaluations();
  }
  // The evaluation the last input asked for, evaluated by the engine.
  void finish() {
    const auto text = state.takeEvaluation();
    ASSERT_TRUE(text.has_value());
    state.applyResult(
        QString::fromStdString(Parser::Calculate(text->toStdString())));
  }
};

TEST(HistoryResults, EachEntryGetsTheResultOfItsOwnEvaluation) {
  Harness h;
  h.run("7 * 6 = C 9 / 0 = C 3 * - 5 = C 2 pow 1 0 pow =");
  EXPECT_EQ(results(h.state), (std::vector<std::string>{
                                  "42", "Math Error", "Syntax Error", "1024"}));
  // The newest again keeps one entry, with its result.
  h.run("C 2 pow 1 0 pow =");
  EXPECT_EQ(h.state.history().size(), 4);
  EXPECT_EQ(results(h.state).back(), "1024");
}

TEST(HistoryResults, ALateResultFindsItsEntryWhereverItIsNow) {
  struct Case {
    const char* name;
    std::function<void(CalculatorScreenState&)> meanwhile;
    std::vector<std::string> results;  // after the result arrived
  };
  const Case cases[] = {
      {"nothing", [](CalculatorScreenState&) {}, {"2", "3", "42"}},
      {"an older entry removed",
       [](CalculatorScreenState& s) { s.removeHistoryEntry(0); },
       {"3", "42"}},
      {"the entry removed",
       [](CalculatorScreenState& s) { s.removeHistoryEntry(2); },
       {"2", "3"}},
      {"all cleared and brought back",
       [](CalculatorScreenState& s) { s.restoreHistory(s.clearHistory()); },
       {"2", "3", "42"}},
      {"entries loaded in front",
       [](CalculatorScreenState& s) { s.loadHistory({*loaded("5+5")}); },
       {"-", "2", "3", "42"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandedOut h;
    h.run("1 + 1 =");
    h.finish();
    h.run("C 1 + 2 =");
    h.finish();
    h.run("C 7 * 6 =");
    const auto text = h.state.takeEvaluation();
    ASSERT_TRUE(text.has_value());
    c.meanwhile(h.state);
    h.state.applyResult(QStringLiteral("42"));
    EXPECT_EQ(results(h.state), c.results);
    EXPECT_EQ(h.state.resultText(), QStringLiteral("42"));
  }
}

TEST(HistoryResults, AnEarlierEqualsOfAPasteKeepsNoResult) {
  HandedOut h;
  h.state.paste(QStringLiteral("1+1=*3="));
  // Only the last "=" of the paste is handed out.
  h.finish();
  EXPECT_EQ(historyTexts(h.state), (std::vector<std::string>{"1+1", "1+1*3"}));
  EXPECT_EQ(results(h.state), (std::vector<std::string>{"-", "4"}));
}

TEST(HistoryResults, CancellingLeavesTheEntryWithoutAResult) {
  HandedOut h;
  h.run("8 * 8 =");
  ASSERT_TRUE(h.state.takeEvaluation());
  h.run("C");  // Escape or C cancel the evaluation under way
  h.run("5 + 5 =");
  h.finish();
  EXPECT_EQ(results(h.state), (std::vector<std::string>{"-", "10"}));
}

TEST(HistoryResults, ALongResultIsKeptByItsBeginningAndItsDigits) {
  struct Case {
    qsizetype integer;
    qsizetype decimals;
    bool whole;
  };
  const Case cases[] = {
      {EntryResult::kWholeUpTo, 0, true},
      {EntryResult::kWholeUpTo + 1, 0, false},
      {12, EntryResult::kWholeUpTo, false},
      {973'351, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.integer);
    QString result(c.integer, u'7');
    if (c.decimals > 0) result += u'.' + QString(c.decimals, u'3');
    const EntryResult kept = EntryResult::of(result);
    EXPECT_EQ(kept.whole, c.whole);
    EXPECT_EQ(kept.text,
              c.whole ? result : result.first(EntryResult::kBeginning));
    ASSERT_TRUE(kept.digits.has_value());
    EXPECT_EQ(*kept.digits, (ResultDigits{c.integer, c.decimals}));
  }
  EXPECT_EQ(EntryResult::of(QStringLiteral("Math Error")).digits, std::nullopt);
}

TEST(HistoryIds, AreUniqueAndFollowTheOrderOfTheList) {
  Harness h;
  h.run("1 = C 2 = C 3 =");
  h.state.loadHistory({*loaded("8"), *loaded("9")});
  h.state.removeHistoryEntry(3);
  h.run("C 4 =");
  h.state.loadHistory({*loaded("7")});
  EXPECT_EQ(historyTexts(h.state),
            (std::vector<std::string>{"7", "8", "9", "1", "3", "4"}));
  for (qsizetype i = 1; i < h.state.history().size(); ++i)
    EXPECT_LT(h.state.history().at(i - 1).id, h.state.history().at(i).id);
  for (qsizetype i = 0; i < h.state.history().size(); ++i)
    EXPECT_EQ(h.state.history().indexOf(h.state.history().at(i).id), i);
}

}  // namespace
