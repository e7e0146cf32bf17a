// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "parser/syntax_checker.h"

namespace {

// A text paired with whether SyntaxCheck must accept it.
struct Case {
  const char* text;
  bool accepted;
};

TEST(SyntaxCheck, AcceptsAndRejectsAsTheNotationSays) {
  // A sign may start a text or an argument, but two operators never stand side by side within it,
  // so "3+-2" fails while "-5+2" passes. A factorial needs a whole number written just before it.
  // A first argument takes only a signed number. A second argument may hold a lone operator or
  // sign, but no sum and no nested function. An empty second argument is accepted in "root(9;)"
  // and rejected in "pow(2;)". "1.2.3" is accepted here, although the term fold throws on
  // "1.2.3*2".
  const std::vector<Case> cases = {
      // Operators side by side.
      {"3+-2", false},
      {"3*-5", false},
      {"2--1", false},
      {"5%%2", false},
      {"4/*2", false},
      {"pow(2;3)*-1", false},
      {"-5+2", true},
      {"3+", true},
      {"*3", true},
      // Factorial operands.
      {"!3", false},
      {"3+!", false},
      {"pow(2;3)!", false},
      {"root(8;3)!", false},
      {"3!!", false},
      {"2.5!", false},
      {".5!", false},
      {"3!", true},
      {"-3!", true},
      {"12!+1", true},
      {"3!2", true},
      {"2%3!", true},
      // First arguments.
      {"pow(2*3;2)", false},
      {"root(9+1;2)", false},
      {"pow(--2;2)", false},
      {"pow(3!;2)", false},
      {"pow(root(4;2);2)", false},
      {"pow(-2;3)", true},
      {"pow(2.5;2)", true},
      {"pow(;3)", true},
      // Second arguments.
      {"pow(2;3.5)", false},
      {"root(8;2.5)", false},
      {"pow(2;3+1)", false},
      {"root(8;+3)", false},
      {"root(8;--3)", false},
      {"pow(2;root(4;2))", false},
      {"pow(2;-3)", true},
      {"root(8;-3)", true},
      {"root(9;)", true},
      {"pow(2;+3)", true},
      {"pow(2;.5)", true},
      {"pow(2;*3)", true},
      {"pow(2;!3)", true},
      {"pow(2;-)", true},
      {"root(8;-)", true},
      {"root(-;2)", true},
      // Incomplete forms.
      {"pow(2;3", false},
      {"root(9;", false},
      {"root(;3", false},
      {"pow(2;)", false},
      {"root(;)", true},
      {"pow(", false},
      {"root(", false},
      {"pow(2", false},
      // Plain texts.
      {"", true},
      {"123", true},
      {"1.2.3", true},
      {"12=", true},
  };
  // The whole text is printed in brackets, so a failing case with leading or trailing characters
  // stays visible.
  for (const auto& c : cases)
    EXPECT_EQ(SyntaxCheck(c.text), c.accepted) << "[" << c.text << "]";
}

TEST(SyntaxCheck, RejectsAnythingOutsideTheNotation) {
  // The engine's failure texts, even inside a larger text, are rejected, and so are spaces, tabs,
  // misspelt or capitalised function names, stray letters, exponent and comma forms, and non-ASCII
  // characters.
  for (const char* text : {"Syntax Error",
                           "Math Error",
                           "3+Math Error",
                           "pow(Syntax Error;2)",
                           "Math Error+root(9;2)",
                           "2 + 3",
                           " ",
                           "2#",
                           "a",
                           "po(2;3)",
                           "pow 2;3)",
                           "powr(2;3)",
                           "Pow(2;3)",
                           "roo(4;2)",
                           "p",
                           "r",
                           "o",
                           "w",
                           "t",
                           "2e5",
                           "1,5",
                           "√(9)",
                           "2³",
                           "\xC2\xB2",
                           "\t1"}) {
    // Each text must be rejected outright; none of them is accepted as a partial form.
    EXPECT_FALSE(SyntaxCheck(text)) << "[" << text << "]";
  }
}

}  // namespace
