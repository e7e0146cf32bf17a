// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Random button and key sequences: whatever is pressed, the handlers hold the
// model's invariants and the display shows exactly the entered segments.

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

namespace {

// Answers that "=" can leave: numbers of every shape and both failures.
std::string scriptedAnswer(std::string_view expression) {
  static constexpr std::array<const char*, 7> kAnswers = {
      "12",
      "-3",
      "0.25",
      "Syntax Error",
      "Math Error",
      "007",
      "100000000000000000000"};
  return kAnswers[expression.size() % kAnswers.size()];
}

struct Action {
  std::string name;
  std::function<void(CalculatorScreenState&)> run;
};

Action button(const char* token) {
  return {token, [token](CalculatorScreenState& s) { play(s, token); }};
}

Action key(int code, Qt::KeyboardModifiers modifiers, const char* text) {
  return {std::string("key ") + text, [=](CalculatorScreenState& s) {
            s.handleKey(code, modifiers, QString::fromUtf8(text));
          }};
}

Action pasted(const char* text) {
  return {std::string("paste ") + text, [text](CalculatorScreenState& s) {
            s.paste(QString::fromUtf8(text));
          }};
}

// Weighted so that power and root entry come up often and sequences get
// long enough to nest splits, deletions and reopened entries.
std::vector<Action> actions() {
  std::vector<Action> all;
  for (const char* symbol :
       {"0", "1", "2", "5", "9", ".", "!", "+", "-", "*", "/", "%"}) {
    all.push_back(button(symbol));
  }
  for (int i = 0; i < 4; ++i) {
    all.push_back(button("pow"));
    all.push_back(button("root"));
    all.push_back(button("DEL"));
  }
  all.push_back(button("ANS"));
  all.push_back(button("ANS"));
  all.push_back(button("="));
  all.push_back(button("C"));
  for (const char* typed : {"k3", "k+", "k.", "n-", "n4", "k=", "Enter",
                            "Right", "Right", "Backspace", "Backspace"}) {
    all.push_back(button(typed));
  }
  all.push_back(key(Qt::Key_Comma, Qt::KeypadModifier, ","));
  all.push_back(key(Qt::Key_NumberSign, Qt::ShiftModifier, "#"));
  all.push_back(key(Qt::Key_A, Qt::NoModifier, "a"));
  all.push_back(key(Qt::Key_Left, Qt::NoModifier, ""));
  all.push_back(pasted("12+3"));
  all.push_back(pasted("4!"));
  all.push_back(pasted("1(2"));
  return all;
}

void expectInvariants(const CalculatorScreenState& state) {
  const QStringList& segments = state.segments();
  ASSERT_FALSE(segments.isEmpty());
  EXPECT_EQ(state.segmentIndex(), segments.size() - 1);
  for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
    EXPECT_FALSE(segments[i].isEmpty()) << "segment " << i;
  }
  EXPECT_EQ(state.displayText(),
            expectedDisplay(segments, state.modes().inRootDegree()));
  // A power's base is one operand: no operator of the expression ends up
  // inside it, whatever DEL or ANS did before the power button.
  for (const QString& segment : segments) {
    const qsizetype open = segment.indexOf(u"pow(");
    if (open < 0) continue;
    const qsizetype separator = segment.indexOf(u';', open);
    const QString base = segment.mid(open + 4, separator - open - 4);
    for (const QChar op : {u'+', u'-', u'*', u'/', u'%'}) {
      EXPECT_FALSE(base.contains(op)) << "base " << base.toStdString();
    }
  }
  // The entry flags are one of the model's own legal combinations.
  EXPECT_TRUE(state.modes().consistent());
}

TEST(RandomSequences, KeepTheInvariantsAndTheDisplayInStep) {
  const std::vector<Action> all = actions();
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
  std::uniform_int_distribution<int> length(1, 60);
  constexpr int kSequences = 3000;
  for (int sequence = 0; sequence < kSequences; ++sequence) {
    Harness h(&scriptedAnswer);
    const int steps = length(random);
    std::string trail;
    for (int step = 0; step < steps; ++step) {
      const Action& action = all[pick(random)];
      trail += action.name + ", ";
      action.run(h.state);
      expectInvariants(h.state);
      if (::testing::Test::HasFailure()) {
        FAIL() << "sequence " << sequence << ": " << trail << "\nsegments "
               << h.state.segments().join(u" | ").toStdString() << "\ndisplay "
               << h.display();
      }
    }
  }
}

}  // namespace
