// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "calculator_screen/widgets/char_advances.h"
#include "reusable_widgets/selectable_text.h"

// The result line: the result text in Roboto 30, right-aligned, broken into
// lines anywhere (a long number has no word breaks). It is as tall as its
// lines until its parent gives it less room; then it scrolls vertically.
// Only the visible lines are painted, so a result of a million digits scrolls
// smoothly. The selection, Copy and the mouse are SelectableText's; the
// context menu offers Copy and Select All. It takes the keyboard focus only
// when its owner lets Tab reach it, and then shows a focus ring.
class ResultView : public QAbstractScrollArea, public SelectableText {
  Q_OBJECT

 public:
  explicit ResultView(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const override { return text_; }
  QMenu* createContextMenu() override;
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
  qreal lineLeft(qsizetype line) const;  // in viewport coordinates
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
  std::function<void()> historyOpener_;
  std::vector<qsizetype> lineStarts_{0};
  int fullWidthLines_ = 1;
};
