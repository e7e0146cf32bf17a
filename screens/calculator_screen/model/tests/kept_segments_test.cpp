// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history keeps segments as one text and their lengths: the same
// segments come back, whatever their lengths.

#include "entry_test_support.h"

#include <gtest/gtest.h>

#include "calculator_screen/model/kept_segments.h"

namespace {

TEST(KeptSegments, GivesTheSameSegmentsBack) {
  // Lengths across the steps of the length bytes: 127 and 128, 16,383 and
  // 16,384, 2,097,152.
  const QString digits127(127, u'7');
  const QString digits128(128, u'8');
  const QString long1(16'383, u'1');
  const QString long2(16'384, u'2');
  const QString huge(2'097'152, u'9');
  const QStringList cases[] = {
      {QString()},
      {QStringLiteral("2+"), QString()},
      {QStringLiteral("1+"), QStringLiteral("pow(2;3)*"),
       QStringLiteral("root(27;3)")},
      {QStringLiteral("root(8;-3+1)")},
      {QString(), QStringLiteral("-"), QString(), QStringLiteral("5")},
      {digits127, digits128, QStringLiteral("+"), digits127 + u'+'},
      {long1, long2, QStringLiteral("-"), long1 + u'*'},
      {huge + u'+', QStringLiteral("1")},
      {},
  };
  for (const QStringList& segments : cases) {
    SCOPED_TRACE(segments.size());
    const KeptSegments kept(segments);
    EXPECT_EQ(kept.count(), segments.size());
    EXPECT_EQ(kept.text(), segments.join(QString()));
    const QStringList back = kept.toList();
    EXPECT_EQ(toStd(back), toStd(segments));
    // An empty segment is the null string the model starts a segment with.
    for (qsizetype i = 0; i < back.size() && i < segments.size(); ++i)
      EXPECT_EQ(back[i].isNull(), segments[i].isNull()) << "segment " << i;
  }
}

TEST(KeptSegments, EqualOnlyForTheSameSegments) {
  const KeptSegments kept(QStringList{"12+", "3"});
  EXPECT_EQ(kept, KeptSegments(QStringList{"12+", "3"}));
  EXPECT_EQ(kept, KeptSegments(QStringList{"12+", "3"}, "12+3"));
  // The same text cut elsewhere, or with an empty segment more.
  EXPECT_FALSE(kept == KeptSegments(QStringList{"1", "2+", "3"}));
  EXPECT_FALSE(kept == KeptSegments(QStringList{"12+3"}));
  EXPECT_FALSE(kept == KeptSegments(QStringList{"12+", "3", ""}));
}

}  // namespace
