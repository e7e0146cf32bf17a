// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QString>

#include "calculator_screen/model/digit_grouping.h"

namespace {

// The text with a space where each gap goes, to read the cases at a glance.
QString spaced(const QString& text) {
  QString out;
  const std::vector<qsizetype> gaps = digit_grouping::gapPositions(text);
  auto gap = gaps.begin();
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (gap != gaps.end() && *gap == i) {
      out += u' ';
      ++gap;
    }
    out += text[i];
  }
  return out;
}

TEST(DigitGroupingTest, GroupsEachNumberFromItsPointOutwards) {
  const struct {
    const char16_t* text;
    const char16_t* grouped;
  } cases[] = {
      {u"", u""},
      {u"7", u"7"},
      {u"123", u"123"},
      {u"1234", u"1 234"},
      {u"-1234567", u"-1 234 567"},
      {u"1234567.1234567", u"1 234 567.123 456 7"},
      {u"0.000001", u"0.000 001"},
      {u"1234.", u"1 234."},
      {u".1234", u".123 4"},
      {u"1234567+0.1234567", u"1 234 567+0.123 456 7"},
      {u"12345*-67890/3%4!", u"12 345*-67 890/3%4!"},
      {u"2..3456", u"2..345 6"},
      {u"1.2.3456", u"1.2.345 6"},
      // Superscript digits stay as they are and end the number before them.
      {u"1234\u00B9\u00B2\u00B3\u2074", u"1 234\u00B9\u00B2\u00B3\u2074"},
      {u"\u00B3\u221A12345;", u"\u00B3\u221A12 345;"},
      {u"Syntax Error", u"Syntax Error"},
      {u"Math Error", u"Math Error"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(spaced(QString::fromUtf16(c.text)), QString::fromUtf16(c.grouped))
        << QString::fromUtf16(c.text).toStdString();
}

TEST(DigitGroupingTest, FindsNumbersFromAGivenEnd) {
  const QString text = QStringLiteral("12+345.6*.7");
  const std::vector<digit_grouping::Number> all = digit_grouping::numbers(text);
  ASSERT_EQ(all, (std::vector<digit_grouping::Number>{
                     {0, 2, 2}, {3, 6, 8}, {9, 9, 11}}));
  // Starting again at the end of the first gives the rest.
  std::vector<digit_grouping::Number> rest{all[0]};
  digit_grouping::appendNumbers(text, all[0].end, rest);
  EXPECT_EQ(rest, all);
}

TEST(DigitGroupingTest, FindsTheEndOfARunOfDigitsAtAnyPlace) {
  // Characters next to the digits in the code table, and others that a
  // wrapped subtraction could take for a digit, at every place of a run
  // long enough to be read eight characters at a time.
  const char16_t stops[] = {u'/',      u':',      u'.',      u'\u00B9',
                            u'\u2070', u'\uFF10', u'\u0130', u'\u8030',
                            u'\uFFFF', u'\0'};
  for (const char16_t stop : stops) {
    for (qsizetype at = 0; at < 40; ++at) {
      QString text(40, u'5');
      text[at] = QChar(stop);
      EXPECT_EQ(digit_grouping::digitsEnd(text, 0), at) << int(stop);
      EXPECT_EQ(digit_grouping::digitsEnd(text, at + 1), 40);
    }
  }
  EXPECT_EQ(digit_grouping::digitsEnd(u"0123456789", 0), 10);
  EXPECT_EQ(digit_grouping::digitsEnd(u"", 0), 0);
}

TEST(DigitGroupingTest, GroupsAMillionDigitNumberFromTheRight) {
  const QString huge = QString(1'000'000, u'9');
  const std::vector<qsizetype> gaps = digit_grouping::gapPositions(huge);
  ASSERT_EQ(gaps.size(), 333'333u);
  EXPECT_EQ(gaps.front(), 1);
  EXPECT_EQ(gaps.back(), 1'000'000 - 3);
}

}  // namespace
