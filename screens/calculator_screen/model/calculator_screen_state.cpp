// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/calculator_input_formatter.h"
#include "calculator_screen/model/to_superscript.h"
#include "parser/notation.h"
#include "parser/parser.h"

#include <algorithm>
#include <utility>

namespace {

bool startsSegment(QChar symbol) {
  return notation::isOperator(symbol.unicode());
}

// Whether an answer is the engine's "Syntax Error" or "Math Error". Only a
// short answer is converted for the comparison: a huge answer is a value.
bool isFailureText(const QString& answer) {
  constexpr auto kLongest =
      std::max(notation::kSyntaxError.size(), notation::kMathError.size());
  return static_cast<std::size_t>(answer.size()) <= kLongest &&
         notation::isFailureText(answer.toStdString());
}

}  // namespace

CalculatorScreenState::CalculatorScreenState(std::ostream& log,
                                             DisplayHooks* hooks)
    : CalculatorScreenState(log, &Parser::Calculate, hooks) {}

CalculatorScreenState::CalculatorScreenState(std::ostream& log,
                                             Evaluator evaluate,
                                             DisplayHooks* hooks)
    : log_(log),
      evaluate_(std::move(evaluate)),
      hooks_(hooks),
      segments_{QString()} {}

void CalculatorScreenState::dispose() { hooks_ = nullptr; }

QString& CalculatorScreenState::currentSegment() {
  return segments_[segmentIndex_];
}

const QString& CalculatorScreenState::currentSegment() const {
  return segments_[segmentIndex_];
}

void CalculatorScreenState::startSegment() {
  segments_.append(QString());
  ++segmentIndex_;
}

void CalculatorScreenState::dropCurrentSegment() {
  segments_.removeLast();
  --segmentIndex_;
}

qsizetype CalculatorScreenState::expressionLength() const {
  qsizetype length = 0;
  for (const QString& segment : segments_) length += segment.size();
  return length;
}

bool CalculatorScreenState::roomFor(qsizetype added) {
  if (lengthCap_ == LengthCap::Ignored ||
      expressionLength() + added <= kMaxExpressionLength)
    return true;
  if (hooks_ != nullptr) hooks_->inputRefused();
  return false;
}

bool CalculatorScreenState::operandFinished() const {
  // DEL of the only character after an operator makes the operator's segment
  // current again; its operand is finished.
  const QString& segment = currentSegment();
  return modes_.mode() == EntryMode::Plain && !segment.isEmpty() &&
         startsSegment(segment.back());
}

void CalculatorScreenState::leaveFinishedOperand() {
  // What is entered after a finished operand is a new operand, as right after
  // the operator: it gets a segment of its own, so that the power button
  // takes only it as the base.
  if (operandFinished()) startSegment();
}

void CalculatorScreenState::appendToSegment(QStringView symbols) {
  QString& segment = currentSegment();
  if (modes_.mode() != EntryMode::Radicand) {
    segment.append(symbols);
    return;
  }
  // The radicand is written before the degree: «root(8;3» is the cube root
  // of 8. A root segment holds one ";"; looking from the end keeps this
  // quick behind a long radicand.
  const qsizetype separator = segment.lastIndexOf(u';');
  segment.insert(separator < 0 ? segment.size() : separator, symbols);
}

void CalculatorScreenState::appendToSegments(QStringView symbols) {
  // Inside an exponent, a degree or a radicand an operator belongs to the
  // function; elsewhere it ends the operand, which the power button takes as
  // its base, and the symbols after it start a segment.
  if (!modes_.operatorsStartSegment()) {
    appendToSegment(symbols);
    return;
  }
  qsizetype start = 0;
  for (qsizetype i = 0; i < symbols.size(); ++i) {
    if (!startsSegment(symbols[i])) continue;
    currentSegment().append(symbols.sliced(start, i + 1 - start));
    startSegment();
    start = i + 1;
  }
  currentSegment().append(symbols.sliced(start));
}

