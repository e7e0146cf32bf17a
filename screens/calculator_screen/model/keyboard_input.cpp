// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands and the keyboard: every button and key command runs its handler
// here; typed symbols enter what their buttons enter, Enter and "=" evaluate,
// the right arrow moves power and root entry on, Backspace deletes, Up and
// Down recall evaluated expressions.

#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/calculator_input_formatter.h"

#include <ostream>

namespace {

// Whether a character of a paste (CalculatorInputFormatter::pastedCharacters)
// presses a key, "=", the power's or the root's, rather than entering a
// symbol.
bool pressesKey(QChar c) { return c == u'=' || c == u'^' || c == u'@'; }

}  // namespace

bool CalculatorScreenState::perform(const Action& action) {
  switch (action.command) {
    case Command::Symbol: pressSymbol(QString(action.symbol)); return true;
    case Command::Clear: pressClear(); return true;
    case Command::Delete: pressDelete(); return true;
    case Command::Answer: pressAnswer(); return true;
    case Command::Power: powFunction(); return true;
    case Command::Root: pressRoot(); return true;
    case Command::Evaluate: pressEquals(); return true;
    case Command::Close: moveEntryOn(); return true;
    case Command::Older: recallOlder(); return true;
    case Command::Newer: recallNewer(); return true;
    case Command::Help:  // the screen's
    case Command::None: break;
  }
  return false;
}

bool CalculatorScreenState::handleKey(int key, Qt::KeyboardModifiers modifiers,
                                      const QString& text) {
  const Action action =
      CalculatorInputFormatter::forKey(key, modifiers, text, comma_);
  if (action.command == Command::None &&
      CalculatorInputFormatter::typesRefusedCharacter(key, modifiers, text)) {
    // Nothing typed is lost without a sign.
    if (hooks_ != nullptr) hooks_->inputRefused();
    return true;
  }
  return perform(action);
}

bool CalculatorScreenState::typeCharacter(QChar c) {
  return perform(CalculatorInputFormatter::forCharacter(c, comma_));
}

bool CalculatorScreenState::pasteAccepted(const QString& text) const {
  const auto characters =
      CalculatorInputFormatter::pastedCharacters(text, comma_);
  return characters && typesWhole(*characters, LengthCap::Ignored);
}

bool CalculatorScreenState::typesWhole(QStringView characters,
                                       LengthCap lengthCap) const {
  const qsizetype evaluations = characters.count(u'=');
  if (!characters.contains(u'^') && !characters.contains(u'@')) {
    // Symbols and "=" alone: only the length cap can refuse one, and every
    // symbol adds one character.
    return lengthCap == LengthCap::Ignored ||
           expressionLength() + characters.size() - evaluations <=
               kMaxExpressionLength;
  }
  // A press of the power or root button may be refused by what the
  // characters before it entered: they are tried on a copy of the entry
  // (the segments, the display and the modes) that prints nothing, tells
  // nobody and skips "=", which changes none of them.
  std::ostream silent(nullptr);
  CalculatorScreenState trial(silent, Evaluator());
  trial.segments_ = segments_;
  trial.segmentIndex_ = segmentIndex_;
  trial.displayText_ = displayText_;
  trial.modes_ = modes_;
  trial.lengthCap_ = lengthCap;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= characters.size(); ++i) {
    if (i < characters.size() && !pressesKey(characters[i])) continue;
    const QStringView symbols = characters.sliced(start, i - start);
    if (!trial.roomFor(symbols.size())) return false;
    trial.enterSymbols(symbols);
    start = i + 1;
    if (i == characters.size()) break;
    const QChar c = characters[i];
    if (c == u'^' && !trial.powFunction()) return false;
    if (c == u'@' && !trial.pressRoot()) return false;
  }
  return true;
}

bool CalculatorScreenState::paste(const QString& text) {
  const auto characters =
      CalculatorInputFormatter::pastedCharacters(text, comma_);
  if (!characters || !typesWhole(*characters, LengthCap::Kept)) {
    if (hooks_ != nullptr) hooks_->inputRefused();
    return false;
  }
  // Entered in one step per run of symbols, with "=", the power and the
  // root button between runs: the same as typing the characters one by one,
  // since entering a symbol never changes the entry mode.
  pasting_ = true;
  const QStringView pasted(*characters);
  qsizetype start = 0;
  for (qsizetype i = 0; i < pasted.size(); ++i) {
    if (!pressesKey(pasted[i])) continue;
    enterSymbols(pasted.sliced(start, i - start));
    perform(CalculatorInputFormatter::forPastedCharacter(pasted[i]));
    start = i + 1;
  }
  enterSymbols(pasted.sliced(start));
  pasting_ = false;
  if (segmentLinePending_) writeSegmentLine();
  return true;
}

void CalculatorScreenState::moveEntryOn() {
  if (modes_.inExponent()) finishPowerSegment();
  modes_.leavePower();
  if (!modes_.radicandClosed()) {
    closeRadicand();
  } else if (modes_.inRootDegree()) {
    openRadicand();  // one press ends the degree and opens the radicand
  }
  revealDisplayEnd();
}
