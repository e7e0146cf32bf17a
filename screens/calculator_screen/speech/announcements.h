// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

#include "calculator_screen/model/entry_modes.h"
#include "calculator_screen/model/expression_history.h"
#include "calculator_screen/model/result_digits.h"
#include "calculator_screen/speech/display_speech.h"

// Every sentence the calculator screen announces to a screen reader, in one
// place, in the translation context "Announcement". Each is words and digits
// only, so that no punctuation level of the synthesizer names or drops a
// sign. The vocabulary they are made of (operators, entry modes) is
// display_speech's.
namespace announcements {

// A long text is told by its length and its beginning rather than whole.
struct LongText {
  int length;         // in characters
  QString beginning;  // its first kBeginningLength characters
};
inline constexpr qsizetype kBeginningLength = 20;
// Longer results and recalled expressions than these are told briefly.
inline constexpr qsizetype kLongResult = 200;
inline constexpr qsizetype kLongExpression = display_speech::kSpokenLimit;
// `text` by its length and beginning when it is longer than `limit`.
std::optional<LongText> briefly(const QString& text, qsizetype limit);

// A new result, or the one shown again for a "=" that evaluates nothing:
// "Result 42", exactly as shown; a long one by its length and beginning;
// "No result" when C empties the result line or "=" finds none.
QString result(const QString& resultText);

// Escape or C stopped a running evaluation (and cleared the expression).
QString cancelled();

// The progress line appeared: a long evaluation runs.
QString calculating();

// Ctrl+C copied the result.
QString copied();

// The entry mode changed to `mode` ("exponent entry", "plain entry").
QString modeChange(EntryMode mode);

// Up or Down: the recalled expression's place and its spoken form
// ("Recalled, 2 of 5, 7 times 6 plus 1"), the draft coming back, or the end
// of the history. `drawn` and `mode` are the display's text and entry mode
// after `step`.
QString recall(const ExpressionHistory::Step& step, const QString& drawn,
               EntryMode mode);

// A result's size in words, with the digits grouped the way the user's
// language groups them: "973,351 digits", or "12 digits, 15 decimal places"
// for a result with a fractional part. Shown as well as spoken.
QString digitCount(const ResultDigits& digits);

// The display's and the result line's text is now shown at `percent` of its
// normal size: "Zoom 150 percent".
QString zoom(int percent);

// A row of the history window in words: the expression (a long one by its
// length and beginning), then its result: "7 times 6, equals 42". A result
// longer than kLongResult, or kept only by its beginning, is told by its
// size and first digits: "200000 factorial, equals a number of 973,351
// digits beginning 1 4 2 8 5". An entry no evaluation reached: "7 times 6,
// not evaluated". `drawn` and `mode` are the entry's display and mode.
// The row's place among all (1 the oldest) follows: "…, 3 of 12".
QString historyRow(const QString& drawn, EntryMode mode,
                   const std::optional<EntryResult>& result, qsizetype place,
                   qsizetype count);
// How many first digits historyRow tells of a long result.
inline constexpr qsizetype kToldDigits = 5;

// Shown and told for an entry without a result.
QString notEvaluated();

// Told in the history window after Delete, Clear History and Ctrl+Z.
QString historyEntryRemoved();
QString historyCleared();
QString historyRestored();

// The kept history's file held something that could not be read; every
// entry that could be read is kept.
QString historyNotReadCompletely();
// The kept history's file cannot be written (a full disk, no permission).
QString historyNotKept();

}  // namespace announcements