void CalculatorScreenState::showOnDisplay(QStringView symbols) {
  // An exponent and a degree show as superscripts, everything else as
  // entered.
  const EntryMode mode = modes_.mode();
  if (mode == EntryMode::Exponent || mode == EntryMode::RootDegree)
    displayText_.append(toSuperscript(symbols));
  else
    displayText_.append(symbols);
}

void CalculatorScreenState::pressSymbol(const QString& symbol) {
  if (symbol.size() != 1 ||
      !CalculatorInputFormatter::isSymbol(symbol.front())) {
    return;
  }
  if (!roomFor(symbol.size())) return;
  enterSymbols(symbol);
}

void CalculatorScreenState::enterSymbols(QStringView symbols) {
  // Entering a symbol never changes the entry mode, so a pasted run is
  // entered in one step the way each of its symbols would be.
  if (symbols.isEmpty()) return;
  leaveFinishedOperand();
  lastSymbol_ = symbols.back();
  appendToSegments(symbols);
  showOnDisplay(symbols);
  scrollControlling();
}

void CalculatorScreenState::pressAnswer() {
  // A failure text is no value: ANS then enters nothing, as before the first
  // evaluation.
  const bool hasValue = !isFailureText(answerText_);
  if (hasValue && !roomFor(answerText_.size())) return;
  lastSymbol_ = hasValue ? answerText_ : QString();
  leaveFinishedOperand();
  if (modes_.mode() == EntryMode::Plain && lastSymbol_.startsWith(u'-')) {
    // The minus of a negative answer counts as a minus sign: after "2" it
    // subtracts, and a power takes only the digits as its base.
    appendToSegments(u"-");
    currentSegment().append(QStringView(lastSymbol_).mid(1));
  } else {
    appendToSegment(lastSymbol_);
  }
  showOnDisplay(lastSymbol_);
  scrollControlling();
}

void CalculatorScreenState::pressEquals() {
  QString expression = segments_.join(QString());
  // Nothing entered (keep the last result), or unchanged since the last "="
  // (C would have emptied expressionText_): the result and the answer
  // already are what evaluating again would give, so a held Enter costs
  // nothing. The result shown stands as the answer to this "=", unless an
  // earlier "=" of the same paste has handed out its evaluation.
  if (expression.isEmpty() || expression == expressionText_) {
    if (!handedOut_) ++resultsRestated_;
    return;
  }
  expressionText_ = std::move(expression);
  resultEntry_ = history_.add(shownEntry(expressionText_));
  // The segments, the display and the modes stay: what is typed after "="
  // continues the same expression, by design.
  if (handOut_) {
    handedOut_ = expressionText_;
    return;
  }
  applyResult(QString::fromStdString(evaluate_(expressionText_.toStdString())));
}

void CalculatorScreenState::applyResult(const QString& result) {
  resultText_ = result;
  answerText_ = resultText_;
  ++resultChanges_;
  if (resultEntry_)
    history_.setResult(*std::exchange(resultEntry_, {}), result);
}

void CalculatorScreenState::handOutEvaluations() { handOut_ = true; }

std::optional<QString> CalculatorScreenState::takeEvaluation() {
  return std::exchange(handedOut_, std::nullopt);
}

void CalculatorScreenState::pressClear() {
  displayText_.clear();
  segments_ = QStringList{QString()};
  segmentIndex_ = 0;
  expressionText_.clear();
  resultEntry_.reset();
  if (!resultText_.isEmpty()) ++resultChanges_;
  resultText_.clear();
  // The answer and the memory of a closed power survive C by design.
  modes_.clear();
}

const QString& CalculatorScreenState::displayText() const {
  return displayText_;
}
const QString& CalculatorScreenState::resultText() const { return resultText_; }
const QString& CalculatorScreenState::answerText() const { return answerText_; }
const QString& CalculatorScreenState::lastSymbol() const { return lastSymbol_; }
const QString& CalculatorScreenState::expressionText() const {
  return expressionText_;
}
const QStringList& CalculatorScreenState::segments() const { return segments_; }
int CalculatorScreenState::segmentIndex() const { return segmentIndex_; }
QString CalculatorScreenState::imageDir() const {
  return QStringLiteral("assets/images/");
}
