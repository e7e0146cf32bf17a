// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The file's text: what is written reads back the same, the bounds, and
// what an entry may hold.

#include <QString>

#include <gtest/gtest.h>

#include "storage/history_bounds.h"
#include "storage/history_format.h"
#include "storage/kept_text.h"
#include "store_test_support.h"

namespace {

using store_test::entry;
using store_test::idsOf;

// Round trip over an error text as a result, no result, a 12,003-character result, and a
// KeptEntry::newId id with time 1,700,000,000,000: the file must start with the fixed header line
// and parse back to equal entries, marked complete.
TEST(HistoryFormat, WhatIsWrittenReadsBackTheSame) {
  const std::vector<KeptEntry> entries{
      entry("a", 1, "2^10^+3", "1027"),
      entry("b", 2, "7/0", "Math Error"),
      entry("c", 3, "1+2+", std::nullopt),
      entry("d", 4, "200000!", QString(12'000, u'9') + ".25"),
      entry(KeptEntry::newId(), 1'700'000'000'000, "@27@3@", "3"),
  };
  const QByteArray file = history_format::write(entries);
  EXPECT_TRUE(file.startsWith(
      "{\"format\":\"quorvel-calculator-history\",\"version\":1}\n"));
  const history_format::Parsed parsed = history_format::parse(file);
  EXPECT_TRUE(parsed.complete);
  EXPECT_EQ(parsed.entries, entries);
}

// The text is 1 + 12,345 + 1 + 15 = 12,362 characters, over the bound, so only its first
// kMaxResultLength characters are kept and cut is set, while the digit counts still come from the
// whole text: 12,345 and 15, sign and point not counted.
TEST(HistoryFormat, ALongResultKeepsItsBeginningAndItsDigitCounts) {
  const QString full = "-" + QString(12'345, u'7') + "." + QString(15, u'3');
  const KeptResult kept = KeptResult::of(full);
  EXPECT_TRUE(kept.cut);
  EXPECT_EQ(kept.text, full.first(history_bounds::kMaxResultLength));
  EXPECT_EQ(kept.integerDigits, 12'345);
  EXPECT_EQ(kept.decimalPlaces, 15);

  // At exactly kMaxResultLength characters nothing is cut, so the bound is inclusive.
  const QString shortOne = QString(history_bounds::kMaxResultLength, u'1');
  EXPECT_EQ(KeptResult::of(shortOne), KeptResult{shortOne});
}

TEST(HistoryFormat, APersonsEditsRead) {
  const QByteArray file =
      "{ \"version\": 1, \"format\": \"quorvel-calculator-history\" }\r\n"
      "\n"
      "{\"time\": 5, \"expression\": \"1+\\u0031\", \"id\": \"mine\", "
      "\"result\": \"2\", \"note\": {\"any\": [1, 2]}}\r\n"
      "   \n";
  const history_format::Parsed parsed = history_format::parse(file);
  EXPECT_TRUE(parsed.complete);
  EXPECT_EQ(parsed.entries,
            std::vector<KeptEntry>{entry("mine", 5, "1+1", "2")});
}

// Each entry breaks one rule: a space in the id, an id one too long, an empty id, a negative time,
// an empty expression, a character above 0x7e, a '"' or '\', a non-ASCII result, or an expression
// one over its bound.
TEST(HistoryFormat, EntriesOutsideTheFormatAreRefused) {
  const QString longId(history_bounds::kMaxIdLength + 1, u'a');
  const std::vector<KeptEntry> refused{
      entry("with space", 1),
      entry(longId, 1),
      entry("", 1),
      entry("a", -1),
      entry("a", 1, ""),
      entry("a", 1,
            "2\x7f"
            "3"),
      entry("a", 1, "2\"3"),
      entry("a", 1, "1", "4\\"),
      entry("a", 1, "1", QString::fromUtf8("\xc3\xa9")),
      entry("a", 1, QString(history_bounds::kMaxExpressionLength + 1, u'1')),
  };
  for (const KeptEntry& e : refused) {
    EXPECT_FALSE(e.fitsTheFile())
        << e.id.toStdString() << " " << e.expression.left(20).toStdString();
    // Written by hand into a file, the same entry is not read.
    QByteArray file = history_format::write({});
    // The line is built by hand so the bad text reaches the file unescaped; the reader must refuse
    // it by the same rules as fitsTheFile.
    file += "{\"id\":\"" + e.id.toUtf8() +
            "\",\"time\":" + QByteArray::number(e.time) + ",\"expression\":\"" +
            e.expression.toUtf8() + "\"";
    if (e.result) file += ",\"result\":\"" + e.result->text.toUtf8() + "\"";
    file += "}\n";
    const history_format::Parsed parsed = history_format::parse(file);
    EXPECT_FALSE(parsed.complete) << file.left(200).toStdString();
    EXPECT_TRUE(parsed.entries.empty());
  }
  // Digit counts are allowed only on a result that is cut.
  KeptEntry countsWithoutCut = entry("a", 1);
  countsWithoutCut.result->integerDigits = 2;
  EXPECT_FALSE(countsWithoutCut.fitsTheFile());
}

// Entry i has time i; withinBounds drops the five oldest from the front, returns true because it
// changed the list, and leaves "5" first.
TEST(HistoryFormat, TheBoundsKeepTheNewest) {
  std::vector<KeptEntry> many;
  for (int i = 0; i < history_bounds::kMaxEntries + 5; ++i)
    many.push_back(entry(QString::number(i), i));
  EXPECT_TRUE(history_format::withinBounds(many));
  ASSERT_EQ(many.size(), std::size_t(history_bounds::kMaxEntries));
  EXPECT_EQ(many.front().id, "5");

  // Five longest expressions overrun kMaxExpressionTotal but four fit, so only "0" goes, and a
  // second call finds nothing to drop and returns false.
  const QString longest(history_bounds::kMaxExpressionLength, u'1');
  std::vector<KeptEntry> large;
  for (int i = 0; i < 5; ++i)
    large.push_back(entry(QString::number(i), i, longest));
  EXPECT_TRUE(history_format::withinBounds(large));
  EXPECT_EQ(idsOf(large), QStringList({"1", "2", "3", "4"}));
  EXPECT_FALSE(history_format::withinBounds(large));
}

TEST(HistoryFormat, AFileAtItsBoundsStaysWithinItsSize) {
  // The longest ids, times and digit counts, results cut, and every
  // character of expression the bounds allow.
  std::vector<KeptEntry> entries;
  // An equal share of kMaxExpressionTotal per entry, with 64-character ids, kMaxCount times and
  // digit counts and results one over their bound, makes the largest file the bounds allow; it
  // must still fit kMaxFileBytes.
  const qsizetype each =
      history_bounds::kMaxExpressionTotal / history_bounds::kMaxEntries;
  for (int i = 0; i < history_bounds::kMaxEntries; ++i) {
    KeptEntry e = entry(QString::number(i).rightJustified(64, u'f'),
                        kept_text::kMaxCount, QString(each, u'8'),
                        QString(history_bounds::kMaxResultLength + 1, u'9'));
    e.result->integerDigits = kept_text::kMaxCount;
    e.result->decimalPlaces = kept_text::kMaxCount;
    entries.push_back(std::move(e));
  }
  const QByteArray file = history_format::write(entries);
  EXPECT_LE(file.size(), history_bounds::kMaxFileBytes);
  const history_format::Parsed parsed = history_format::parse(file);
  EXPECT_TRUE(parsed.complete);
  EXPECT_EQ(parsed.entries.size(), entries.size());
}

}  // namespace
