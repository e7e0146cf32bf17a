// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QRawFont>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "calculator_screen/widgets/char_advances.h"
#include "calculator_screen/widgets/digit_gaps.h"
#include "reusable_widgets/selectable_text.h"

// The result line: the result text in Roboto 30, right-aligned, broken into
// lines anywhere (a long number has no word breaks). It is as tall as its
// lines until its parent gives it less room; then it scrolls vertically.
// Only the visible lines are painted, so a result of a million digits scrolls
// smoothly, and the lines of a long run of digits are broken by arithmetic
// rather than by measuring every digit. With digit grouping on, the digits
// are drawn in groups of three by extra space (DigitGaps); a line prefers to
// end at a gap, and a gap at a line's start is not drawn. The selection, Copy
// and the mouse are SelectableText's; the context menu offers Copy and Select
// All. It takes the keyboard focus only when its owner lets Tab reach it, and
// then shows a focus ring.
class QPainter;

class ResultView : public QAbstractScrollArea, public SelectableText {
  Q_OBJECT

 public:
  explicit ResultView(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const override { return text_; }
  // Draws, measures and breaks the text in `font` (zoom).
  void setTextFont(const QFont& font);
  QMenu* createContextMenu() override;
  // The context menu's "Keyboard Shortcuts" item runs `open`.
  void setOpenShortcuts(std::function<void()> open) {
    openShortcuts_ = std::move(open);
  }

  // Digit grouping drawn as space; off at first. The menu's "Group Digits"
  // item asks for a change through groupingRequested.
  void setDigitGrouping(bool on);
  bool digitGrouping() const { return gaps_.enabled(); }
  // Whether the result takes more than one line.
  bool fitsOneLine() const { return lineCount() <= 1; }
  // For a result that does not fit its line, its number of digits in words
  // ("973,351 digits", "12 digits, 15 decimal places"); otherwise empty.
  QString digitCountText() const;

  // "History" at the end of the context menu runs `open`.
  void setHistoryOpener(std::function<void()> open) {
    historyOpener_ = std::move(open);
  }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Where character `index` is drawn and the character boundary nearest to a
  // point, in the coordinates of the widget (not its viewport).
  QRectF characterRect(qsizetype index) const;
  qsizetype boundaryAtPoint(const QPoint& widgetPos) const;

  // Lines of the current layout (at least 1) and their text.
  qsizetype lineCount() const;
  QString lineText(qsizetype line) const;
  // The line that character `index` is drawn on (the last line for the
  // end of the text) and where a line starts and ends, [start, end).
  qsizetype lineOf(qsizetype index) const;
  qsizetype lineStart(qsizetype line) const;
  qsizetype lineEnd(qsizetype line) const;
  qreal lineHeight() const;
  // Height of all lines when laid out at the full width.
  int contentHeight() const;

  // The result line's own keys, which move its caret and select while it
  // has the focus: the arrows (Up and Down by a line), Home and End, each
  // also with Shift to select, and Select All (Ctrl+A). Every other key is
  // the window's.
  static bool ownsKey(const QKeyEvent& event);

 signals:
  // The user checked or unchecked "Group Digits" in the context menu.
  void groupingRequested(bool on);

 protected:
  // With the keyboard focus (reached by Tab): the keys ownsKey names.
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Start index of every line when the text is broken to fit `width`.
  std::vector<qsizetype> breakLines(qreal width) const;
  void relayout();
  qreal lineWidth(qsizetype line) const;
  // The gap drawn before character `index` on a line starting at `start`.
  qreal gapBefore(qsizetype index, qsizetype start) const;
  // x of character `index` from the left of its line (`index` up to the
  // line's end, which gives the line's width).
  qreal xInLine(qsizetype line, qsizetype index) const;
  // The boundary on `line` nearest to `x` (viewport coordinates), or -1
  // past the line's last character.
  qsizetype boundaryInLine(qsizetype line, qreal x) const;
  qreal lineLeft(qsizetype line) const;  // in viewport coordinates
  // Line `line` with its digit groups apart, its baseline starting at
  // `origin`.
  void drawGrouped(QPainter& painter, qsizetype line, const QPointF& origin);
  // Where Up (-1) or Down (1) moves the caret.
  qsizetype caretOnLine(int step) const;
  // One of the caret keys (ownsKey), with Shift extending the selection.
  void moveCaret(int key, bool shift);

  // SelectableText, in viewport coordinates.
  qsizetype boundaryAt(const QPointF& pos) const override;
  qsizetype dragTo(const QPointF& pos) override;
  void showSelection() override;
  QPoint menuPosition() const override;

  CharAdvances advances_;
  QString text_;
  DigitGaps gaps_;    // the numbers of text_, found also while grouping is off
  QRawFont rawFont_;  // the font's glyphs, for drawing grouped lines
  QFont rawFontOf_;
  std::function<void()> historyOpener_;
  std::vector<qsizetype> lineStarts_{0};
  int fullWidthLines_ = 1;
  std::function<void()> openShortcuts_;
};
