// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "calculator_screen/model/entry_modes.h"
#include "calculator_screen/model/expression_length.h"
#include "calculator_screen/model/kept_segments.h"
#include "calculator_screen/model/result_digits.h"

// What an entry's evaluation gave, as the history keeps it: the result text
// whole, or for a result longer than kWholeUpTo its first kBeginning
// characters and its digits.
struct EntryResult {
  static constexpr qsizetype kWholeUpTo = 10'000;
  static constexpr qsizetype kBeginning = 1'000;

  QString text;  // the whole result, or its beginning
  bool whole = true;
  // The result's digits, for a number; none for "Syntax Error" and the like.
  std::optional<ResultDigits> digits;

  // `result` as kept: whole when short enough, cut otherwise.
  static EntryResult of(const QString& result);

  bool operator==(const EntryResult&) const = default;
};

// The display's state as "=" found it: everything the entry model needs so
// that a recalled expression shows as it stood and the next symbols land
// where they did. The strings are Qt's implicitly shared ones: the display
// and the last symbol are the model's own, and a display that shows the
// evaluation text as it is (no superscript, no root sign) is the kept text.
struct HistoryEntry {
  KeptSegments segments;
  int segmentIndex = 0;
  QString display;
  EntryModes modes;
  QString lastSymbol;
  qsizetype length = 0;  // characters of the evaluation text
  // Unique in the run and in the order of the list: a later entry has a
  // greater id. Given by the history; 0 until then.
  qint64 id = 0;
  // Set once the evaluation is back; none for an entry still evaluating and
  // for one an evaluation never reaches (an earlier "=" of a paste).
  std::optional<EntryResult> result;

  // The same expression in the same entry state: segments, display and
  // modes. The memory of a closed power (which lasts the whole run) and the
  // last symbol are not part of what is shown.
  bool sameAs(const HistoryEntry& other) const;
};

// What a list of the entries hears when they change: the index ranges of
// inserted and removed entries before and after the change (so that a Qt
// item model can pass them on), a result set on an entry, and a change of
// the whole list. Every call is made on the thread that changes the history.
class HistoryHooks {
 public:
  virtual ~HistoryHooks() = default;
  virtual void aboutToInsert(qsizetype first, qsizetype count) = 0;
  virtual void inserted() = 0;
  virtual void aboutToRemove(qsizetype first, qsizetype count) = 0;
  virtual void removed() = 0;
  virtual void resultSet(qsizetype index) = 0;
  virtual void aboutToReset() = 0;
  virtual void reset() = 0;
};

// The expressions evaluated since the window opened, oldest first, and the
// walk through them with Up and Down. Held in memory only.
//
// A walk starts at the first Up, which keeps the expression being edited as
// the draft; Down past the newest entry gives the draft back and ends the
// walk. Editing a recalled expression ends the walk too: the next Up starts
// again from the newest entry with the edited expression as the draft.
class ExpressionHistory {
 public:
  // At most this many entries and this many characters of evaluation text
  // in all: the oldest go first. One expression may be as long as the
  // screen takes, so four of those fit.
  static constexpr qsizetype kMaxEntries = 1'000;
  static constexpr qsizetype kMaxCharacters = 4 * expression_length::kMax;

  // What one step of the walk did.
  struct Step {
    enum class Kind {
      Recalled,  // the entry at `place` (1 is the oldest) is recalled
      Draft,     // Down went past the newest entry: the draft is back
      NoOlder,   // refused: nothing older (or nothing at all)
      NoNewer,   // refused: not walking, the draft is shown already
    };
    Kind kind = Kind::NoOlder;
    qsizetype place = 0;  // for Recalled
    qsizetype count = 0;  // entries held
    // A refusal at the same end with nothing changed since the last one is
    // not news: the end is told once.
    bool news = true;

    bool refused() const {
      return kind == Kind::NoOlder || kind == Kind::NoNewer;
    }
  };

