// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <deque>
#include <optional>

#include "calculator_screen/model/entry_modes.h"
#include "calculator_screen/model/expression_length.h"
#include "calculator_screen/model/kept_segments.h"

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

  // The same expression in the same entry state: segments, display and
  // modes. The memory of a closed power (which lasts the whole run) and the
  // last symbol are not part of what is shown.
  bool sameAs(const HistoryEntry& other) const;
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

  // Keeps an evaluated expression as the newest entry, unless it is the
  // same as the newest already kept; ends any walk.
  void add(HistoryEntry entry);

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

  std::deque<HistoryEntry> entries_;
  qsizetype characters_ = 0;  // the entries' lengths summed

  std::optional<qsizetype> walk_;  // the entry shown, while walking
  HistoryEntry draft_;             // what was edited before the first Up

  // The last refusal and what was shown then, so that a refusal repeated on
  // an unchanged display is not told again.
  std::optional<Step::Kind> refusedKind_;
  HistoryEntry refusedShown_;
};
