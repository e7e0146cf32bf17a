// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/to_superscript.h"

#include "entry_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(ToSuperscript, RaisesDigitsAndSigns) {
  EXPECT_EQ(toSuperscript(QStringLiteral("0123456789+-")),
            QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻"));
  // The code points themselves, as the display font must find them.
  const QString raised = toSuperscript(QStringLiteral("0123+-"));
  // UTF-16 code units of the raised "0123+-", in order.
  const std::vector<char16_t> expected = {0x2070, 0x00B9, 0x00B2,
                                          0x00B3, 0x207A, 0x207B};
  // Asserted first so that the indexing below stays in range.
  ASSERT_EQ(raised.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(raised[static_cast<qsizetype>(i)].unicode(), expected[i]) << i;
  }
}

TEST(ToSuperscript, LeavesEveryOtherCharacterAsItIs) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // The "²" in "√(²" is already raised and stays as it is. Letters between digits keep their
  // places.
  const Case cases[] = {
      {"", ""},         {".*/%! ", ".*/%! "}, {"Syntax Error", "Syntax Error"},
      {"-0.5", "⁻⁰.⁵"}, {"12a3B", "¹²a³B"},   {"√(²", "√(²"},
  };
  for (const Case& c : cases) {
    const QString input = QString::fromUtf8(c.input);
    const QString raised = toSuperscript(input);
    EXPECT_EQ(raised, QString::fromUtf8(c.expected)) << c.input;
    // Each character maps to exactly one, so the length never changes.
    EXPECT_EQ(raised.size(), input.size()) << c.input;
  }
}

TEST(ToSuperscript, FromSuperscriptUndoesIt) {
  const QString plain = QStringLiteral("0123456789+-");
  const QString raised = toSuperscript(plain);
  // Each of the twelve raised characters maps back to its plain one.
  for (qsizetype i = 0; i < plain.size(); ++i)
    EXPECT_EQ(fromSuperscript(raised[i]), plain[i]) << i;
  // Plain characters and other raised-looking ones are not superscripts.
  for (const QChar c : QString::fromUtf8("0a.√(ⁿ"))
    EXPECT_TRUE(fromSuperscript(c).isNull()) << int(c.unicode());
}

}  // namespace
