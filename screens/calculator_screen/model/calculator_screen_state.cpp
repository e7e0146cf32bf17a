#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/calculator_input_formatter.h"
#include "parser/parser.h"

#include <utility>

namespace {

bool startsSegment(QChar symbol) {
  return symbol == u'+' || symbol == u'-' || symbol == u'*' || symbol == u'/' ||
         symbol == u'%';
}

bool isFailureText(const QString& text) {
  return text == u"Syntax Error" || text == u"Math Error";
}

}  // namespace

CalculatorScreenState::CalculatorScreenState(std::ostream& log,
                                             DisplayHooks* hooks)
    : CalculatorScreenState(log, &Parser::Calculate, hooks) {}

CalculatorScreenState::CalculatorScreenState(std::ostream& log,
                                             Evaluator evaluate,
                                             DisplayHooks* hooks)
    : log_(log), evaluate_(std::move(evaluate)), hooks_(hooks) {}

void CalculatorScreenState::initState() {
  if (segments_.isEmpty()) {
    segments_.append(QString());
    segmentIndex_ = 0;
  }
}

void CalculatorScreenState::setHooks(DisplayHooks* hooks) { hooks_ = hooks; }

void CalculatorScreenState::dispose() { hooks_ = nullptr; }

void CalculatorScreenState::ensureStarted() { initState(); }

QString& CalculatorScreenState::currentSegment() {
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

bool CalculatorScreenState::inPlainEntry() const {
  return !inExponent_ && !powerPending_ && !inRootDegree_ && radicandClosed_;
}

bool CalculatorScreenState::operandFinished() const {
  // DEL of the only character after an operator makes the operator's segment
  // current again; its operand is finished.
  const QString& segment = segments_[segmentIndex_];
  return inPlainEntry() && !segment.isEmpty() && startsSegment(segment.back());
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
  if (symbol.size() == 1 && startsSegment(symbol.front()) && !inExponent_ &&
      !inRootDegree_ && radicandClosed_) {
    startSegment();
  }
}

void CalculatorScreenState::pressSymbol(const QString& symbol) {
  if (symbol.size() != 1 ||
      !CalculatorInputFormatter::isSymbol(symbol.front())) {
    return;
  }
  ensureStarted();
  leaveFinishedOperand();
  lastSymbol_ = symbol;
  appendSymbol(symbol);
  scrollControlling();
}

void CalculatorScreenState::pressAnswer() {
  ensureStarted();
  // A failure text is no value: ANS then enters nothing, as before the first
  // evaluation.
  lastSymbol_ = isFailureText(answerText_) ? QString() : answerText_;
  leaveFinishedOperand();
  if (inPlainEntry() && lastSymbol_.startsWith(u'-')) {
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
  ensureStarted();
  QString expression = segments_.join(QString());
  if (expression.isEmpty()) return;  // nothing entered: keep the last result
  expressionText_ = std::move(expression);
  resultText_ =
      QString::fromStdString(evaluate_(expressionText_.toStdString()));
  answerText_ = resultText_;
}

void CalculatorScreenState::pressClear() {
  displayText_.clear();
  segments_ = QStringList{QString()};
  segmentIndex_ = 0;
  expressionText_.clear();
  resultText_.clear();
  powerPending_ = false;
  inExponent_ = false;
  inRootDegree_ = false;
  rootRequested_ = false;
  inRadicand_ = false;
  radicandClosed_ = true;
  radicandOpenedByKey_ = false;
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

bool CalculatorScreenState::powerPending() const { return powerPending_; }
bool CalculatorScreenState::inExponent() const { return inExponent_; }
bool CalculatorScreenState::powerClosed() const { return powerClosed_; }
bool CalculatorScreenState::inRootDegree() const { return inRootDegree_; }
bool CalculatorScreenState::rootRequested() const { return rootRequested_; }
bool CalculatorScreenState::inRadicand() const { return inRadicand_; }
bool CalculatorScreenState::radicandClosed() const { return radicandClosed_; }
bool CalculatorScreenState::radicandOpenedByKey() const {
  return radicandOpenedByKey_;
}
