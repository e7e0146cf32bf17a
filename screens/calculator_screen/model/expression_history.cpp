// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/expression_history.h"

#include <algorithm>
#include <iterator>
#include <utility>

// The digits are taken from the full result before any cut. A result of exactly 10,000 characters
// is kept whole; one of 10,001 keeps its first 1,000 characters with whole set to false.
EntryResult EntryResult::of(const QString& result) {
  EntryResult kept;
  kept.digits = resultDigits(result);
  if (result.size() <= kWholeUpTo) {
    kept.text = result;
    return kept;
  }
  kept.text = result.first(kBeginning);
  kept.whole = false;
  return kept;
}

bool HistoryEntry::sameAs(const HistoryEntry& other) const {
  // The cheap differences first: lengths and modes before any characters.
  return length == other.length && segmentIndex == other.segmentIndex &&
         display.size() == other.display.size() &&
         modes.sameEntryState(other.modes) && display == other.display &&
         segments == other.segments;
}

// The walk and the last refusal are forgotten even when the entry repeats the newest, so the next
// Up starts afresh. A repeat takes no id and tells no hook. The hooks hear the insert at index
// size() before the push, and any drop past the bounds as a separate removal afterwards.
qint64 ExpressionHistory::add(HistoryEntry entry) {
  endWalk();
  refusedKind_.reset();
  refusedShown_ = HistoryEntry();
  if (!entries_.empty() && entries_.back().sameAs(entry))
    return entries_.back().id;
  entry.id = nextId_++;
  const qint64 id = entry.id;
  for (HistoryHooks* hooks : hooks_) hooks->aboutToInsert(size(), 1);
  characters_ += entry.length;
  entries_.push_back(std::move(entry));
  for (HistoryHooks* hooks : hooks_) hooks->inserted();
  keepWithinBounds();
  return id;
}

// The entry is found by id because prepends, removals and drops move its index while its
// evaluation runs.
bool ExpressionHistory::setResult(qint64 id, const QString& result) {
  const std::optional<qsizetype> index = indexOf(id);
  if (!index) return false;
  entries_[static_cast<std::size_t>(*index)].result = EntryResult::of(result);
  for (HistoryHooks* hooks : hooks_) hooks->resultSet(*index);
  return true;
}

void ExpressionHistory::prepend(std::vector<HistoryEntry> loaded) {
  if (loaded.empty()) return;
  const auto count = static_cast<qsizetype>(loaded.size());
  // Ids count down from firstLoadedId_. With it at 0, three loaded entries get -3, -2 and -1, and
  // a later load of two gets -5 and -4. This keeps the list in ascending id order for the
  // lower_bound searches in indexOf and restore.
  qint64 id = firstLoadedId_ - count;
  firstLoadedId_ = id;
  for (HistoryHooks* hooks : hooks_) hooks->aboutToInsert(0, count);
  for (HistoryEntry& entry : loaded) {
    entry.id = id++;
    characters_ += entry.length;
  }
  entries_.insert(entries_.begin(), std::make_move_iterator(loaded.begin()),
                  std::make_move_iterator(loaded.end()));
  // The walked entry moved back by the number of entries inserted in front of it.
  if (walk_) *walk_ += count;
  for (HistoryHooks* hooks : hooks_) hooks->inserted();
  keepWithinBounds();
}

std::optional<HistoryEntry> ExpressionHistory::remove(qsizetype index) {
  if (index < 0 || index >= size()) return std::nullopt;
  for (HistoryHooks* hooks : hooks_) hooks->aboutToRemove(index, 1);
  const auto at = entries_.begin() + index;
  HistoryEntry removed = std::move(*at);
  entries_.erase(at);
  characters_ -= removed.length;
  // The walk's place: the entries after the removed one move up by one; a
  // removed entry the walk shows leaves a gap where it stood.
  if (walk_ && *walk_ > index)
    --*walk_;
  else if (walk_ && *walk_ == index)
    walkGap_ = true;
  for (HistoryHooks* hooks : hooks_) hooks->removed();
  return removed;
}

std::vector<HistoryEntry> ExpressionHistory::clear() {
  for (HistoryHooks* hooks : hooks_) hooks->aboutToReset();
  std::vector<HistoryEntry> removed(std::make_move_iterator(entries_.begin()),
                                    std::make_move_iterator(entries_.end()));
  entries_.clear();
  characters_ = 0;
  // The walk is left at index 0 with a gap. newer then finds 0 not below the size 0 and gives the
  // draft back, while older refuses with NoOlder.
  if (walk_) {
    walk_ = 0;
    walkGap_ = true;
  }
  for (HistoryHooks* hooks : hooks_) hooks->reset();
  return removed;
}

void ExpressionHistory::restore(std::vector<HistoryEntry> entries) {
  if (entries.empty()) return;
  endWalk();
  for (HistoryHooks* hooks : hooks_) hooks->aboutToReset();
  for (HistoryEntry& entry : entries) {
    const auto place = std::lower_bound(
        entries_.begin(), entries_.end(), entry.id,
        [](const HistoryEntry& held, qint64 id) { return held.id < id; });
    // An id that is already held is skipped without adding its length, so characters_ stays the
    // sum of the held entries' lengths.
    if (place != entries_.end() && place->id == entry.id) continue;
    characters_ += entry.length;
    entries_.insert(place, std::move(entry));
  }
  // These entries are dropped without their own removal hooks: the reset that follows covers them.
  dropOldest(overBounds());
  for (HistoryHooks* hooks : hooks_) hooks->reset();
}

