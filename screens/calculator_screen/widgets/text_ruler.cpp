// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/text_ruler.h"

#include <algorithm>

TextRuler::TextRuler(const QFont& font) : advances_(font) {}

void TextRuler::setFont(const QFont& font) {
  advances_ = CharAdvances(font);
  measureFrom(0);
}

qsizetype TextRuler::setText(const QString& text) {
  // Length of the part that stays as it was; usually the whole old text.
  qsizetype same = 0;
  if (text.constData() == text_.constData()) {
    same = std::min(text.size(), text_.size());
  } else {
    const qsizetype n = std::min(text.size(), text_.size());
    const QChar* a = text.constData();
    const QChar* b = text_.constData();
    same = std::mismatch(a, a + n, b).first - a;
  }
  text_ = text;
  measureFrom(same / kBlock);
  return same;
}

void TextRuler::measureFrom(qsizetype block) {
  blockStart_.resize(static_cast<size_t>(block) + 1);
  qreal pos = blockStart_.back();
  const QChar* data = text_.constData();
  for (qsizetype i = block * kBlock; i < text_.size(); ++i) {
    pos += advances_.of(data[i]);
    if ((i + 1) % kBlock == 0) blockStart_.push_back(pos);
  }
  width_ = pos;
}

qreal TextRuler::x(qsizetype index) const {
  index = std::clamp<qsizetype>(index, 0, text_.size());
  const qsizetype block = index / kBlock;
  qreal pos = blockStart_[static_cast<size_t>(block)];
  const QChar* data = text_.constData();
  for (qsizetype i = block * kBlock; i < index; ++i)
    pos += advances_.of(data[i]);
  return pos;
}

qsizetype TextRuler::boundaryAt(qreal xPos) const {
  if (text_.isEmpty() || xPos <= 0) return 0;
  if (xPos >= width_) return text_.size();
  // Last block that starts at or before xPos.
  const auto it =
      std::upper_bound(blockStart_.begin(), blockStart_.end(), xPos);
  const qsizetype block = (it - blockStart_.begin()) - 1;
  qreal pos = blockStart_[static_cast<size_t>(block)];
  const QChar* data = text_.constData();
  for (qsizetype i = block * kBlock; i < text_.size(); ++i) {
    const qreal w = advances_.of(data[i]);
    if (xPos < pos + w / 2) return i;
    pos += w;
  }
  return text_.size();
}
