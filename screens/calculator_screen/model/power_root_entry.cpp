// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The power button (`powFunction`) and the root button.

#include "calculator_screen/model/calculator_screen_state.h"
#include "calculator_screen/model/segment_layout.h"

namespace {

// The most an opening press of the power or root button adds to the
// expression ("*", ")*", "pow(", ";", "root(;"), with the ")" that closes it
// later: the opening press reserves room for both, so closing is never
// refused.
constexpr qsizetype kFunctionGrowth = 8;

// What a power's segment starts with; its base follows.
constexpr QStringView kPowerOpening = u"pow(";

}  // namespace

bool CalculatorScreenState::powerRefused(const SegmentLayout& layout) const {
  // Functions never nest, a power needs a base, and right after a closed
  // function there is no base yet.
  if (modes_.inRootDegree() || !modes_.radicandClosed()) return true;
  if (currentSegment().isEmpty() || operandFinished()) return true;
  return layout.kind != SegmentLayout::Kind::Plain && !modes_.inExponent() &&
         !layout.hasTail();
}

QString CalculatorScreenState::splitOffAfterForm(const SegmentLayout& layout) {
  // The characters typed after a closed power or root become an operand of
  // their own: the form keeps its segment, closed with ")*", and the
  // characters move to a new segment; the display shows the "*" in front of
  // them.
  QString& segment = currentSegment();
  QString tail = segment.mid(layout.close + 1);
  displayText_.insert(displayText_.size() - tail.size(), u'*');
  segment.truncate(layout.close);
  segment.append(u")*");
  startSegment();
  return tail;
}

bool CalculatorScreenState::powFunction() {
  SegmentLayout layout = SegmentLayout::of(currentSegment());
  if (powerRefused(layout)) return false;
  if (!modes_.inExponent() && !roomFor(kFunctionGrowth)) return false;

  // After a closed root the characters typed since are the base.
  QString base;
  if (layout.kind == SegmentLayout::Kind::Root) {
    base = splitOffAfterForm(layout);
  }

  if (modes_.inExponent()) {
    finishPowerSegment();
    modes_.closePower();
  } else {
    modes_.openPower();
    layout = SegmentLayout::of(currentSegment());
    if (layout.kind == SegmentLayout::Kind::Power) {
      base.prepend(splitOffAfterForm(layout));
    } else {
      base.prepend(currentSegment());
    }
    currentSegment() = kPowerOpening.toString() + base + u';';
  }
  scrollControlling();
  return true;
}

void CalculatorScreenState::finishPowerSegment() {
  QString& segment = currentSegment();
  if (!fallBackToBase(segment)) segment.append(u')');
}

bool CalculatorScreenState::fallBackToBase(QString& segment) {
  // The exponent follows the ";", so a power ending with it has none.
  if (!segment.startsWith(kPowerOpening) || !segment.endsWith(u';'))
    return false;
  segment.remove(0, kPowerOpening.size());
  segment.chop(1);
  return true;
}

bool CalculatorScreenState::pressRoot() {
  if (modes_.inExponent() || modes_.powerPending()) return false;
  if (!modes_.radicandClosed()) {
    // Third press: the radicand is closed.
    closeRadicand();
    revealDisplayEnd();
  } else if (modes_.inRootDegree()) {
    // Second press: the degree is done, the radicand opens.
    openRadicand();
    revealDisplayEnd();
  } else {
    // First press: the display update opens the root and its degree entry.
    if (!roomFor(kFunctionGrowth)) return false;
    leaveFinishedOperand();
    modes_.requestRoot();
    scrollControlling();
  }
  return true;
}

void CalculatorScreenState::openRadicand() {
  modes_.openRadicand();
  displayText_.append(u"\u221A(");
}

void CalculatorScreenState::closeRadicand() {
  currentSegment().append(u')');
  displayText_.append(u')');
  modes_.closeRadicand();
}
