// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// An expression's segments as the history keeps them: one string, their
// concatenation (the evaluation text), and the length of each segment in a
// byte or two. A list of separate strings costs a string header and an
// allocation per segment, several times the characters of a "1+1+…"; this
// costs two bytes a character and about one byte a segment. Copies share
// both (Qt's implicit sharing).
class KeptSegments {
 public:
  KeptSegments() = default;
  // Not explicit: a segment list is what an entry's segments are made of.
  KeptSegments(const QStringList& segments);
  // `text` is `segments` joined, when the caller has it already: the kept
  // text then shares its characters.
  KeptSegments(const QStringList& segments, const QString& text);

  // The segments joined: the evaluation text.
  const QString& text() const { return text_; }
  qsizetype count() const { return count_; }
  // The segments again, each as it was; an empty segment is a null string,
  // as the entry model starts one.
  QStringList toList() const;

  friend bool operator==(const KeptSegments&, const KeptSegments&) = default;

 private:
  // Compared in this order: the cheap differences first.
  qsizetype count_ = 0;
  // Each segment's length, seven bits a byte from the lowest, the high bit
  // set on every byte but a length's last.
  QByteArray lengths_;
  QString text_;
};
