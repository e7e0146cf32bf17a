// The keyboard: typed symbols enter what their buttons enter, Enter and "="
// evaluate, the right arrow moves power and root entry on, Backspace deletes.

#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/calculator_input_formatter.h"

namespace {

bool perform(CalculatorScreenState& state,
             const CalculatorInputFormatter::Action& action) {
  using Command = CalculatorInputFormatter::Command;
  switch (action.command) {
    case Command::Symbol:
      state.pressSymbol(QString(action.symbol));
      return true;
    case Command::Evaluate: state.pressEnter(); return true;
    case Command::Close: state.pressRightArrow(); return true;
    case Command::Delete: state.pressBackspace(); return true;
    case Command::None: break;
  }
  return false;
}

}  // namespace

bool CalculatorScreenState::handleKey(int key, Qt::KeyboardModifiers modifiers,
                                      const QString& text) {
  return perform(*this, CalculatorInputFormatter::forKey(key, modifiers, text));
}

bool CalculatorScreenState::typeCharacter(QChar c) {
  return perform(*this, CalculatorInputFormatter::forCharacter(c));
}

bool CalculatorScreenState::paste(const QString& text) {
  const auto characters = CalculatorInputFormatter::pastedCharacters(text);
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

void CalculatorScreenState::pressEnter() { pressEquals(); }

void CalculatorScreenState::pressBackspace() { deleteSymbol(true); }

void CalculatorScreenState::pressRightArrow() {
  if (modes_.inExponent()) finishPowerSegment();
  modes_.leavePower();
  if (!modes_.radicandClosed()) {
    closeRadicand();
  } else if (modes_.inRootDegree()) {
    openRadicand(true);  // one press ends the degree and opens the radicand
  }
  revealDisplayEnd();
}
