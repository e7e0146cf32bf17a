// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The expression's length cap, and "=" on an unchanged expression.

#include <gtest/gtest.h>

#include <string>

#include "entry_test_support.h"

namespace {

constexpr qsizetype kCap = CalculatorScreenState::kMaxExpressionLength;

// An answer a quarter of the cap long: four ANS presses fill the expression.
std::string quarterAnswer(std::string_view) {
  return std::string(static_cast<std::size_t>(kCap / 4), '7');
}

// A model whose expression is `free` characters short of the cap, with hooks
// that count refusals.
struct NearlyFull {
  explicit NearlyFull(int free) : h(&quarterAnswer, &hooks) {
    h.run("1 = C");
    h.run("ANS ANS ANS");
    // Fill the last quarter, less `free`, with one paste.
    const QString rest(static_cast<qsizetype>(kCap / 4 - free), u'3');
    EXPECT_TRUE(h.state.paste(rest));
    EXPECT_EQ(h.state.expressionLength(), kCap - free);
  }
  RecordingHooks hooks;  // before the model, which it hears from the start
  Harness h;
};

TEST(LengthCap, InputPastTheCapIsRefusedWholeAndChangesNothing) {
  struct Case {
    int free;              // characters left before the cap
    const char* sequence;  // entered on top
  };
  const Case cases[] = {
      {0, "5"},    {0, "+"},  {0, "k7"},  {0, "ANS"},     {7, "pow"},
      {7, "root"}, {0, "n4"}, {1, "1 2"}, {2, "+ 1 pow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.free) + " free: " + c.sequence);
    NearlyFull full(c.free);
    const Snapshot before = Snapshot::of(full.h.state);
    const auto lines = full.h.logLines().size();
    full.h.run(c.sequence);
    EXPECT_LE(full.h.state.expressionLength(), kCap);
    EXPECT_GE(full.hooks.refusals, 1);
    if (c.free == 0 || c.free == 7) {
      EXPECT_EQ(Snapshot::of(full.h.state), before);
      EXPECT_EQ(full.h.logLines().size(), lines);
    }
  }
}

TEST(LengthCap, PasteThatWouldPassTheCapIsRefusedWhole) {
  NearlyFull full(3);
  const Snapshot before = Snapshot::of(full.h.state);
  EXPECT_FALSE(full.h.state.paste(QStringLiteral("+123")));
  EXPECT_EQ(Snapshot::of(full.h.state), before);
  EXPECT_EQ(full.hooks.refusals, 1);
  // "=" adds nothing, so it does not count against the cap.
  EXPECT_TRUE(full.h.state.paste(QStringLiteral("+12=")));
  EXPECT_EQ(full.h.state.expressionLength(), kCap);
}

// A pasted power or root counts as its key does: its opening press needs
// room for the whole function, and refusing it refuses the paste.
TEST(LengthCap, PastedPowerNeedsTheRoomItsKeyNeeds) {
  {
    NearlyFull full(9);  // "+" and "2" leave 7: the power no longer opens
    const Snapshot before = Snapshot::of(full.h.state);
    EXPECT_TRUE(full.h.state.pasteAccepted(QStringLiteral("+2^3^")));
    EXPECT_FALSE(full.h.state.paste(QStringLiteral("+2^3^")));
    EXPECT_EQ(Snapshot::of(full.h.state), before);
    EXPECT_EQ(full.hooks.refusals, 1);
  }
  NearlyFull full(10);
  EXPECT_TRUE(full.h.state.paste(QStringLiteral("+2^3^")));
  EXPECT_EQ(full.h.state.expressionLength(), kCap - 1);
  EXPECT_EQ(full.h.state.segments().back(), QStringLiteral("pow(2;3)"));
  EXPECT_EQ(full.hooks.refusals, 0);
}

TEST(LengthCap, UpToTheCapEverythingIsAcceptedAndOpenFunctionsCanClose) {
  NearlyFull full(8);
  full.h.run("+ 2 pow 3");  // "+" and "2" leave 6: a power no longer opens
  EXPECT_EQ(full.hooks.refusals, 1);
  NearlyFull power(10);
  power.h.run("+ pow");  // refused: no base
  power.h.run("2 pow 3 pow");
  EXPECT_EQ(power.hooks.refusals, 0);
  EXPECT_EQ(power.h.state.segments().back(), QStringLiteral("pow(2;3)"));
  NearlyFull root(8);
  root.h.run("root 3 root");
  root.h.run("Right");
  EXPECT_EQ(root.hooks.refusals, 0);
  EXPECT_EQ(root.h.state.entryMode(), EntryMode::Plain);
  EXPECT_LE(root.h.state.expressionLength(), kCap);
}

TEST(LengthCap, RefusedPasteOfUntypableTextIsReported) {
  RecordingHooks hooks;
  Harness h(hooks);
  EXPECT_FALSE(h.state.paste(QStringLiteral("12a")));
  EXPECT_EQ(hooks.refusals, 1);
}

TEST(Equals, UnchangedExpressionIsNotEvaluatedAgain) {
  int evaluations = 0;
  Harness h([&evaluations](std::string_view text) {
    ++evaluations;
    return std::string(text) + "!";
  });
  h.run("1 + 2 = = Enter = k=");
  EXPECT_EQ(evaluations, 1);
  EXPECT_EQ(toStd(h.state.resultText()), "1+2!");
  EXPECT_EQ(toStd(h.state.answerText()), "1+2!");
  // Any change, C included, evaluates again.
  h.run("3 =");
  EXPECT_EQ(evaluations, 2);
  h.run("DEL =");
  EXPECT_EQ(evaluations, 3);
  h.run("C 1 + 2 =");
  EXPECT_EQ(evaluations, 4);
  EXPECT_EQ(toStd(h.state.resultText()), "1+2!");
}

}  // namespace
