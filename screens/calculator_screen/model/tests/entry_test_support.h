// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives the entry model with written button and key sequences and renders
// what the display must show for a segment list, independently of the model.

#include "calculator_screen/model/calculator_screen_state.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

void PrintTo(const QString& text, std::ostream* os);

// Plays a space-separated sequence:
//   "0".."9" "." "!" "+" "-" "*" "/" "%"   symbol buttons
//   "ANS" "C" "=" "pow" "root" "DEL"        the other buttons
//   "k<c>"   the key typing character c on the main keyboard ("k7", "k+")
//   "n<c>"   the numeric keypad's key for c ("n7", "n/")
//   "Enter" "KpEnter" "Right" "Backspace"   those keys
//   "Up" "Down"                             those keys
void play(CalculatorScreenState& state, std::string_view sequence);

// The display text for `segments`: plain characters as entered, exponents
// and degrees as superscripts, a root's radicand between "√(" and ")" once
// opened. `degreeEntry` tells that the last segment's root is still taking
// its degree.
QString expectedDisplay(const QStringList& segments, bool degreeEntry);

std::vector<std::string> toStd(const QStringList& list);
std::string toStd(const QString& text);
// The evaluation texts the history holds, oldest first.
std::vector<std::string> historyTexts(const CalculatorScreenState& state);

// Everything a handler can change, for comparing two models.
struct Snapshot {
  std::vector<std::string> segments;
  int segmentIndex = 0;
  std::string display;
  std::string result;
  std::string answer;
  std::string lastSymbol;
  std::string expression;
  std::vector<bool> flags;  // the seven entry flags, in declaration order

  static Snapshot of(const CalculatorScreenState& state);
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};
void PrintTo(const Snapshot& snapshot, std::ostream* os);

// A model with its log, started as the screen starts it; `hooks`, when
// given, hear it from the start.
struct Harness {
  explicit Harness(
      std::optional<CalculatorScreenState::Evaluator> evaluate = {},
      DisplayHooks* hooks = nullptr);
  explicit Harness(DisplayHooks& hooks) : Harness({}, &hooks) {}

  Harness& run(std::string_view sequence) {
    play(state, sequence);
    return *this;
  }
  std::vector<std::string> segments() const { return toStd(state.segments()); }
  std::string display() const { return toStd(state.displayText()); }
  std::vector<std::string> logLines() const;

  std::ostringstream log;
  CalculatorScreenState state;
};

// One row of a worked example: the sequence, then the segments, the display
// and the entry mode it leaves.
struct EntryCase {
  std::string sequence;
  std::vector<std::string> segments;
  std::string display;
  EntryMode mode = EntryMode::Plain;
};

// Plays every case on a fresh model and checks what it leaves.
void expectEntries(const std::vector<EntryCase>& cases);

// Counts what the model asks of the window.
struct RecordingHooks : DisplayHooks {
  int scrolls = 0;
  int focuses = 0;
  int refusals = 0;
  void scrollDisplayToEnd() override { ++scrolls; }
  void focusDisplay() override { ++focuses; }
  void inputRefused() override { ++refusals; }
};

// One press of a walk and the state it leaves.
struct Step {
  std::string press;
  std::vector<std::string> segments;
  std::string display;
  EntryMode mode = EntryMode::Plain;
};

// Plays `start` on a fresh model, then each step in turn, checking the state
// after each.
void expectWalk(const std::string& start, const std::vector<Step>& steps);
