// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/expression_history.h"

#include <utility>

bool HistoryEntry::sameAs(const HistoryEntry& other) const {
  // The cheap differences first: lengths and modes before any characters.
  return length == other.length && segmentIndex == other.segmentIndex &&
         display.size() == other.display.size() &&
         modes.sameEntryState(other.modes) && display == other.display &&
         segments == other.segments;
}

void ExpressionHistory::add(HistoryEntry entry) {
  walk_.reset();
  draft_ = HistoryEntry();
  refusedKind_.reset();
  refusedShown_ = HistoryEntry();
  if (!entries_.empty() && entries_.back().sameAs(entry)) return;
  characters_ += entry.length;
  entries_.push_back(std::move(entry));
  // The oldest go first, but the newest always stays.
  while (entries_.size() > 1 &&
         (size() > kMaxEntries || characters_ > kMaxCharacters)) {
    characters_ -= entries_.front().length;
    entries_.pop_front();
  }
}

const HistoryEntry& ExpressionHistory::at(qsizetype index) const {
  return entries_[static_cast<std::size_t>(index)];
}

const HistoryEntry& ExpressionHistory::entryOf(const Step& step) const {
  return step.kind == Step::Kind::Recalled ? at(step.place - 1) : draft_;
}

void ExpressionHistory::followEdits(const HistoryEntry& shown) {
  if (walk_ && !at(*walk_).sameAs(shown)) {
    walk_.reset();
    draft_ = HistoryEntry();
  }
}

ExpressionHistory::Step ExpressionHistory::older(const HistoryEntry& shown) {
  followEdits(shown);
  if (walk_) {
    if (*walk_ == 0) return refuse(Step::Kind::NoOlder, shown);
    return recalled(*walk_ - 1);
  }
  // The first Up: the newest entry, unless the display shows it already.
  qsizetype index = size() - 1;
  if (index >= 0 && at(index).sameAs(shown)) --index;
  if (index < 0) return refuse(Step::Kind::NoOlder, shown);
  draft_ = shown;
  return recalled(index);
}

ExpressionHistory::Step ExpressionHistory::newer(const HistoryEntry& shown) {
  followEdits(shown);
  if (!walk_) return refuse(Step::Kind::NoNewer, shown);
  if (*walk_ + 1 < size()) return recalled(*walk_ + 1);
  walk_.reset();
  refusedKind_.reset();
  Step step;
  step.kind = Step::Kind::Draft;
  step.count = size();
  return step;
}

ExpressionHistory::Step ExpressionHistory::recalled(qsizetype index) {
  walk_ = index;
  refusedKind_.reset();
  refusedShown_ = HistoryEntry();
  Step step;
  step.kind = Step::Kind::Recalled;
  step.place = index + 1;
  step.count = size();
  return step;
}

ExpressionHistory::Step ExpressionHistory::refuse(Step::Kind kind,
                                                  const HistoryEntry& shown) {
  Step step;
  step.kind = kind;
  step.count = size();
  step.news = !(refusedKind_ == kind && refusedShown_.sameAs(shown));
  refusedKind_ = kind;
  refusedShown_ = shown;
  return step;
}
