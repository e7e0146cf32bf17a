// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display update: visible forms, the radicand move, root opening, the
// segment line on standard output and the window hooks.

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include <streambuf>
#include <string>
#include <vector>

namespace {

TEST(DisplayUpdate, WorkedExamples) {
  expectEntries({
      {"1 2 3", {"123"}, "123"},
      {"2 pow 3", {"pow(2;3"}, "2³", EntryMode::Exponent},
      {"root 3", {"root(;3"}, "³", EntryMode::RootDegree},
      {"root 3 root 8", {"root(8;3"}, "³√(8", EntryMode::Radicand},
      {"root 3 root 8 1", {"root(81;3"}, "³√(81", EntryMode::Radicand},
      {"root 3 root 8 +", {"root(8+;3"}, "³√(8+", EntryMode::Radicand},
      {"5 root", {"5root(;"}, "5", EntryMode::RootDegree},
      {"5 pow 2 pow root",
       {"pow(5;2)*", "root(;"},
       "5²*",
       EntryMode::RootDegree},
      {"root 3 root 8 root root",
       {"root(8;3)*", "root(;"},
       "³√(8)*",
       EntryMode::RootDegree},
      {"2 pow 3 pow 4 root",
       {"pow(2;3)4*", "root(;"},
       "2³4*",
       EntryMode::RootDegree},
      // Exponent and degree characters that have no superscript pass as they
      // are.
      {"2 pow . * / % ! pow", {"pow(2;.*/%!)"}, "2.*/%!"},
      {"root + - 1 !", {"root(;+-1!"}, "⁺⁻¹!", EntryMode::RootDegree},
  });
}

// ANS enters a whole answer as one symbol in every entry mode.
TEST(DisplayUpdate, AnswerInEveryEntryMode) {
  struct Case {
    const char* answer;
    const char* sequence;
    std::vector<std::string> segments;
    const char* display;
  };
  const Case cases[] = {
      {"12", "root 3 root ANS", {"root(12;3"}, "³√(12"},
      {"12", "root 3 root 4 ANS 5", {"root(4125;3"}, "³√(4125"},
      {"-3", "2 pow ANS", {"pow(2;-3"}, "2⁻³"},
      {"0.5", "2 pow ANS", {"pow(2;0.5"}, "2⁰.⁵"},
      {"0.5", "root ANS", {"root(;0.5"}, "⁰.⁵"},
      {"-0.25", "1 + ANS", {"1+", "-", "0.25"}, "1+-0.25"},
      {"-0.25", "root root ANS", {"root(-0.25;"}, "√(-0.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence);
    const std::string answer = c.answer;
    Harness h([answer](std::string_view) { return answer; });
    h.run("1 = C");
    h.run(c.sequence);
    EXPECT_EQ(h.segments(), c.segments);
    EXPECT_EQ(h.display(), c.display);
  }
}

TEST(DisplayUpdate, PrintsTheSegmentsAfterEveryDisplayUpdate) {
  Harness h;
  h.run("5 + pow root 3 root 8 root DEL C = Right 2 pow 3 pow ANS");
  const std::vector<std::string> expected = {
      "[5]",             // 5
      "[5+, ]",          // +; the refused power prints nothing
      "[5+, root(;]",    // the root's first press
      "[5+, root(;3]",   // 3; the second press prints nothing
      "[5+, root(8;3]",  // 8; the third press, DEL, C, "=" and the
                         // right arrow print nothing
      "[2]",             // 2
      "[pow(2;]",        // the power's opening press
      "[pow(2;3]",       // 3
      "[pow(2;3)]",      // the power's closing press
      "[pow(2;3)]",      // ANS before any result
  };
  EXPECT_EQ(h.logLines(), expected);
}

// Records the text that has reached it at each flush.
class FlushRecorder : public std::streambuf {
 public:
  std::string text;
  std::vector<std::string> flushed;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) text += static_cast<char>(c);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    flushed.push_back(text);
    return 0;
  }
};

TEST(DisplayUpdate, FlushesEachLineAsSoonAsItIsWritten) {
  FlushRecorder recorder;
  std::ostream out(&recorder);
  CalculatorScreenState state(out);
  play(state, "1 +");
  ASSERT_EQ(recorder.flushed.size(), 2u);
  EXPECT_EQ(recorder.flushed[0], "[1]\n");
  EXPECT_EQ(recorder.flushed[1], "[1]\n[1+, ]\n");
  play(state, "root");
  ASSERT_EQ(recorder.flushed.size(), 3u);
  EXPECT_EQ(recorder.flushed[2], recorder.text);
}

TEST(DisplayUpdate, NonAsciiAnswersAreWrittenAsUtf8) {
  Harness h([](std::string_view) { return std::string("\xC2\xB5"); });  // µ
  h.run("1 = C ANS");
  EXPECT_EQ(h.logLines().back(), "[\xC2\xB5]");
}

TEST(DisplayUpdate, KeepsTheEndInViewAndTheFocusOnTheDisplay) {
  // Each step after "1": does it reveal the display's end (scroll and focus)?
  struct Case {
    const char* step;
    bool reveals;
  };
  const Case cases[] = {
      {"2", true},  {"+", true},    {"ANS", true},        {"pow", false},
      {"5", true},  {"pow", true},  {"pow", true},        {"=", false},
      {"C", false}, {"DEL", false}, {"root", true},       {"root", true},
      {"3", true},  {"root", true}, {"pow", false},       {"Right", true},
      {"k7", true}, {"k#", false},  {"Backspace", false},
  };
  RecordingHooks hooks;
  std::ostringstream log;
  CalculatorScreenState state(log, &hooks);
  play(state, "1");
  for (const Case& c : cases) {
    const int scrolls = hooks.scrolls;
    const int focuses = hooks.focuses;
    play(state, c.step);
    EXPECT_EQ(hooks.scrolls - scrolls, c.reveals ? 1 : 0) << c.step;
    EXPECT_EQ(hooks.focuses - focuses, c.reveals ? 1 : 0) << c.step;
  }

  // After dispose nothing reaches the window any more.
  state.dispose();
  const int scrolls = hooks.scrolls;
  play(state, "4 root Right");
  EXPECT_EQ(hooks.scrolls, scrolls);
}

}  // namespace