  // Receives the entries the history drops (past the bounds), so that the
  // owner can free them where it costs the user nothing (a worker thread).
  // Without one they are freed at once.
  using Disposer = std::function<void(std::vector<HistoryEntry>)>;

  ExpressionHistory() = default;
  ExpressionHistory(const ExpressionHistory&) = delete;
  ExpressionHistory& operator=(const ExpressionHistory&) = delete;

  // Each listener hears every change until it is taken off again.
  void addHooks(HistoryHooks* hooks) { hooks_.push_back(hooks); }
  void removeHooks(HistoryHooks* hooks) { std::erase(hooks_, hooks); }
  void setDisposer(Disposer disposer) { disposer_ = std::move(disposer); }

  // Keeps an evaluated expression as the newest entry, unless it is the
  // same as the newest already kept; ends any walk. Returns the id of the
  // entry that stands for it (the new one or the newest).
  qint64 add(HistoryEntry entry);

  // The result of the entry with `id`, wherever it is now; false when it is
  // no longer held.
  bool setResult(qint64 id, const QString& result);

  // Entries kept from an earlier run, oldest first, in front of this run's:
  // each gets an id of its own (below every id held). The bounds apply:
  // past them the oldest go, the loaded ones first.
  void prepend(std::vector<HistoryEntry> loaded);

  // Removes the entry at `index` and returns it (for an undo). A walk that
  // shows it stays where it was: Up goes to the entry before it, Down to the
  // one after it.
  std::optional<HistoryEntry> remove(qsizetype index);
  // Removes every entry and returns them, oldest first. A walk stays open
  // with nothing to walk: Down gives the draft back.
  std::vector<HistoryEntry> clear();
  // Puts removed entries back where their ids place them (an entry held
  // already is skipped); ends any walk. The bounds apply.
  void restore(std::vector<HistoryEntry> entries);

  // The index of the entry with `id`, if it is held.
  std::optional<qsizetype> indexOf(qint64 id) const;

  // A recall of the entry at `index` from a list, as if Up or Down had
  // reached it: the first one of a walk keeps `shown` as the draft.
  Step recallAt(qsizetype index, const HistoryEntry& shown);

  // Up and Down, given what the display shows now.
  Step older(const HistoryEntry& shown);
  Step newer(const HistoryEntry& shown);

  qsizetype size() const { return static_cast<qsizetype>(entries_.size()); }
  qsizetype characters() const { return characters_; }
  // The entry at `index`, 0 being the oldest.
  const HistoryEntry& at(qsizetype index) const;
  // The entry a step recalled: the one at its place, or the draft.
  const HistoryEntry& entryOf(const Step& step) const;

 private:
  // Ends the walk when the display no longer shows the entry it recalled.
  void followEdits(const HistoryEntry& shown);
  Step refuse(Step::Kind kind, const HistoryEntry& shown);
  Step recalled(qsizetype index);
  void endWalk();
  // How many of the oldest entries are past the bounds (the newest always
  // stays); dropping them, told to the hooks or not.
  qsizetype overBounds() const;
  void keepWithinBounds();
  void dropOldest(qsizetype count);

  std::deque<HistoryEntry> entries_;
  qsizetype characters_ = 0;  // the entries' lengths summed
  qint64 nextId_ = 1;         // the id of the next entry added
  qint64 firstLoadedId_ = 0;  // below the ids given to loaded entries

  std::vector<HistoryHooks*> hooks_;
  Disposer disposer_;

  // While walking: the entry shown, and where the walk stands. `walk_` is
  // its index; once it was removed, the index of the entry after it
  // (`walkGap_`), so that Up goes to the one before it.
  std::optional<qsizetype> walk_;
  bool walkGap_ = false;
  HistoryEntry walkShown_;
  HistoryEntry draft_;  // what was edited before the first Up

  // The last refusal and what was shown then, so that a refusal repeated on
  // an unchanged display is not told again.
  std::optional<Step::Kind> refusedKind_;
  HistoryEntry refusedShown_;
};
