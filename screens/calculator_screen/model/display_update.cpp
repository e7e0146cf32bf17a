// The display update: shows the entered symbol, keeps a typed radicand in
// front of the root's ";", opens a root, moves the entry flags on and prints
// the segment line.

#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/segment_layout.h"
#include "calculator_screen/model/to_superscript.h"

#include <ostream>
#include <string>

void CalculatorScreenState::scrollControlling() {
  // Radicand entry: the symbol shows as entered and moves in front of ";".
  if (!radicandClosed_) {
    displayText_.append(lastSymbol_);
    moveSymbolIntoRadicand();
  }
  // Degree entry: the symbol shows as a superscript.
  if (inRootDegree_) displayText_.append(toSuperscript(lastSymbol_));
  if (rootRequested_) openRoot();
  if (!inExponent_ && !powerPending_ && radicandClosed_ && !inRootDegree_) {
    displayText_.append(lastSymbol_);
  } else if (inExponent_ && powerPending_ && radicandClosed_ &&
             !inRootDegree_) {
    displayText_.append(toSuperscript(lastSymbol_));
  }
  revealDisplayEnd();
  advanceEntryFlags();
  writeSegmentLine();
}

void CalculatorScreenState::moveSymbolIntoRadicand() {
  // The symbol was appended after the degree; it belongs at the end of the
  // radicand: «root(;38» becomes «root(8;3».
  QString& segment = currentSegment();
  // A root segment holds one ";"; looking from the end keeps this quick
  // behind a long radicand.
  const qsizetype separator = segment.lastIndexOf(u';');
  if (separator < 0 || lastSymbol_.isEmpty()) return;
  segment.chop(lastSymbol_.size());
  segment.insert(separator, lastSymbol_);
}

void CalculatorScreenState::openRoot() {
  inRootDegree_ = true;
  // A root after a closed root or after a power starts a segment of its own,
  // joined to the previous one by "*".
  const SegmentLayout::Kind kind = SegmentLayout::of(currentSegment()).kind;
  if (kind == SegmentLayout::Kind::Root && !inExponent_ && !powerPending_ &&
      radicandClosed_) {
    splitOffWithTimes();
  } else if (kind == SegmentLayout::Kind::Power) {
    splitOffWithTimes();
  }
  currentSegment().append(u"root(;");
  rootRequested_ = false;
}

void CalculatorScreenState::splitOffWithTimes() {
  currentSegment().append(u'*');
  startSegment();
  displayText_.append(u'*');
}

void CalculatorScreenState::advanceEntryFlags() {
  if (powerClosed_ && !inRootDegree_) inExponent_ = false;
  if (powerPending_ && !inRootDegree_) inExponent_ = true;
  if (inRadicand_) radicandClosed_ = false;
}

void CalculatorScreenState::revealDisplayEnd() {
  if (hooks_ == nullptr) return;
  hooks_->scrollDisplayToEnd();
  hooks_->focusDisplay();
}

void CalculatorScreenState::writeSegmentLine() {
  if (deferSegmentLine_) {
    segmentLinePending_ = true;
    return;
  }
  segmentLinePending_ = false;
  if (!log_) return;  // nobody can receive the line
  std::string line = "[";
  line += segments_.join(u", ").toStdString();
  line += "]\n";
  log_.write(line.data(), static_cast<std::streamsize>(line.size()));
  log_.flush();
}
