// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

// Draws a row of the history window in two lines: the expression as the
// display drew it, and below it, at the right, "= " and its result. A result
// wider than the row shows its beginning and its digit count ("= 1428…
// (973,351 digits)"); an entry without a result says so, dimmed. Every row
// has the same height and only the characters a row can hold are laid out.
class HistoryRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

  // The result line of a row `width` pixels wide, as drawn.
  static QString resultLine(const QModelIndex& index, const QFontMetrics& font,
                            int width);
};
