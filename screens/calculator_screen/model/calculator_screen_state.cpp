#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/calculator_input_formatter.h"
#include "calculator_screen/model/to_superscript.h"
#include "parser/notation.h"
#include "parser/parser.h"

#include <utility>

namespace {

bool startsSegment(QChar symbol) {
  return notation::isOperator(symbol.unicode());
}

bool isFailureText(const QString& text) {
  const auto is = [&text](std::string_view failure) {
    return text == QLatin1StringView(failure.data(),
                                     static_cast<qsizetype>(failure.size()));
  };
  return is(notation::kSyntaxError) || is(notation::kMathError);
}

}  // namespace

CalculatorScreenState::CalculatorScreenState(std::ostream& log,
                                             DisplayHooks* hooks)
    : CalculatorScreenState(log, &Parser::Calculate, hooks) {}

CalculatorScreenState::CalculatorScreenState(std::ostream& log,
                                             Evaluator evaluate,
                                             DisplayHooks* hooks)
    : log_(log), evaluate_(std::move(evaluate)), hooks_(hooks) {
  initState();
}

void CalculatorScreenState::initState() {
  if (segments_.isEmpty()) {
    segments_.append(QString());
    segmentIndex_ = 0;
  }
}

void CalculatorScreenState::attach(DisplayHooks& hooks) { hooks_ = &hooks; }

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
  if (expressionLength() + added <= kMaxExpressionLength) return true;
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

void CalculatorScreenState::appendSymbol(const QString& symbol) {
  currentSegment().append(symbol);
  // Inside an exponent, a degree or a radicand an operator belongs to the
  // function; elsewhere it ends the operand, which the power button takes as
  // its base.
  if (symbol.size() == 1 && startsSegment(symbol.front()) &&
      modes_.operatorsStartSegment()) {
    startSegment();
  }
}

void CalculatorScreenState::pressSymbol(const QString& symbol) {
  if (symbol.size() != 1 ||
      !CalculatorInputFormatter::isSymbol(symbol.front())) {
    return;
  }
  if (!roomFor(symbol.size())) return;
  leaveFinishedOperand();
  lastSymbol_ = symbol;
  appendSymbol(symbol);
  scrollControlling();
}

void CalculatorScreenState::enterSymbols(QStringView run) {
  // Typing a symbol never changes the entry mode, so a whole run is entered
  // the way each of its symbols would be, with one display update's requests
  // at the end.
  if (run.isEmpty()) return;
  leaveFinishedOperand();
  switch (modes_.mode()) {
    case EntryMode::Plain:
      // Each operator ends its operand; the next symbols start a segment.
      for (const QChar c : run) {
        currentSegment().append(c);
        if (startsSegment(c)) startSegment();
      }
      displayText_.append(run);
      break;
    case EntryMode::Exponent:
    case EntryMode::RootDegree:
      currentSegment().append(run);
      displayText_.append(toSuperscript(run.toString()));
      break;
    case EntryMode::Radicand: {
      QString& segment = currentSegment();
      const qsizetype separator = segment.lastIndexOf(u';');
      segment.insert(separator < 0 ? segment.size() : separator, run);
      displayText_.append(run);
      break;
    }
  }
  lastSymbol_ = run.back();
  revealDisplayEnd();
  writeSegmentLine();
}

void CalculatorScreenState::pressAnswer() {
  // A failure text is no value: ANS then enters nothing, as before the first
  // evaluation.
  const bool hasValue = !isFailureText(answerText_);
  if (hasValue && !roomFor(answerText_.size())) return;
  lastSymbol_ = hasValue ? answerText_ : QString();
  leaveFinishedOperand();
  if (modes_.mode() == EntryMode::Plain && lastSymbol_.startsWith(u'-')) {
    // The minus of a negative answer shows as a minus sign and counts as one:
    // after "2" it subtracts, and a power takes only the digits as its base.
    appendSymbol(QStringLiteral("-"));
    currentSegment().append(QStringView(lastSymbol_).mid(1));
  } else {
    currentSegment().append(lastSymbol_);
  }
  scrollControlling();
}

void CalculatorScreenState::pressEquals() {
  QString expression = segments_.join(QString());
  if (expression.isEmpty()) return;  // nothing entered: keep the last result
  // Unchanged since the last "=" (C would have emptied expressionText_): the
  // result and the answer already are what evaluating again would give, so
  // a held Enter costs nothing.
  if (expression == expressionText_) return;
  expressionText_ = std::move(expression);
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
