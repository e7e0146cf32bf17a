// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/text_ruler.h"

#include <algorithm>

// Before any text is set, the ruler is consistent for an empty string: blockStart_ holds just
// {0.0} and width_ is 0.
TextRuler::TextRuler(const QFont& font) : advances_(font) {}

void TextRuler::setFont(const QFont& font) {
  advances_ = CharAdvances(font);
  // A new font changes every character's advance, so every block is measured again from block 0.
  measureFrom(0);
}

qsizetype TextRuler::setText(const QString& text) {
  // Length of the part that stays as it was; usually the whole old text.
  qsizetype same = 0;
  // If both strings share one buffer, their contents are identical, so the whole common length
  // counts as unchanged without comparing characters.
  if (text.constData() == text_.constData()) {
    same = std::min(text.size(), text_.size());
  } else {
    const qsizetype n = std::min(text.size(), text_.size());
    const QChar* a = text.constData();
    const QChar* b = text_.constData();
    // std::mismatch finds the first differing character. For an old text "1234" and a new one
    // "1299", same is 2.
    same = std::mismatch(a, a + n, b).first - a;
  }
  text_ = text;
  qsizetype changed = same;
  // With grouping on, the gaps of a number can move before the first changed character.
  // gaps_.setText reports where gaps may differ, and the earlier of the two positions wins.
  if (gaps_.enabled()) changed = std::min(changed, gaps_.setText(text_, same));
  // Re-measuring starts at the block holding the first change. For example, changed = 130 gives
  // block 2, so measuring restarts at character 128.
  measureFrom(changed / kBlock);
  return same;
}

void TextRuler::setGrouping(bool on) {
  if (on == gaps_.enabled()) return;
  gaps_.setEnabled(on);
  if (on) gaps_.setText(text_, 0);
  measureFrom(0);
}

qreal TextRuler::gapBefore(qsizetype index) const {
  return gaps_.before(index) ? DigitGaps::width(advances_) : 0;
}

void TextRuler::measureFrom(qsizetype block) {
  // Shrinking to block + 1 entries drops every block start after `block` but keeps its own. That
  // start is still right because no character before it changed.
  blockStart_.resize(static_cast<size_t>(block) + 1);
  qreal pos = blockStart_.back();
  const QChar* data = text_.constData();
  if (!gaps_.enabled()) {
    for (qsizetype i = block * kBlock; i < text_.size(); ++i) {
      pos += advances_.of(data[i]);
      // A start is appended after every 64th character, so blockStart_[k] is the x of character k
      // * 64. A 130-character text gets starts for 0, 64 and 128.
      if ((i + 1) % kBlock == 0) blockStart_.push_back(pos);
    }
    width_ = pos;
    return;
  }
  // The gap before a character is part of its position.
  const qreal gap = DigitGaps::width(advances_);
  // The gap before character i + 1 is added right after character i. The walk therefore begins at
  // the first boundary this loop can add a gap to.
  DigitGaps::Walk walk = gaps_.walkFrom(block * kBlock + 1);
  for (qsizetype i = block * kBlock; i < text_.size(); ++i) {
    pos += advances_.of(data[i]);
    if (walk.before(i + 1)) pos += gap;
    if ((i + 1) % kBlock == 0) blockStart_.push_back(pos);
  }
  width_ = pos;
}

qreal TextRuler::x(qsizetype index) const {
  index = std::clamp<qsizetype>(index, 0, text_.size());
  const qsizetype block = index / kBlock;
  // When index equals the size and the size is a multiple of 64, that block's start exists,
  // because measureFrom pushed it after the last character. This loop then adds nothing.
  qreal pos = blockStart_[static_cast<size_t>(block)];
  const QChar* data = text_.constData();
  for (qsizetype i = block * kBlock; i < index; ++i)
    pos += advances_.of(data[i]) + gapBefore(i + 1);
  return pos;
}

qsizetype TextRuler::boundaryAt(qreal xPos) const {
  if (text_.isEmpty() || xPos <= 0) return 0;
  // Points left of the text give boundary 0, and points at or past its width give the end, so the
  // search below only sees points strictly inside the text.
  if (xPos >= width_) return text_.size();
  // Last block that starts at or before xPos.
  const auto it =
      std::upper_bound(blockStart_.begin(), blockStart_.end(), xPos);
  // upper_bound finds the first block start greater than xPos, and the one before it is the block
  // containing xPos. blockStart_[0] is 0 and xPos > 0, so the result is never negative.
  const qsizetype block = (it - blockStart_.begin()) - 1;
  qreal pos = blockStart_[static_cast<size_t>(block)];
  const QChar* data = text_.constData();
  for (qsizetype i = block * kBlock; i < text_.size(); ++i) {
    // A point in the gap before a character is nearest to the boundary
    // before it.
    const qreal w = advances_.of(data[i]);
    // A point in the left half of a character gives the boundary before it, and the right half
    // gives the one after. For a 10-pixel character starting at 50, x = 54 returns i, while x = 56
    // moves on.
    if (xPos < pos + w / 2) return i;
    pos += w + gapBefore(i + 1);
  }
  return text_.size();
}
