// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// DEL: one entered symbol leaves the segments and the display together.

#include "entry_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(SymbolDeletion, Cases) {
  expectEntries({
      // nothing to delete
      {"DEL", {""}, ""},
      {"1 2 C DEL", {""}, ""},
      // one character
      {"5 + 3 DEL", {"5+"}, "5+"},
      // what follows is a new operand, as right after the operator
      {"5 + 3 DEL 2", {"5+", "2"}, "5+2"},
      {"5 + 3 DEL -", {"5+", "-", ""}, "5+-"},
      {"5 + 3 DEL pow", {"5+"}, "5+"},
      {"5 + 3 DEL 2 pow 3 pow", {"5+", "pow(2;3)"}, "5+2³"},
      {"2 pow 3 pow * 5 DEL root root 4 root",
       {"pow(2;3)*", "root(4;)"},
       "2³*√(4)"},
      {"5 DEL", {""}, ""},
      // an empty segment takes the operator before it along
      {"5 + DEL", {"5"}, "5"},
      // powers
      {"5 pow 2 3 pow DEL", {"pow(5;2"}, "5²", EntryMode::Exponent},
      {"5 pow 2 3 DEL", {"pow(5;2"}, "5²", EntryMode::Exponent},
      {"5 pow 2 DEL", {"5"}, "5"},
      {"1 2 pow 3 DEL", {"12"}, "12"},
      {"1 2 pow DEL", {"1"}, "1"},
      {"1 2 pow 3 pow DEL DEL", {"1"}, "1"},
      {"5 pow 2 pow 3 DEL", {"pow(5;2)"}, "5²"},
      // a root without a radicand goes as a whole
      {"root root DEL", {""}, ""},
      {"root DEL", {""}, ""},
      {"root 1 2 DEL", {""}, ""},
      {"root 3 root DEL", {""}, ""},
      {"root 3 root root DEL", {""}, ""},
      {"5 root 3 DEL", {"5"}, "5"},
      {"root root 9 root + root 3 root DEL", {"root(9;)+", ""}, "√(9)+"},
      // a root with a radicand
      {"root 3 root 8 root DEL", {"root(8;3"}, "³√(8", EntryMode::Radicand},
      {"root 3 root 8 root 5 DEL", {"root(8;3)"}, "³√(8)"},
      {"root 3 root 8 1 DEL", {"root(8;3"}, "³√(8", EntryMode::Radicand},
      // plain
      {"1 2 . 5 DEL", {"12."}, "12."},
      // The display loses exactly what the deleted symbols showed, also
      // when what went showed nothing yet, or another root shows "√(".
      {"5 + root DEL", {"5+", ""}, "5+"},
      {"5 + root root DEL", {"5+", ""}, "5+"},
      {"root root 9 root + root 3 DEL", {"root(9;)+", ""}, "√(9)+"},
      {"root 3 root 8 root root DEL", {"root(8;3)*", ""}, "³√(8)*"},
      {"2 pow 3 pow root DEL", {"pow(2;3)*", ""}, "2³*"},
  });
}

TEST(SymbolDeletion, WorkedSequences) {
  expectWalk("5 + 3", {{"DEL", {"5+"}, "5+"},
                       {"DEL", {"5"}, "5"},
                       {"DEL", {""}, ""},
                       {"DEL", {""}, ""}});
  expectWalk("5 pow 2 pow", {{"DEL", {"pow(5;"}, "5", EntryMode::Exponent},
                             {"3", {"pow(5;3"}, "5³", EntryMode::Exponent},
                             {"pow", {"pow(5;3)"}, "5³"}});
  expectWalk("5 pow 2 pow", {{"DEL", {"pow(5;"}, "5", EntryMode::Exponent},
                             {"DEL", {""}, ""}});
  expectWalk("root 3 root 8 root",
             {{"DEL", {"root(8;3"}, "³√(8", EntryMode::Radicand},
              {"1", {"root(81;3"}, "³√(81", EntryMode::Radicand},
              {"root", {"root(81;3)"}, "³√(81)"}});
  expectWalk("root 3 root 8 root",
             {{"DEL", {"root(8;3"}, "³√(8", EntryMode::Radicand},
              {"DEL", {"root(;3"}, "³√(", EntryMode::Radicand},
              {"DEL", {""}, ""}});
  // A digit after deleting an operator joins the operand before it.
  expectWalk("5 +", {{"DEL", {"5"}, "5"}, {"4", {"54"}, "54"}});
  // After a closed root with an empty radicand, the characters typed after
  // it go first, one by one; then the root as a whole.
  expectWalk("root 3 root root 5 6", {{"DEL", {"root(;3)5"}, "³√()5"},
                                      {"DEL", {"root(;3)"}, "³√()"},
                                      {"DEL", {""}, ""}});
  // Deleting back across a split.
  expectWalk("1 2 pow 3 pow 4 pow 5 pow",
             {{"DEL", {"pow(12;3)*", "pow(4;"}, "12³*4", EntryMode::Exponent},
              {"DEL", {"pow(12;3)*", ""}, "12³*"},
              {"DEL", {"pow(12;3)"}, "12³"},
              {"DEL", {"pow(12;"}, "12", EntryMode::Exponent},
              {"DEL", {"1"}, "1"}});
}

TEST(SymbolDeletion, FlagsAfterRemovingARoot) {
  for (const char* sequence :
       {"root DEL", "root 4 DEL", "root root DEL", "root 4 root DEL",
        "root 4 Right DEL", "root 4 root root DEL"}) {
    SCOPED_TRACE(sequence);
    Harness h;
    h.run(sequence);
    EXPECT_FALSE(h.state.modes().inRootDegree());
    EXPECT_FALSE(h.state.modes().rootRequested());
    EXPECT_FALSE(h.state.modes().inRadicand());
    EXPECT_TRUE(h.state.modes().radicandClosed());
  }
  // Reopening a closed radicand leaves inRadicand as the close left it.
  Harness h;
  h.run("root 3 root 8 root DEL");
  EXPECT_FALSE(h.state.modes().radicandClosed());
  EXPECT_FALSE(h.state.modes().inRadicand());
  h.run("1 root");
  EXPECT_EQ(h.segments(), std::vector<std::string>{"root(81;3)"});
  EXPECT_TRUE(h.state.modes().radicandClosed());
}

TEST(SymbolDeletion, DeletesOneCharacterOfAnAnswer) {
  Harness h([](std::string_view) { return std::string("-0.25"); });
  h.run("1 = C 2 pow ANS");
  ASSERT_EQ(h.display(), "2⁻⁰.²⁵");
  h.run("DEL");
  EXPECT_EQ(h.segments(), std::vector<std::string>{"pow(2;-0.2"});
  EXPECT_EQ(h.display(), "2⁻⁰.²");
  // Nothing is written on deletion.
  const auto lines = h.logLines().size();
  h.run("DEL DEL DEL DEL DEL");
  EXPECT_EQ(h.segments(), std::vector<std::string>{""});
  EXPECT_EQ(h.display(), "");
  EXPECT_EQ(h.logLines().size(), lines);
}

}  // namespace
