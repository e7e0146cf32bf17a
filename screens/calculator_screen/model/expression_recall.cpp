// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Up and Down: the expressions "=" evaluated come back on the display as
// they stood, one display update each.

#include "calculator_screen/model/calculator_screen_state.h"

#include <utility>

HistoryEntry CalculatorScreenState::shownEntry(const QString& text) const {
  HistoryEntry entry;
  entry.segments = KeptSegments(segments_, text);
  entry.segmentIndex = segmentIndex_;
  entry.display = displayText_;
  entry.modes = modes_;
  entry.lastSymbol = lastSymbol_;
  entry.length = text.size();
  // A display that shows the evaluation text as it is needs no string of
  // its own.
  if (entry.display == text) entry.display = entry.segments.text();
  return entry;
}

HistoryEntry CalculatorScreenState::currentEntry() const {
  return shownEntry(segments_.join(QString()));
}

void CalculatorScreenState::recallEntry(qsizetype index) {
  if (index < 0 || index >= history_.size()) return;
  recall(history_.recallAt(index, currentEntry()));
}

void CalculatorScreenState::recallOlder() {
  recall(history_.older(shownEntry(segments_.join(QString()))));
}

void CalculatorScreenState::recallNewer() {
  recall(history_.newer(shownEntry(segments_.join(QString()))));
}

void CalculatorScreenState::recall(const ExpressionHistory::Step& step) {
  recallNews_.reset();
  if (step.news) recallNews_ = step;
  if (step.refused()) {
    if (hooks_ != nullptr) hooks_->inputRefused();
    return;
  }
  // The display and the last symbol are shared with the entry, not copied,
  // until the next symbol changes them; the segments are made again from
  // the kept text. expressionText_, the result and the answer stay: "=" on
  // the recalled expression evaluates it unless it is the one evaluated
  // last.
  const HistoryEntry& entry = history_.entryOf(step);
  segments_ = entry.segments.toList();
  segmentIndex_ = entry.segmentIndex;
  displayText_ = entry.display;
  lastSymbol_ = entry.lastSymbol;
  modes_.restore(entry.modes);
  // One display update, one segment line, as for a paste.
  scrollControlling();
}

std::optional<ExpressionHistory::Step> CalculatorScreenState::takeRecall() {
  return std::exchange(recallNews_, std::nullopt);
}
