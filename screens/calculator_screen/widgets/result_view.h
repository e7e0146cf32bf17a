#pragma once

#include <QAbstractScrollArea>
#include <QString>

class QMenu;

#include <algorithm>
#include <vector>

#include "calculator_screen/widgets/char_advances.h"

// The result line: the result text in Roboto 30, right-aligned, broken into
// lines anywhere (a long number has no word breaks). It is as tall as its
// lines until its parent gives it less room; then it scrolls vertically.
// Only the visible lines are painted, so a result of a million digits scrolls
// smoothly.
class ResultView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit ResultView(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }

  // Selection with the mouse, as in a read-only text: a drag selects, a
  // double click selects all; the context menu offers Copy and Select All.
  bool hasSelection() const { return anchor_ != cursor_; }
  qsizetype cursorPosition() const { return cursor_; }
  qsizetype selectionStart() const { return std::min(anchor_, cursor_); }
  qsizetype selectionEnd() const { return std::max(anchor_, cursor_); }
  QString selectedText() const;
  void setSelection(qsizetype anchor, qsizetype cursor);
  void selectAll();
  void copy() const;
  // The caller owns the menu.
  QMenu* createContextMenu();

  // Where character `index` is drawn and the character boundary nearest to a
  // point, in the coordinates of the widget (not its viewport).
  QRectF characterRect(qsizetype index) const;
  qsizetype boundaryAtPoint(const QPoint& widgetPos) const;

  // Lines of the current layout (at least 1) and their text.
  qsizetype lineCount() const;
  QString lineText(qsizetype line) const;
  qreal lineHeight() const;
  // Height of all lines when laid out at the full width.
  int contentHeight() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Start index of every line when the text is broken to fit `width`.
  std::vector<qsizetype> breakLines(qreal width) const;
  void relayout();
  qreal lineWidth(qsizetype line) const;
  qsizetype lineEnd(qsizetype line) const;
  qsizetype lineOf(qsizetype index) const;
  qreal lineLeft(qsizetype line) const;  // in viewport coordinates
  qsizetype boundaryAtViewportPoint(const QPointF& pos) const;

  CharAdvances advances_;
  QString text_;
  std::vector<qsizetype> lineStarts_{0};
  int fullWidthLines_ = 1;
  bool relayoutPending_ = false;
  qsizetype anchor_ = 0;
  qsizetype cursor_ = 0;
};
