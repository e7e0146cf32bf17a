// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

#include "calculator_screen/model/entry_modes.h"
#include "calculator_screen/model/expression_history.h"

class CalculatorScreenState;
class DisplayField;
class ResultView;
class Announcer;

// What the screen tells a screen reader, and when. After each refresh: a
// new result is announced ("Result 14", "No result" when C empties it), and
// so is the result shown on every "=" that evaluates nothing (a repeated
// "="); a cancelled evaluation is announced ("Calculation cancelled") in
// place of the clearing that goes with it; a recall by Up or Down
// ("Recalled, 2 of 5, 7 times 6") or the end of the history is announced, a
// change of entry mode is announced once ("exponent entry"), and the
// display's description is kept current (its entry mode, its spoken form and
// the result, which "where am I" reads), and so is the result line's name,
// which names the result as its announcement does ("Result 14"), so that
// the focus and "where am I" on the result line tell it, and its description
// gives the number of digits of a result too long for one line. On request:
// "Copied", and "Calculating" when the progress line of a long evaluation
// appears. The words go out through the Announcer; the sentences are
// announcements.h's.
class ScreenNarrator {
 public:
  // `display`'s current description is the base that the entry mode, the
  // spoken expression and the result are added to; `result`'s current name
  // is its name while it shows no result.
  ScreenNarrator(DisplayField& display, ResultView& result,
                 Announcer& announcer);

  // The screen shows the model's texts again; `newResult` when it has just
  // set a result (even one that reads as before, or an empty one after C);
  // `recall` when the refresh follows Up or Down.
  void refreshed(const CalculatorScreenState& state, bool newResult,
                 std::optional<ExpressionHistory::Step> recall);
  // Ctrl+C copied the result.
  void copied();
  // Escape or C stopped a running evaluation: told with the refresh of the
  // clearing that follows, in place of its result news.
  void cancelled();
  // The progress line of a long evaluation appeared.
  void calculating();
  // Keeps the result line's description current: for a result that does
  // not fit its line, its number of digits follows the base description
  // ("where am I" reads it). Called on each refresh and when the result
  // line's layout changed.
  void describeResult(const QString& resultText);

 private:
  // Keeps the display's description current; returns the words to announce
  // for a changed mode (empty otherwise).
  QString describeDisplay(const CalculatorScreenState& state);
  void nameResult(const QString& resultText);

  DisplayField& display_;
  ResultView& result_;
  Announcer& announcer_;
  QString displayBaseDescription_;
  QString resultBaseName_;
  QString resultBaseDescription_;
  QString describedResult_;  // the result text described last
  bool describedFits_ = true;
  EntryMode shownMode_ = EntryMode::Plain;
  quint64 restated_ = 0;    // the model's resultsRestated() told last
  bool cancelled_ = false;  // a cancel waits for its refresh
};
