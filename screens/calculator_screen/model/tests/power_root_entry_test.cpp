// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The power button and the root button.

#include "entry_test_support.h"

#include <gtest/gtest.h>

namespace {

// Each row runs its presses on a fresh model and gives the segments, the display and, where named,
// the entry mode they leave. A power pressed after a closed power or root does not nest into it:
// in "2 pow 3 pow 4 pow" the closed "pow(2;3)" gains a "*" and stays its own segment while the new
// power takes 4 as its base, shown as "2³*4". Closing an empty exponent, as in "2 pow pow", leaves
// only the base, and later digits join that base.
TEST(PowerEntry, StateTransitions) {
  expectEntries({
      {"pow", {""}, ""},
      {"1 2 pow", {"pow(12;"}, "12", EntryMode::Exponent},
      {"2 ! pow", {"pow(2!;"}, "2!", EntryMode::Exponent},
      {"2 pow 3 pow 4 pow",
       {"pow(2;3)*", "pow(4;"},
       "2³*4",
       EntryMode::Exponent},
      {"root 3 root 8 root 2 pow",
       {"root(8;3)*", "pow(2;"},
       "³√(8)*2",
       EntryMode::Exponent},
      {"5 root 3 root 8 root 2 1 pow",
       {"5root(8;3)*", "pow(21;"},
       "5³√(8)*21",
       EntryMode::Exponent},
      {"2 pow 3 pow", {"pow(2;3)"}, "2³"},
      {"2 pow pow", {"2"}, "2"},
      {"2 pow pow 3", {"23"}, "23"},
      // the exponent emptied by DEL, or a power after a closed one: the
      // power falls back to its base all the same
      {"2 pow 3 pow DEL pow", {"2"}, "2"},
      {"2 pow 3 pow 4 pow pow", {"pow(2;3)*", "4"}, "2³*4"},
      {"2 pow - 1 pow", {"pow(2;-1)"}, "2⁻¹"},
      {"1 2 pow 3 pow 4 pow 5 pow", {"pow(12;3)*", "pow(4;5)"}, "12³*4⁵"},
      {"5 + pow", {"5+", ""}, "5+"},
      {"2 pow + 3 pow", {"pow(2;+3)"}, "2⁺³"},
      {"2 pow 3 pow 4 pow 5",
       {"pow(2;3)*", "pow(4;5"},
       "2³*4⁵",
       EntryMode::Exponent},
  });
}

// A refused press must leave no trace at all: the model's snapshot, the number of log lines and
// the scroll and focus hooks are each compared before and after it.
TEST(PowerAndRootEntry, RefusedPressesChangeNothing) {
  struct Case {
    const char* entered;  // what is entered before the refused press
    const char* press;
  };
  const Case cases[] = {
      {"", "pow"},                    // nothing entered
      {"5 +", "pow"},                 // right after an operator
      {"2 pow 3 pow", "pow"},         // right after a closed power
      {"root 3 root 8 root", "pow"},  // right after a closed root
      {"5 root 3 root 8 root", "pow"},
      {"root", "pow"},  // degree entry
      {"root 3", "pow"},
      {"root 3 root", "pow"},  // radicand entry
      {"root 3 root 8", "pow"},
      {"2 pow", "root"},  // exponent entry
      {"2 pow 3", "root"},
      {"2 pow 3 pow DEL", "root"},  // exponent entry resumed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entered) + " | " + c.press);
    RecordingHooks hooks;
    Harness h(hooks);
    h.run(c.entered);
    const Snapshot before = Snapshot::of(h.state);
    const auto lines = h.logLines().size();
    // Scrolls and focuses are summed, so a reveal of either kind caused by the refused press shows
    // up as a change.
    const int reveals = hooks.scrolls + hooks.focuses;
    h.run(c.press);
    EXPECT_EQ(Snapshot::of(h.state), before);
    EXPECT_EQ(h.logLines().size(), lines);
    EXPECT_EQ(hooks.scrolls + hooks.focuses, reveals);
  }
}

// Traces the mode flags through a power's life: the opening press sets pending and exponent entry,
// and the closing press clears both and sets powerClosed.
TEST(PowerEntry, FlagsFollowOpeningAndClosing) {
  Harness h;
  h.run("2 pow");
  EXPECT_TRUE(h.state.modes().powerPending());
  EXPECT_TRUE(h.state.modes().inExponent());
  EXPECT_FALSE(h.state.modes().powerClosed());
  h.run("3 pow");
  EXPECT_FALSE(h.state.modes().powerPending());
  EXPECT_FALSE(h.state.modes().inExponent());
  EXPECT_TRUE(h.state.modes().powerClosed());
  // powerClosed stays, also through C.
  h.run("C 4 pow");
  EXPECT_TRUE(h.state.modes().powerClosed());
  // After C, powerClosed and inExponent are both set at once, so the flags must allow that
  // combination.
  EXPECT_TRUE(h.state.modes().inExponent());
  // An operator in exponent entry belongs to the exponent.
  h.run("+");
  EXPECT_EQ(h.segments(), std::vector<std::string>{"pow(4;+"});
}

// The first root press opens the degree, the second the radicand, and the third closes the root.
// With no degree the root shows a plain "√" and keeps an empty slot after ";", as in "root(9;)". A
// digit typed after a closed root joins it with no "*", as "root(64;12)5" shows.
TEST(RootEntry, WorkedExamples) {
  expectEntries({
      {"root 3 root 8 root", {"root(8;3)"}, "³√(8)"},
      {"root root 9 root", {"root(9;)"}, "√(9)"},
      {"2 + root root 9 root", {"2+", "root(9;)"}, "2+√(9)"},
      {"5 root 3 root 8 root", {"5root(8;3)"}, "5³√(8)"},
      {"root 3 root 8 + 1 root", {"root(8+1;3)"}, "³√(8+1)"},
      {"root 3 root 8 root 2 pow 3 pow",
       {"root(8;3)*", "pow(2;3)"},
       "³√(8)*2³"},
      {"5 pow 2 pow root 3 root 8 root",
       {"pow(5;2)*", "root(8;3)"},
       "5²*³√(8)"},
      {"root 3 root 8 root root 2 root 4 root",
       {"root(8;3)*", "root(4;2)"},
       "³√(8)*²√(4)"},
      {"root 3 root root", {"root(;3)"}, "³√()"},
      {"root root root", {"root(;)"}, "√()"},
      {"root 1 2 root 6 4 root 5", {"root(64;12)5"}, "¹²√(64)5"},
      {"2 pow root", {"pow(2;"}, "2", EntryMode::Exponent},  // refused
  });
}

// After each press the segments, display, mode and inRadicand flag are checked together. The
// degree shows as a superscript before "√(" appears, which only the second root press adds, and
// rootRequested stays false at every step.
TEST(RootEntry, StepByStep) {
  struct Step {
    const char* press;
    std::vector<std::string> segments;
    const char* display;
    EntryMode mode;
    bool inRadicand;
  };
  const Step steps[] = {
      {"root", {"root(;"}, "", EntryMode::RootDegree, false},
      {"3", {"root(;3"}, "³", EntryMode::RootDegree, false},
      {"root", {"root(;3"}, "³√(", EntryMode::Radicand, true},
      {"8", {"root(8;3"}, "³√(8", EntryMode::Radicand, true},
      {"root", {"root(8;3)"}, "³√(8)", EntryMode::Plain, false},
  };
  Harness h;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.press);
    h.run(step.press);
    EXPECT_EQ(h.segments(), step.segments);
    EXPECT_EQ(h.display(), step.display);
    EXPECT_EQ(h.state.entryMode(), step.mode);
    EXPECT_EQ(h.state.modes().inRadicand(), step.inRadicand);
    EXPECT_FALSE(h.state.modes().rootRequested());
  }
}

}  // namespace
