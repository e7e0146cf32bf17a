// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/speech/screen_narrator.h"

#include <QCoreApplication>

#include "calculator_screen/model/calculator_screen_state.h"
#include "calculator_screen/speech/announcer.h"
#include "calculator_screen/speech/display_speech.h"
#include "calculator_screen/speech/recall_speech.h"
#include "calculator_screen/widgets/display_field.h"

// The words keep the calculator screen's translation context, where the
// catalogues have them.

namespace {

// How a new result is announced to a screen reader; a very long result by
// its length and beginning.
QString resultAnnouncement(const QString& result) {
  constexpr qsizetype kSpokenLength = 200;
  //: Announced when C empties the result line.
  if (result.isEmpty())
    return QCoreApplication::translate("CalculatorScreen", "No result");
  //: Announced after "=": %1 is the result exactly as shown ("42", "0.5",
  //: "Syntax Error"), never translated.
  if (result.size() <= kSpokenLength)
    return QCoreApplication::translate("CalculatorScreen", "Result %1")
        .arg(result);
  const int characters = static_cast<int>(result.size());
  //: Announced for a very long result: its length in characters (%n) and its
  //: first characters (%1), exactly as shown.
  return QCoreApplication::translate("CalculatorScreen",
                                     "Result has %n characters, beginning %1",
                                     nullptr, characters)
      .arg(result.left(20));
}

}  // namespace

ScreenNarrator::ScreenNarrator(DisplayField& display, Announcer& announcer)
    : display_(display),
      announcer_(announcer),
      displayBaseDescription_(display.accessibleDescription()) {}

void ScreenNarrator::refreshed(const CalculatorScreenState& state,
                               bool newResult,
                               std::optional<ExpressionHistory::Step> recall) {
  // Every evaluation is announced, even when its result reads as before: "="
  // on a changed expression is announced again, a repeated "=" (which
  // evaluates nothing) is not.
  QString news;
  if (newResult) news = resultAnnouncement(state.resultText());
  // Up and Down: the recalled expression and its place, or an end reached.
  if (recall)
    news = recall_speech::announcement(*recall, state.displayText(),
                                       state.entryMode());
  if (const QString mode = describeDisplay(state); !mode.isEmpty())
    news = news.isEmpty() ? mode : news + QStringLiteral(". ") + mode;
  if (!news.isEmpty()) announcer_.announce(news);
}

void ScreenNarrator::copied() {
  //: Told to a screen reader after Ctrl+C copied the result.
  announcer_.announce(
      QCoreApplication::translate("CalculatorScreen", "Copied"));
}

QString ScreenNarrator::describeDisplay(const CalculatorScreenState& state) {
  if (displayBaseDescription_.isEmpty()) return {};
  const QString& result = state.resultText();
  const EntryMode mode = state.entryMode();
  const QString description = display_speech::description(
      displayBaseDescription_, state.displayText(), mode,
      result.isEmpty() ? QString() : resultAnnouncement(result));
  if (description != display_.accessibleDescription())
    display_.setAccessibleDescription(description);
  if (mode == shownMode_) return {};
  shownMode_ = mode;
  return display_speech::modeChange(mode);
}