std::optional<qsizetype> ExpressionHistory::indexOf(qint64 id) const {
  const auto place = std::lower_bound(
      entries_.begin(), entries_.end(), id,
      [](const HistoryEntry& held, qint64 wanted) { return held.id < wanted; });
  if (place == entries_.end() || place->id != id) return std::nullopt;
  return place - entries_.begin();
}

// With 1,001 entries, one is dropped. With five entries of kMax characters each, 5·kMax exceeds
// 4·kMax, so one is dropped. The loop stops at one entry left even if that one is over the
// character bound.
qsizetype ExpressionHistory::overBounds() const {
  qsizetype count = 0;
  qsizetype characters = characters_;
  // The oldest go first, but the newest always stays.
  while (size() - count > 1 &&
         (size() - count > kMaxEntries || characters > kMaxCharacters)) {
    characters -= at(count).length;
    ++count;
  }
  return count;
}

void ExpressionHistory::keepWithinBounds() {
  const qsizetype count = overBounds();
  if (count == 0) return;
  for (HistoryHooks* hooks : hooks_) hooks->aboutToRemove(0, count);
  dropOldest(count);
  for (HistoryHooks* hooks : hooks_) hooks->removed();
}

void ExpressionHistory::dropOldest(qsizetype count) {
  if (count == 0) return;
  std::vector<HistoryEntry> dropped;
  dropped.reserve(static_cast<std::size_t>(count));
  for (qsizetype i = 0; i < count; ++i) {
    characters_ -= entries_.front().length;
    dropped.push_back(std::move(entries_.front()));
    entries_.pop_front();
  }
  // A walk on a kept entry moves back by the number dropped. A walk on a dropped entry ends, and
  // ending it also clears the draft.
  if (walk_ && *walk_ >= count)
    *walk_ -= count;
  else if (walk_)
    endWalk();
  // Freeing an expression of millions of characters takes a while: the
  // owner may do it elsewhere.
  if (disposer_) disposer_(std::move(dropped));
}

const HistoryEntry& ExpressionHistory::at(qsizetype index) const {
  return entries_[static_cast<std::size_t>(index)];
}

const HistoryEntry& ExpressionHistory::entryOf(const Step& step) const {
  // place counts from 1, so the entry sits at index place - 1.
  return step.kind == Step::Kind::Recalled ? at(step.place - 1) : draft_;
}

// This clears the draft as well, so newer resets the other walk fields itself instead of calling
// it.
void ExpressionHistory::endWalk() {
  walk_.reset();
  walkGap_ = false;
  walkShown_ = HistoryEntry();
  draft_ = HistoryEntry();
}

void ExpressionHistory::followEdits(const HistoryEntry& shown) {
  if (walk_ && !walkShown_.sameAs(shown)) endWalk();
}

ExpressionHistory::Step ExpressionHistory::older(const HistoryEntry& shown) {
  followEdits(shown);
  if (walk_) {
    // From an entry or from the gap a removed one left: the one before.
    if (*walk_ == 0) return refuse(Step::Kind::NoOlder, shown);
    return recalled(*walk_ - 1);
  }
  // The first Up: the newest entry, unless the display shows it already.
  qsizetype index = size() - 1;
  // After "=" the display shows the newest entry, so the first Up skips it and recalls the one
  // before.
  if (index >= 0 && at(index).sameAs(shown)) --index;
  if (index < 0) return refuse(Step::Kind::NoOlder, shown);
  draft_ = shown;
  return recalled(index);
}

ExpressionHistory::Step ExpressionHistory::newer(const HistoryEntry& shown) {
  followEdits(shown);
  if (!walk_) return refuse(Step::Kind::NoNewer, shown);
  // After a removal the index already names the entry that followed the removed one, so it is
  // taken without adding one.
  const qsizetype next = walkGap_ ? *walk_ : *walk_ + 1;
  if (next < size()) return recalled(next);
  // The draft stays until the screen has taken it (entryOf).
  walk_.reset();
  walkGap_ = false;
  walkShown_ = HistoryEntry();
  refusedKind_.reset();
  Step step;
  step.kind = Step::Kind::Draft;
  step.count = size();
  return step;
}

// The draft is kept only when no walk is open, so the draft of a walk's first step survives later
// recalls from the list. The index is checked by recallEntry before this call.
ExpressionHistory::Step ExpressionHistory::recallAt(qsizetype index,
                                                    const HistoryEntry& shown) {
  followEdits(shown);
  if (!walk_) draft_ = shown;
  return recalled(index);
}

// Clearing the last refusal makes the next refusal at either end news again.
ExpressionHistory::Step ExpressionHistory::recalled(qsizetype index) {
  walk_ = index;
  walkGap_ = false;
  walkShown_ = at(index);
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
  // A refusal is not news only when the same end is refused again and sameAs finds the display
  // unchanged.
  step.news = !(refusedKind_ == kind && refusedShown_.sameAs(shown));
  refusedKind_ = kind;
  refusedShown_ = shown;
  return step;
}
