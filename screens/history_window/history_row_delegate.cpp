// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history_window/history_row_delegate.h"

#include <QApplication>
#include <QPainter>

#include "history_window/history_list_model.h"

namespace {

// The margin is applied in full at the left and right, and as half above and half below. The row
// height therefore grows by kMargin once.
constexpr int kMargin = 6;

}  // namespace

// Builds the row's result line: words alone for an entry without a result, "= " plus the result
// when it fits, or otherwise its elided beginning followed by the digit count.
QString HistoryRowDelegate::resultLine(const QModelIndex& index,
                                       const QFontMetrics& font, int width) {
  const QString result = index.data(HistoryListModel::ResultRole).toString();
  // An entry without a result shows only the model's words, with no "= " in front.
  if (index.data(HistoryListModel::NotEvaluatedRole).toBool()) return result;
  const QString whole = QStringLiteral("= ") + result;
  const bool cut = index.data(HistoryListModel::ResultCutRole).toBool();
  // An uncut result that fits the width is drawn whole and gets no digit count.
  if (!cut && font.horizontalAdvance(whole) <= width) return whole;
  // The beginning, then the size: "= 1428… (973,351 digits)".
  const QString digits = index.data(HistoryListModel::DigitsRole).toString();
  const QString size =
      digits.isEmpty() ? QString() : QStringLiteral("  (%1)").arg(digits);
  // The beginning gets whatever width the digit count leaves. On a row narrower than that suffix,
  // the room is clamped to 0.
  const int room = std::max(0, width - font.horizontalAdvance(size));
  QString beginning = font.elidedText(whole, Qt::ElideRight, room);
  // The model's text already ends with "…" when it was shortened, and elidedText adds one when it
  // cuts. The check adds an ellipsis only for a cut result that still lacks one, never a second.
  if (cut && !beginning.endsWith(u'\u2026')) beginning += u'\u2026';
  return beginning + size;
}

void HistoryRowDelegate::paint(QPainter* painter,
                               const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem panel = option;
  initStyleOption(&panel, index);
  // Clearing the text makes the style draw only the background, focus and selection; both text
  // lines are drawn below by hand.
  panel.text.clear();
  const QWidget* widget = option.widget;
  // Without a widget in the option, the application's style draws the panel.
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

  const QRect area =
      option.rect.adjusted(kMargin, kMargin / 2, -kMargin, -kMargin / 2);
  const QFontMetrics font(option.font);
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette::ColorGroup group = option.state & QStyle::State_Enabled
                                         ? QPalette::Normal
                                         : QPalette::Disabled;
  const QColor text = option.palette.color(
      group, selected ? QPalette::HighlightedText : QPalette::Text);

  painter->save();
  painter->setFont(option.font);
  painter->setPen(text);
  // Two rows of one line spacing each are stacked: the expression on top, and the result line just
  // under it.
  const QRect top(area.left(), area.top(), area.width(), font.lineSpacing());
  painter->drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                    font.elidedText(index.data(Qt::DisplayRole).toString(),
                                    Qt::ElideRight, area.width()));
  const QRect bottom(area.left(), top.bottom() + 1, area.width(),
                     font.lineSpacing());
  if (index.data(HistoryListModel::NotEvaluatedRole).toBool()) {
    QFont dim = option.font;
    dim.setItalic(true);
    painter->setFont(dim);
    // Selected rows keep the highlighted text colour, and only unselected ones use the placeholder
    // colour.
    if (!selected)
      painter->setPen(option.palette.color(group, QPalette::PlaceholderText));
  }
  painter->drawText(bottom, Qt::AlignRight | Qt::AlignVCenter,
                    resultLine(index, font, area.width()));
  painter->restore();
}

QSize HistoryRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex&) const {
  const QFontMetrics font(option.font);
  // The height ignores the index, so every row is the same height. Two line spacings plus kMargin
  // match the area that paint draws into.
  return {option.rect.width(), 2 * font.lineSpacing() + kMargin};
}
