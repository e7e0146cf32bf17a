// The power button (`powFunction`) and the root button.

#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/segment_layout.h"

void CalculatorScreenState::powFunction() {
  ensureStarted();
  // Refused inside a root, on an empty operand and right after a closed
  // function: functions never nest and a power needs a base.
  if (inRootDegree_ || !radicandClosed_) return;
  if (currentSegment().isEmpty() || operandFinished()) return;
  SegmentLayout layout = SegmentLayout::of(currentSegment());
  if (layout.kind != SegmentLayout::Kind::Plain && !inExponent_ &&
      (!layout.closed() || layout.close == currentSegment().size() - 1)) {
    return;
  }

  // After a closed root the characters typed since are the base; the root
  // keeps its own segment and a "*" joins the two.
  QString rootSplitBase;
  if (layout.kind == SegmentLayout::Kind::Root) {
    QString& segment = currentSegment();
    rootSplitBase = segment.mid(layout.close + 1);
    displayText_.insert(displayText_.size() - rootSplitBase.size(), u'*');
    segment.truncate(layout.close);
    segment.append(u")*");
    startSegment();
  }

  if (inExponent_) {
    closeOrCancelPower();
    powerClosed_ = true;
  } else {
    powerPending_ = true;
    QString base;
    layout = SegmentLayout::of(currentSegment());
    if (layout.kind == SegmentLayout::Kind::Power) {
      // A closed power followed by more characters: those characters are the
      // new base, in a segment of their own after "*".
      QString& segment = currentSegment();
      base = segment.mid(layout.close + 1);
      segment.truncate(layout.close);
      segment.append(u")*");
      startSegment();
      displayText_.insert(displayText_.size() - base.size(), u'*');
    } else {
      base = currentSegment();
    }
    currentSegment() = QStringLiteral("pow(") + base + rootSplitBase + u';';
  }
  scrollControlling();
}

void CalculatorScreenState::closeOrCancelPower() {
  QString& segment = currentSegment();
  const qsizetype separator = segment.indexOf(u';');
  const bool hasExponent = separator >= 0 && separator + 1 < segment.size() &&
                           segment[separator + 1] != u';';
  if (hasExponent) {
    segment.append(u')');
  } else {
    // No exponent: the power is dropped and its base stays as entered.
    segment.remove(QStringLiteral("pow("));
    segment.remove(u';');
  }
  powerPending_ = false;
}

void CalculatorScreenState::pressRoot() {
  ensureStarted();
  if (inExponent_ || powerPending_) return;
  if (!radicandClosed_) {
    // Third press: the radicand is closed.
    closeRadicand();
    revealDisplayEnd();
  } else if (inRootDegree_) {
    // Second press: the degree is done, the radicand opens.
    openRadicand(false);
    revealDisplayEnd();
  } else {
    // First press: the display update opens the root and its degree entry.
    leaveFinishedOperand();
    rootRequested_ = true;
    scrollControlling();
  }
}

void CalculatorScreenState::openRadicand(bool byKey) {
  inRootDegree_ = false;
  rootRequested_ = false;
  inRadicand_ = true;
  radicandClosed_ = false;
  radicandOpenedByKey_ = byKey;
  displayText_.append(u"\u221A(");
}

void CalculatorScreenState::closeRadicand() {
  currentSegment().append(u')');
  displayText_.append(u')');
  inRadicand_ = false;
  radicandClosed_ = true;
  radicandOpenedByKey_ = false;
}
