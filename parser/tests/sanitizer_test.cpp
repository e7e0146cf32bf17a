// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "parser/sanitizer.h"

namespace {

TEST(Sanitize, WritesOutImpliedMultiplicationsAndSquareRoots) {
  // A "*" is expected between a factorial or closing parenthesis and a following digit or
  // function, and between a digit and a following function, and an empty root degree gets 2. The
  // texts "pow(2;3)root(9;2)", "5.root(4;2)" and "3!.5" are expected with no "*" added.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"", ""},
      {"12+3", "12+3"},
      {"3!2", "3!*2"},
      {"3!25", "3!*25"},
      {"3!pow(2;2)", "3!*pow(2;2)"},
      {"3!root(9;)", "3!*root(9;2)"},
      {"root(9;)", "root(9;2)"},
      {"root(;)", "root(;2)"},
      {"root(9;)5", "root(9;2)*5"},
      {"root(9;2)5", "root(9;2)*5"},
      {"2+root(9;2)5", "2+root(9;2)*5"},
      {"2+root(9;)5", "2+root(9;2)*5"},
      {"1+root(9;)+1", "1+root(9;2)+1"},
      {"root(8;3)+root(9;)", "root(8;3)+root(9;2)"},
      {"pow(2;3)*root(9;)", "pow(2;3)*root(9;2)"},
      {"pow(2;3)root(9;)", "pow(2;3)root(9;2)"},
      {"5.root(4;2)", "5.root(4;2)"},
      {"pow(2;+3)", "pow(2;+3)"},
      {"5root(4;)", "5*root(4;2)"},
      {"2pow(2;3)", "2*pow(2;3)"},
      {"pow(2;3)4", "pow(2;3)*4"},
      {"3!.5", "3!.5"},
      {"root(9;)*pow(5;2)", "root(9;2)*pow(5;2)"},
      {"12", "12"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(Sanitize(in), out) << "[" << in << "]";
}

// Each repeat is 14 characters, so the 20,000 repeats make a 280,000-character text, and every
// occurrence along it must be rewritten, not only the first.
TEST(Sanitize, RewritesEveryRepeatOfALongText) {
  std::string in;
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    in += "3!2+root(9;)5-";
    expected += "3!*2+root(9;2)*5-";
  }
  EXPECT_EQ(Sanitize(in), expected);
}

}  // namespace
