// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// DEL and Backspace: the last entered symbol leaves the segments and the
// display together.

#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/segment_layout.h"

#include <algorithm>

void CalculatorScreenState::pressDelete() {
  if (segments_.front().isEmpty()) return;  // nothing entered
  // Deletion changes at most the current segment and the one before it, and
  // what those show only loses characters at its end: cut the display by the
  // difference.
  const int first = std::max(0, segmentIndex_ - 1);
  const qsizetype shownBefore = shownLengthFrom(first);
  removeLastSymbol();
  displayText_.chop(shownBefore - shownLengthFrom(first));
}

qsizetype CalculatorScreenState::shownLengthFrom(int first) const {
  qsizetype shown = 0;
  for (int i = first; i <= segmentIndex_; ++i) {
    shown += visibleLength(segments_[i],
                           i == segmentIndex_ && modes_.inRootDegree());
  }
  return shown;
}

void CalculatorScreenState::removeLastSymbol() {
  QString& segment = currentSegment();
  if (segment.size() == 1) {
    segment.clear();
    if (segmentIndex_ != 0) dropCurrentSegment();
    return;
  }
  if (segment.isEmpty()) {
    // The segment was started by the operator before it: that operator goes.
    dropCurrentSegment();
    currentSegment().chop(1);
    return;
  }

  const SegmentLayout layout = SegmentLayout::of(segment);
  switch (layout.kind) {
    case SegmentLayout::Kind::Plain: segment.chop(1); return;

    case SegmentLayout::Kind::Power:
      if (segment.endsWith(u')')) {
        // The hidden ")" goes with the exponent's last character and
        // exponent entry resumes.
        segment.chop(2);
        modes_.resumeExponent();
        return;
      }
      if (layout.separator < 0) return;
      if (fallBackToBase(segment)) {
        // The exponent was empty: DEL takes the base's last character.
        segment.chop(1);
      } else {
        segment.chop(1);
        // Exponent entry goes on while the exponent has characters left.
        if (!fallBackToBase(segment)) return;
      }
      modes_.leavePower();
      return;

    case SegmentLayout::Kind::Root: {
      if (layout.hasTail()) {
        // Characters after a closed root go one by one before the root.
        segment.chop(1);
        return;
      }
      const bool radicandEmpty =
          layout.separator < 0 || layout.separator == layout.open + 1;
      if (radicandEmpty) {
        // A root without a radicand goes as a whole, degree included.
        segment.truncate(layout.formStart);
        modes_.dropRoot();
        return;
      }
      if (layout.closed()) {
        // Radicand entry resumes.
        segment.chop(1);
        modes_.reopenRadicand();
        return;
      }
      segment.remove(layout.separator - 1, 1);
      return;
    }
  }
}
