#include "calculator_screen/widgets/result_view.h"
#include "reusable_widgets/colours.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "calculator_screen/widgets/screen_style.h"

ResultView::ResultView(QWidget* parent)
    : QAbstractScrollArea(parent), advances_(screen_style::resultFont()) {
  setFont(screen_style::resultFont());
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // A slim scroll bar in the screen's colours rather than the desktop's.
  verticalScrollBar()->setStyleSheet(
      QStringLiteral(
          "QScrollBar:vertical { background: %1; width: 10px; margin: 0; }"
          "QScrollBar::handle:vertical { background: %2; border-radius: 4px;"
          " min-height: 28px; margin: 0 1px; }"
          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { "
          "height: 0; }"
          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { "
          "background: none; }")
          .arg(QColor::fromRgba(colours::background).name(),
               QColor::fromRgba(colours::scrollHandle).name()));
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Result"));
  setAccessibleDescription(QStringLiteral("The result of the last evaluation"));
}

void ResultView::setText(const QString& text) {
  if (text.constData() == text_.constData() && text.size() == text_.size())
    return;
  text_ = text;
  relayout();
  verticalScrollBar()->setValue(0);
  updateGeometry();
  viewport()->update();
}

qreal ResultView::lineHeight() const {
  return std::ceil(advances_.metrics().lineSpacing());
}

qsizetype ResultView::lineCount() const {
  return static_cast<qsizetype>(lineStarts_.size());
}

qsizetype ResultView::lineEnd(qsizetype line) const {
  return line + 1 < lineCount() ? lineStarts_[static_cast<size_t>(line + 1)]
                                : text_.size();
}

QString ResultView::lineText(qsizetype line) const {
  const qsizetype start = lineStarts_[static_cast<size_t>(line)];
  return text_.mid(start, lineEnd(line) - start);
}

qreal ResultView::lineWidth(qsizetype line) const {
  qreal width = 0;
  const QChar* data = text_.constData();
  for (qsizetype i = lineStarts_[static_cast<size_t>(line)]; i < lineEnd(line);
       ++i)
    width += advances_.of(data[i]);
  return width;
}

int ResultView::contentHeight() const {
  return static_cast<int>(fullWidthLines_ * lineHeight());
}

std::vector<qsizetype> ResultView::breakLines(qreal width) const {
  std::vector<qsizetype> starts{0};
  const QChar* data = text_.constData();
  qreal used = 0;
  for (qsizetype i = 0; i < text_.size(); ++i) {
    const qreal w = advances_.of(data[i]);
    if (used + w > width && i > starts.back()) {
      starts.push_back(i);
      used = 0;
    }
    used += w;
  }
  return starts;
}

void ResultView::relayout() {
  // Lay out at the full width; only when that does not fit the height does a
  // scroll bar appear, and the lines are broken again beside it. The narrower
  // layout is never shorter, so the choice cannot flip back and forth.
  const qreal fullWidth = width() - 1;  // keep the last glyph off the edge
  auto starts = breakLines(fullWidth);
  fullWidthLines_ = static_cast<int>(starts.size());
  const bool needsScrollBar = contentHeight() > height();
  if (needsScrollBar)
    starts = breakLines(fullWidth - verticalScrollBar()->sizeHint().width());
  lineStarts_ = std::move(starts);

  QScrollBar* bar = verticalScrollBar();
  const int total = static_cast<int>(lineCount() * lineHeight());
  bar->setSingleStep(static_cast<int>(lineHeight()));
  bar->setPageStep(std::max(1, height()));
  bar->setRange(0, needsScrollBar ? std::max(0, total - height()) : 0);
  setVerticalScrollBarPolicy(needsScrollBar ? Qt::ScrollBarAlwaysOn
                                            : Qt::ScrollBarAlwaysOff);
}

QSize ResultView::sizeHint() const {
  return {screen_style::dividerWidth, contentHeight()};
}

QSize ResultView::minimumSizeHint() const {
  return {40, static_cast<int>(lineHeight())};
}

void ResultView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  relayout();
}

void ResultView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), QColor::fromRgba(colours::background));
  if (text_.isEmpty()) return;
  painter.setFont(font());
  painter.setPen(QColor::fromRgba(colours::text));

  const qreal height = lineHeight();
  const int offset = verticalScrollBar()->value();
  const qreal right = viewport()->width() - 1;
  const qsizetype first = std::max<qsizetype>(
      0, static_cast<qsizetype>((offset + event->rect().top()) / height));
  const qsizetype last = std::min(
      lineCount(),
      static_cast<qsizetype>((offset + event->rect().bottom()) / height) + 1);
  const qreal ascent = advances_.metrics().ascent();
  const qreal leading = (height - advances_.metrics().height()) / 2;
  for (qsizetype line = first; line < last; ++line) {
    const qreal top = line * height - offset;
    painter.drawText(QPointF(right - lineWidth(line), top + leading + ascent),
                     lineText(line));
  }
}
