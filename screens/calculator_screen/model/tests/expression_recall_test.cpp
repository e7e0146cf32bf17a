// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Up and Down: the evaluated expressions come back as they stood at their
// "=", the draft comes back past the newest, and the history is bounded.

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include "calculator_screen/model/expression_history.h"

namespace {

using Kind = ExpressionHistory::Step::Kind;

// What the display holds and where the next symbol goes.
struct Shown {
  std::vector<std::string> segments;
  int segmentIndex = 0;
  std::string display;
  EntryMode mode = EntryMode::Plain;
  std::string lastSymbol;

  static Shown of(const Harness& h) {
    return {h.segments(), h.state.segmentIndex(), h.display(),
            h.state.entryMode(), toStd(h.state.lastSymbol())};
  }
  friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{display \"" << s.display << "\", " << s.segments.size()
      << " segments, last \"" << s.segments.back() << "\", mode " << s.mode
      << '}';
}

// The segment line of what `h` holds.
std::string segmentLine(const Harness& h) {
  std::string line = "[";
  for (const std::string& segment : h.segments())
    line += (line.size() > 1 ? ", " : "") + segment;
  return line + "]";
}

// The kind of the last recall's news, or "none".
std::string news(CalculatorScreenState& state) {
  const auto step = state.takeRecall();
  if (!step) return "none";
  switch (step->kind) {
    case Kind::Recalled:
      return "recalled " + std::to_string(step->place) + " of " +
             std::to_string(step->count);
    case Kind::Draft: return "draft";
    case Kind::NoOlder: return "no older";
    case Kind::NoNewer: return "no newer";
  }
  return "?";
}

TEST(ExpressionRecall, RestoresTheEntryStateSoTheNextSymbolsLandAsBefore) {
  struct Case {
    const char* evaluated;  // ends with the "=" that keeps it
    const char* next;       // typed after the recall
    EntryMode mode;         // the entry mode at the "="
  };
  const Case cases[] = {
      {"7 * 6 + 1 =", "2 pow 3 pow", EntryMode::Plain},
      {"1 + 2 pow 1 0 =", "5 pow + 1", EntryMode::Exponent},
      {"root 3 =", "root 8 root 2", EntryMode::RootDegree},
      {"4 + root 3 root 2 7 =", "1 root + 1", EntryMode::Radicand},
      {"root 2 root 1 6 root =", "5 pow 2 pow", EntryMode::Plain},
      {"2 pow 3 pow =", "4 - 1", EntryMode::Plain},
      {"9 / 0 =", "1", EntryMode::Plain},  // a Math Error is kept too
      {"5 * =", "3", EntryMode::Plain},    // and a Syntax Error
      {"paste:12+3=", "4", EntryMode::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.evaluated);
    const std::string evaluated = c.evaluated;
    const auto enter = [&](Harness& h) {
      if (evaluated.starts_with("paste:"))
        h.state.paste(
            QString::fromStdString(evaluated.substr(6, evaluated.size() - 6)));
      else
        h.run(evaluated);
    };
    Harness direct;
    enter(direct);
    ASSERT_EQ(direct.state.entryMode(), c.mode);

    // Another expression is evaluated and then being edited; Up skips
    // nothing (the display shows no entry) and brings the newest back.
    Harness recalled;
    enter(recalled);
    recalled.run("C 8 * 8 = C 3 pow");
    recalled.run("Up Up");
    EXPECT_EQ(news(recalled.state), "recalled 1 of 2");
    EXPECT_EQ(Shown::of(recalled), Shown::of(direct));
    EXPECT_TRUE(recalled.state.modes().consistent());
    EXPECT_EQ(recalled.logLines().back(), segmentLine(direct));

    direct.run(c.next);
    recalled.run(c.next);
    EXPECT_EQ(Shown::of(recalled), Shown::of(direct));
    EXPECT_EQ(recalled.logLines().back(), direct.logLines().back());
  }
}

TEST(ExpressionRecall, WalksBackAndForthAndReturnsTheDraft) {
  struct Press {
    const char* keys;
    const char* display;
    const char* news;
    bool refused;
  };
  // A held-down key repeats a refusal: the end is told once, the bell rings
  // every time.
  const Press walk[] = {
      {"Down", "4+", "no newer", true},
      {"Down", "4+", "none", true},
      {"Up", "3", "recalled 3 of 3", false},
      {"Up", "2", "recalled 2 of 3", false},
      {"Up", "1", "recalled 1 of 3", false},
      {"Up", "1", "no older", true},
      {"Up", "1", "none", true},
      {"Down", "2", "recalled 2 of 3", false},
      {"Down", "3", "recalled 3 of 3", false},
      {"Down", "4+", "draft", false},
      {"Down", "4+", "no newer", true},
      {"Up", "3", "recalled 3 of 3", false},
  };
  RecordingHooks hooks;
  Harness h(hooks);
  h.run("1 = C 2 = C 3 = C 4 +");
  const std::vector<std::string> draft = h.segments();
  int refusals = hooks.refusals;
  for (const Press& press : walk) {
    SCOPED_TRACE(std::string(press.keys) + " to " + press.display);
    const auto lines = h.logLines().size();
    const int scrolls = hooks.scrolls;
    h.run(press.keys);
    EXPECT_EQ(h.display(), press.display);
    EXPECT_EQ(news(h.state), press.news);
    if (press.refused) ++refusals;
    // One display update and one segment line per recall, none per refusal.
    EXPECT_EQ(h.logLines().size(), lines + (press.refused ? 0 : 1));
    EXPECT_EQ(hooks.scrolls, scrolls + (press.refused ? 0 : 1));
    EXPECT_EQ(hooks.refusals, refusals);
  }
  h.run("Down");
  EXPECT_EQ(h.segments(), draft);
  EXPECT_EQ(h.logLines().back(), "[4+, ]");
  h.run("5 =");
  EXPECT_EQ(toStd(h.state.resultText()), "9");
}

TEST(ExpressionRecall, FirstUpSkipsTheEntryTheDisplayShows) {
  Harness h;
  h.run("1 + 1 =");
  h.run("Up");
  EXPECT_EQ(news(h.state), "no older");  // the only entry is shown
  EXPECT_EQ(h.display(), "1+1");
  h.run("C 2 * 3 = Up");
  EXPECT_EQ(h.display(), "1+1");
  EXPECT_EQ(news(h.state), "recalled 1 of 2");
  // Typed again to the same state, the newest entry is skipped as well.
  h.run("C 2 * 3 Up");
  EXPECT_EQ(h.display(), "1+1");
  // Not so for a different entry state of the same digits.
  Harness open;
  open.run("2 pow 3 pow = C 2 pow 3 Up");
  EXPECT_EQ(open.display(), "2³");
  EXPECT_EQ(open.state.entryMode(), EntryMode::Plain);
}

TEST(ExpressionRecall, LeavesResultAnswerAndEvaluationAlone) {
  Harness h;
  h.run("6 * 7 = C 2 + 2 = Up");
  EXPECT_EQ(h.display(), "6*7");
  EXPECT_EQ(toStd(h.state.resultText()), "4");
  EXPECT_EQ(toStd(h.state.answerText()), "4");
  EXPECT_EQ(toStd(h.state.expressionText()), "2+2");
  h.run("Down");  // past the newest: the draft, which showed 2+2
  EXPECT_EQ(h.display(), "2+2");
  // "=" on the expression evaluated last does nothing, on another evaluates.
  const auto changes = h.state.resultChanges();
  h.run("=");
  EXPECT_EQ(h.state.resultChanges(), changes);
  h.run("Up =");
  EXPECT_EQ(toStd(h.state.resultText()), "42");
  // C clears the display, not the history.
  EXPECT_EQ(h.state.history().size(), 3);  // evaluated again: the newest
  h.run("C Up");
  EXPECT_EQ(h.display(), "6*7");
  h.run("Up");
  EXPECT_EQ(h.display(), "2+2");
}

TEST(ExpressionRecall, EditingARecalledExpressionMakesItTheDraft) {
  Harness h;
  h.run("1 = C 2 = C 3 = Up Up + 5");
  EXPECT_EQ(h.display(), "1+5");
  h.run("Up");  // a new walk, from the newest
  EXPECT_EQ(h.display(), "3");
  EXPECT_EQ(news(h.state), "recalled 3 of 3");
  h.run("Down");
  EXPECT_EQ(h.display(), "1+5");
  EXPECT_EQ(h.segments(), (std::vector<std::string>{"1+", "5"}));
  // "=" ends a walk: the next Up starts from the newest entry again.
  h.run("Up Up Up =");
  EXPECT_EQ(h.display(), "1");
  h.run("Up");
  EXPECT_EQ(h.display(), "3");
}

TEST(ExpressionRecall, KeepsAnExpressionEqualToTheNewestOnce) {
  struct Case {
    const char* sequence;
    std::vector<std::string> kept;  // displays, oldest first
  };
  const Case cases[] = {
      {"1 + 1 = C 1 + 1 =", {"1+1"}},
      {"1 = C 2 = C 1 =", {"1", "2", "1"}},
      {"5 = = Enter", {"5"}},  // an unchanged "=" evaluates nothing
      {"5 = DEL 5 =", {"5"}},
      {"2 pow 3 pow = C 2 pow 3 =", {"2³", "2³"}},  // open and closed power
      {"3 = C 4 = Up =", {"3", "4", "3"}},          // a recalled one, evaluated
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence);
    Harness h;
    const std::string sequence = c.sequence;
    if (sequence.starts_with("paste:"))
      h.state.paste(QString::fromStdString(sequence.substr(6)));
    else
      h.run(sequence);
    std::vector<std::string> kept;
    for (qsizetype i = 0; i < h.state.history().size(); ++i)
      kept.push_back(toStd(h.state.history().at(i).display));
    EXPECT_EQ(kept, c.kept);
  }
}

TEST(ExpressionRecall, RestoresSegmentsOfAnyLength) {
  // Segments of 1 to 300,001 characters, and an empty one at the end.
  QString text;
  for (const qsizetype length : {1, 126, 127, 16'382, 16'383, 300'000})
    text += QString(length, u'4') + u'+';
  const auto quick = [](std::string_view) { return std::string("0"); };
  Harness direct(quick);
  direct.state.paste(text);
  Harness recalled(quick);
  recalled.state.paste(text + u'=');
  recalled.run("C 5 = C 6 Up Up");
  EXPECT_EQ(news(recalled.state), "recalled 1 of 2");
  EXPECT_EQ(Shown::of(recalled), Shown::of(direct));
  EXPECT_EQ(recalled.logLines().back(), segmentLine(direct));
}

TEST(ExpressionRecall, EditingARecalledExpressionLeavesItsEntryAlone) {
  struct Case {
    const char* evaluated;
    const char* edit;  // after the recall
  };
  const Case cases[] = {
      {"1 2 3 =", "DEL 7"},  // one segment
      {"1 + 2 * 3 =", "DEL DEL 5 pow 2"},
      {"4 + root 3 root 2 7 =", "DEL 1 root 5"},  // inside the radicand
      {"2 pow 1 0 =", "DEL 3 pow + 1"},           // in the exponent
      {"7 * =", "DEL 8"},                         // an empty segment
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.evaluated);
    Harness h;
    h.run(c.evaluated);
    const Shown kept = Shown::of(h);
    h.run("C 9 9 = Up");
    ASSERT_EQ(Shown::of(h), kept);
    h.run(c.edit);
    ASSERT_NE(Shown::of(h), kept);
    h.run("Up Up");  // the newest, then the edited one as it was kept
    EXPECT_EQ(Shown::of(h), kept);
  }
}

// An entry of `length` characters, told apart by its display.
HistoryEntry entryOf(qsizetype length, int number) {
  HistoryEntry entry;
  entry.segments = QStringList{QString(length, u'1')};
  entry.display = QString::number(number);
  entry.length = length;
  return entry;
}

TEST(ExpressionHistory, DropsTheOldestPastItsBounds) {
  constexpr qsizetype kCap = CalculatorScreenState::kMaxExpressionLength;
  struct Case {
    const char* name;
    std::vector<std::pair<qsizetype, int>> added;  // length, how many
    qsizetype kept;
    int oldest;  // number of the oldest entry kept
    qsizetype characters;
  };
  const Case cases[] = {
      {"1,000 entries", {{1, 1000}}, 1000, 0, 1000},
      {"1,001 entries", {{1, 1001}}, 1000, 1, 1000},
      {"1,500 entries", {{3, 1500}}, 1000, 500, 3000},
      {"four at the cap", {{kCap, 4}}, 4, 0, 4 * kCap},
      {"five at the cap", {{kCap, 5}}, 4, 1, 4 * kCap},
      {"one character more", {{kCap, 4}, {1, 1}}, 4, 1, 3 * kCap + 1},
      {"many short, then one long",
       {{1, 999}, {kCap - 1, 4}, {2, 1}},
       7,
       997,
       4 * (kCap - 1) + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionHistory history;
    int number = 0;
    for (const auto& [length, count] : c.added)
      for (int i = 0; i < count; ++i) history.add(entryOf(length, number++));
    EXPECT_EQ(history.size(), c.kept);
    EXPECT_EQ(history.characters(), c.characters);
    EXPECT_EQ(history.at(0).display, QString::number(c.oldest));
    EXPECT_EQ(history.at(history.size() - 1).display,
              QString::number(number - 1));
  }
}

TEST(ExpressionHistory, TheModelKeepsTheEvaluationTextsLength) {
  Harness h;
  h.run("1 2 + root 3 root 8 root =");
  ASSERT_EQ(h.state.history().size(), 1);
  EXPECT_EQ(h.state.history().characters(), h.state.expressionText().size());
  EXPECT_EQ(h.state.history().at(0).length, h.state.expressionLength());
}

}  // namespace
