// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/speech/screen_narrator.h"

#include <utility>

#include "calculator_screen/model/calculator_screen_state.h"
#include "calculator_screen/speech/announcements.h"
#include "calculator_screen/speech/announcer.h"
#include "calculator_screen/speech/display_speech.h"
#include "calculator_screen/widgets/display_field.h"
#include "calculator_screen/widgets/result_view.h"

ScreenNarrator::ScreenNarrator(DisplayField& display, ResultView& result,
                               Announcer& announcer)
    : display_(display),
      result_(result),
      announcer_(announcer),
      displayBaseDescription_(display.accessibleDescription()),
      resultBaseName_(result.accessibleName()),
      resultBaseDescription_(result.accessibleDescription()) {}

void ScreenNarrator::refreshed(const CalculatorScreenState& state,
                               bool newResult,
                               std::optional<ExpressionHistory::Step> recall) {
  // Every evaluation is announced, even when its result reads as before, and
  // every "=" that evaluates nothing tells the result shown again: a user
  // presses "=" to hear the result.
  const bool restated = state.resultsRestated() != restated_;
  restated_ = state.resultsRestated();
  nameResult(state.resultText());
  describeResult(state.resultText());
  QString news;
  if (newResult || restated) news = announcements::result(state.resultText());
  // The clearing that follows a cancel is told as the cancel.
  if (std::exchange(cancelled_, false)) news = announcements::cancelled();
  // Up and Down: the recalled expression and its place, or an end reached.
  if (recall)
    news =
        announcements::recall(*recall, state.displayText(), state.entryMode());
  if (const QString mode = describeDisplay(state); !mode.isEmpty())
    news = news.isEmpty() ? mode : news + QStringLiteral(". ") + mode;
  if (!news.isEmpty()) announcer_.announce(news);
}

void ScreenNarrator::copied() { announcer_.announce(announcements::copied()); }

void ScreenNarrator::nameResult(const QString& resultText) {
  const QString name = resultText.isEmpty() ? resultBaseName_
                                            : announcements::result(resultText);
  if (name != result_.accessibleName()) result_.setAccessibleName(name);
}

void ScreenNarrator::describeResult(const QString& resultText) {
  // Counting a million digits is done once per result and layout, not on
  // every refresh.
  const bool fits = result_.fitsOneLine();
  if (fits == describedFits_ &&
      resultText.constData() == describedResult_.constData() &&
      resultText.size() == describedResult_.size())
    return;
  describedResult_ = resultText;
  describedFits_ = fits;
  const QString count = result_.digitCountText();
  const QString description =
      count.isEmpty() ? resultBaseDescription_
                      : resultBaseDescription_ + QStringLiteral(". ") + count;
  if (description != result_.accessibleDescription())
    result_.setAccessibleDescription(description);
}

void ScreenNarrator::cancelled() { cancelled_ = true; }

void ScreenNarrator::calculating() {
  announcer_.announce(announcements::calculating());
}

QString ScreenNarrator::describeDisplay(const CalculatorScreenState& state) {
  if (displayBaseDescription_.isEmpty()) return {};
  const QString& result = state.resultText();
  const EntryMode mode = state.entryMode();
  const QString description = display_speech::description(
      displayBaseDescription_, state.displayText(), mode,
      result.isEmpty() ? QString() : announcements::result(result));
  if (description != display_.accessibleDescription())
    display_.setAccessibleDescription(description);
  if (mode == shownMode_) return {};
  shownMode_ = mode;
  return announcements::modeChange(mode);
}
