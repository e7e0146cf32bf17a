#pragma once

#include <QAbstractScrollArea>
#include <QString>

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

 private:
  // Start index of every line when the text is broken to fit `width`.
  std::vector<qsizetype> breakLines(qreal width) const;
  void relayout();
  qreal lineWidth(qsizetype line) const;
  qsizetype lineEnd(qsizetype line) const;

  CharAdvances advances_;
  QString text_;
  std::vector<qsizetype> lineStarts_{0};
  int fullWidthLines_ = 1;
  bool relayoutPending_ = false;
};
