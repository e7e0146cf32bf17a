// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands and the keyboard: every button and key command runs its handler
// here; typed symbols enter what their buttons enter, Enter and "=" evaluate,
// the right arrow moves power and root entry on, Backspace deletes, Up and
// Down recall evaluated expressions.

#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/calculator_input_formatter.h"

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
  return CalculatorInputFormatter::pastedCharacters(text, comma_).has_value();
}

bool CalculatorScreenState::paste(const QString& text) {
  const auto characters =
      CalculatorInputFormatter::pastedCharacters(text, comma_);
  if (!characters) {
    if (hooks_ != nullptr) hooks_->inputRefused();
    return false;
  }
  // "=" evaluates and adds nothing; every other character is one symbol.
  if (!roomFor(characters->size() - characters->count(u'='))) return false;
  // Entered in one step per run of symbols, with "=" evaluating between
  // runs: the same as typing the characters one by one.
  pasting_ = true;
  const QStringView pasted(*characters);
  qsizetype start = 0;
  for (qsizetype equals; (equals = pasted.indexOf(u'=', start)) >= 0;
       start = equals + 1) {
    enterSymbols(pasted.sliced(start, equals - start));
    pressEquals();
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
