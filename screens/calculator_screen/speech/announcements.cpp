// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/speech/announcements.h"

#include <QCoreApplication>

namespace announcements {

namespace {

// An expression in words; a long one by its length and beginning.
QString spokenExpression(const QString& drawn, EntryMode mode) {
  const std::optional<LongText> brief = briefly(drawn, kLongExpression);
  if (!brief) return display_speech::spoken(drawn, mode);
  //: A very long recalled expression: its length in characters (%n) and its
  //: first characters in words (%1).
  return QCoreApplication::translate(
             "Announcement", "%n characters, beginning %1", "", brief->length)
      .arg(display_speech::spoken(brief->beginning, EntryMode::Plain));
}

}  // namespace

std::optional<LongText> briefly(const QString& text, qsizetype limit) {
  if (text.size() <= limit) return std::nullopt;
  return LongText{static_cast<int>(text.size()), text.left(kBeginningLength)};
}

QString result(const QString& resultText) {
  //: Announced when C empties the result line.
  if (resultText.isEmpty())
    return QCoreApplication::translate("Announcement", "No result");
  const std::optional<LongText> brief = briefly(resultText, kLongResult);
  //: Announced after "=": %1 is the result exactly as shown ("42", "0.5",
  //: "Syntax Error"), never translated.
  if (!brief)
    return QCoreApplication::translate("Announcement", "Result %1")
        .arg(resultText);
  //: Announced for a very long result: its length in characters (%n) and its
  //: first characters (%1), exactly as shown.
  return QCoreApplication::translate("Announcement",
                                     "Result has %n characters, beginning %1",
                                     nullptr, brief->length)
      .arg(brief->beginning);
}

QString cancelled() {
  //: Escape or C stopped an evaluation before its result came; the
  //: expression and the result line are cleared as well.
  return QCoreApplication::translate("Announcement", "Calculation cancelled");
}

QString calculating() {
  //: Told once an evaluation has taken long enough for the progress line to
  //: appear: the result comes later.
  return QCoreApplication::translate("Announcement", "Calculating");
}

QString copied() {
  //: Told to a screen reader after Ctrl+C copied the result.
  return QCoreApplication::translate("Announcement", "Copied");
}

QString modeChange(EntryMode mode) {
  if (mode == EntryMode::Plain)
    //: Announced when a power or root is closed and digits are entered
    //: normally again.
    return QCoreApplication::translate("Announcement", "plain entry");
  return display_speech::modeWords(mode);
}

QString recall(const ExpressionHistory::Step& step, const QString& drawn,
               EntryMode mode) {
  using Kind = ExpressionHistory::Step::Kind;
  switch (step.kind) {
    case Kind::Recalled:
      //: Up or Down recalled an evaluated expression: its place (%1, 1 is
      //: the oldest) among all kept (%2), then the expression in words (%3).
      return QCoreApplication::translate("Announcement",
                                         "Recalled, %1 of %2, %3")
          .arg(step.place)
          .arg(step.count)
          .arg(spokenExpression(drawn, mode));
    case Kind::Draft:
      if (drawn.isEmpty())
        //: Down went past the newest expression: the display is empty again,
        //: as it was before the first Up.
        return QCoreApplication::translate("Announcement", "Back to the draft");
      //: Down went past the newest expression: the expression being edited
      //: before the first Up is back, in words (%1).
      return QCoreApplication::translate("Announcement",
                                         "Back to the draft, %1")
          .arg(spokenExpression(drawn, mode));
    case Kind::NoOlder:
      //: Up found no earlier evaluated expression.
      return QCoreApplication::translate("Announcement", "No older expression");
    case Kind::NoNewer:
      //: Down found nothing after the expression shown.
      return QCoreApplication::translate("Announcement", "No newer expression");
  }
  return {};
}

QString digitCount(const ResultDigits& digits) {
  // English has one word for one and another for every other number; the
  // translations give each language's plural forms for both texts.
  const int integer = static_cast<int>(digits.integer);
  const int decimals = static_cast<int>(digits.decimals);
  //: The number of digits before the decimal point of a result (%Ln, with
  //: the locale's digit grouping): one, and any other number.
  const QString integerWords =
      integer == 1 ? QCoreApplication::translate("Announcement", "%Ln digit",
                                                 nullptr, integer)
                   : QCoreApplication::translate("Announcement", "%Ln digits",
                                                 nullptr, integer);
  if (decimals == 0) return integerWords;
  //: The number of digits after the decimal point of a result (%Ln): one,
  //: and any other number.
  const QString decimalWords =
      decimals == 1
          ? QCoreApplication::translate("Announcement", "%Ln decimal place",
                                        nullptr, decimals)
          : QCoreApplication::translate("Announcement", "%Ln decimal places",
                                        nullptr, decimals);
  //: A result's integer digits (%1) and its decimal places (%2).
  return QCoreApplication::translate("Announcement", "%1, %2")
      .arg(integerWords, decimalWords);
}

QString zoom(int percent) {
  //: Told when Ctrl+Plus, Ctrl+Minus, Ctrl+0 or Ctrl+wheel changed the size
  //: of the display's and the result line's text: %1 is the size in percent
  //: of the normal size (100 to 300), in digits.
  return QCoreApplication::translate("Announcement", "Zoom %1 percent")
      .arg(percent);
}

namespace {

// The first characters of a long number, one digit at a time so that the
// synthesizer reads digits, not one large number: "1 4 2 8 5". A point
// stays between its digits ("0.0 0 1"), and a minus sign before the first.
QString toldDigits(const QString& beginning) {
  QString told;
  qsizetype digits = 0;
  for (qsizetype i = 0; i < beginning.size() && digits < kToldDigits; ++i) {
    const QChar c = beginning[i];
    if (c == u'.') {
      if (digits == kToldDigits - 1 || i + 1 >= beginning.size()) break;
      told += c;
      continue;
    }
    if (!told.isEmpty() && !told.endsWith(u'.') && !told.endsWith(u'-'))
      told += u' ';
    told += c;
    if (c.isDigit()) ++digits;
  }
  return told;
}

}  // namespace

namespace {

// A history row without its place.
QString historyRowWords(const QString& drawn, EntryMode mode,
                        const std::optional<EntryResult>& result) {
  const QString expression = spokenExpression(drawn, mode);
  if (!result)
    //: A row of the history window: an expression (%1, in words) that was
    //: never evaluated, as the earlier "=" of a paste.
    return QCoreApplication::translate("Announcement", "%1, not evaluated")
        .arg(expression);
  if (result->whole && result->text.size() <= kLongResult)
    //: A row of the history window: an expression (%1, in words) and its
    //: result (%2: "42", "Math Error"), exactly as shown.
    return QCoreApplication::translate("Announcement", "%1, equals %2")
        .arg(expression, result->text);
  if (result->digits)
    //: A row of the history window with a long result: the expression (%1,
    //: in words), the result's size (%2: "973,351 digits") and its first
    //: digits one by one (%3: "1 4 2 8 5").
    return QCoreApplication::translate("Announcement",
                                       "%1, equals a number of %2 beginning %3")
        .arg(expression, digitCount(*result->digits), toldDigits(result->text));
  return QCoreApplication::translate("Announcement", "%1, equals %2")
      .arg(expression, result->text.left(kBeginningLength));
}

}  // namespace

QString historyRow(const QString& drawn, EntryMode mode,
                   const std::optional<EntryResult>& result, qsizetype place,
                   qsizetype count) {
  //: A row of the history window (%1, in words) and its place in the list:
  //: %2 of %3 rows, 1 being the oldest.
  return QCoreApplication::translate("Announcement", "%1, %2 of %3")
      .arg(historyRowWords(drawn, mode, result))
      .arg(place)
      .arg(count);
}

QString notEvaluated() {
  //: The history window's result column for an expression that was never
  //: evaluated (an earlier "=" of a paste, or a cancelled evaluation).
  return QCoreApplication::translate("Announcement", "not evaluated");
}

QString historyEntryRemoved() {
  //: Told after Delete removed an expression from the history window.
  return QCoreApplication::translate("Announcement",
                                     "Removed from the history");
}

QString historyCleared() {
  //: Told after Clear History removed every expression.
  return QCoreApplication::translate("Announcement", "History cleared");
}

QString historyRestored() {
  //: Told after Ctrl+Z brought back what was removed from the history.
  return QCoreApplication::translate("Announcement", "Brought back");
}

QString historyNotReadCompletely() {
  //: Shown in the history window and told once: the kept history's file
  //: was damaged; what could be read is kept, the file moved aside.
  return QCoreApplication::translate(
      "Announcement", "The history could not be read completely");
}

QString historyNotKept() {
  //: Shown in the history window and told once: the kept history cannot be
  //: written (a full disk or a read-only folder); calculating goes on.
  return QCoreApplication::translate("Announcement",
                                     "The history is not being kept");
}

}  // namespace announcements
