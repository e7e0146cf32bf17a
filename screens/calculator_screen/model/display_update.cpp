// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The display update (`scrollControlling`, a name kept from the original
// design): opens a requested root, keeps the end of the display in view,
// moves the entry flags on and prints the segment line. A recall runs it
// once on the restored expression.

#include "calculator_screen/model/calculator_screen_state.h"

#include "calculator_screen/model/segment_layout.h"

#include <ostream>
#include <string>

namespace {

// Appends `text` to `out` as UTF-8: ASCII as it is, anything else through Qt.
void appendUtf8(std::string& out, const QString& text) {
  const QChar* data = text.constData();
  const qsizetype size = text.size();
  qsizetype i = 0;
  while (i < size && data[i].unicode() < 0x80) ++i;
  if (i == size) {
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(size));
    for (qsizetype k = 0; k < size; ++k)
      out[start + static_cast<std::size_t>(k)] =
          static_cast<char>(data[k].unicode());
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace

void CalculatorScreenState::scrollControlling() {
  // The entered symbols are in the segments and on the display already
  // (enterSymbols, pressAnswer); the power button's presses show nothing.
  if (modes_.rootRequested()) openRoot();
  revealDisplayEnd();
  modes_.settleAfterDisplayUpdate();
  writeSegmentLine();
}

void CalculatorScreenState::openRoot() {
  // A root after a closed root or after a power starts a segment of its own,
  // joined to the previous one by "*". The root button is refused in exponent
  // and radicand entry, so a root segment here is always a closed root.
  const SegmentLayout::Kind kind = SegmentLayout::of(currentSegment()).kind;
  if (kind == SegmentLayout::Kind::Root || kind == SegmentLayout::Kind::Power) {
    splitOffWithTimes();
  }
  currentSegment().append(u"root(;");
  modes_.openRootDegree();
}

void CalculatorScreenState::splitOffWithTimes() {
  currentSegment().append(u'*');
  startSegment();
  displayText_.append(u'*');
}

void CalculatorScreenState::revealDisplayEnd() {
  if (hooks_ == nullptr) return;
  hooks_->scrollDisplayToEnd();
  hooks_->focusDisplay();
}

// One line per display update, by design: whoever reads standard output
// sees every step of the entry, not only the changes.
void CalculatorScreenState::writeSegmentLine() {
  if (pasting_) {
    segmentLinePending_ = true;
    return;
  }
  segmentLinePending_ = false;
  if (!log_) return;  // nobody can receive the line
  // The line is built in a buffer that keeps its capacity, so that a long
  // expression costs one pass over its characters and no fresh memory.
  std::string& line = segmentLine_;
  line.clear();
  line += '[';
  for (qsizetype i = 0; i < segments_.size(); ++i) {
    if (i > 0) line += ", ";
    appendUtf8(line, segments_[i]);
  }
  line += "]\n";
  log_.write(line.data(), static_cast<std::streamsize>(line.size()));
  log_.flush();
}
