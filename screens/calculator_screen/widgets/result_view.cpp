// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/result_view.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "calculator_screen/widgets/history_menu_item.h"
#include "calculator_screen/widgets/screen_style.h"
#include "reusable_widgets/colours.h"
#include "reusable_widgets/focus_ring.h"

ResultView::ResultView(QWidget* parent)
    : QAbstractScrollArea(parent),
      SelectableText(*this, *viewport()),
      advances_(screen_style::resultFont()) {
  setFont(screen_style::resultFont());
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // A slim scroll bar in the screen's colours rather than the desktop's.
  verticalScrollBar()->setStyleSheet(screen_style::scrollBarStyle());
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setCursor(Qt::IBeamCursor);
  //: The line that shows the result of "=".
  setAccessibleName(tr("Result"));
  setAccessibleDescription(tr("The result of the last evaluation"));
}

void ResultView::setText(const QString& text) {
  if (text.constData() == text_.constData() && text.size() == text_.size())
    return;
  const QString before = text_;  // shared, not copied
  text_ = text;
  resetSelection(0);
  relayout();
  verticalScrollBar()->setValue(0);
  updateGeometry();
  viewport()->update();
  // Assistive technology hears the new result, also when C empties it.
  announceTextChange(before);
}

void ResultView::showSelection() { viewport()->update(); }

QMenu* ResultView::createContextMenu() {
  auto* menu = new QMenu(this);
  addCopyAction(*menu);
  menu->addSeparator();
  addSelectAllAction(*menu);
  addHistoryItem(*menu, historyOpener_);
  return menu;
}

QPoint ResultView::menuPosition() const {
  // Below the caret's line, at the caret: the right edge of the character
  // before it, or the left edge of the first one.
  const qsizetype caret = cursorPosition();
  QPointF at(width() - 1, height());
  if (!text_.isEmpty()) {
    const QRectF beside =
        caret > 0 ? characterRect(caret - 1) : characterRect(0);
    at = QPointF(caret > 0 ? beside.right() : beside.left(), beside.bottom());
  }
  return {std::clamp(static_cast<int>(at.x()), 0, width() - 1),
          std::clamp(static_cast<int>(at.y()), 0, height())};
}

qsizetype ResultView::lineOf(qsizetype index) const {
  const auto after =
      std::upper_bound(lineStarts_.begin(), lineStarts_.end(), index);
  return std::max<qsizetype>(0, (after - lineStarts_.begin()) - 1);
}

qreal ResultView::lineLeft(qsizetype line) const {
  return viewport()->width() - 1 - lineWidth(line);
}

QRectF ResultView::characterRect(qsizetype index) const {
  if (index < 0 || index >= text_.size()) return {};
  const qsizetype line = lineOf(index);
  qreal x = lineLeft(line);
  const QChar* data = text_.constData();
  for (qsizetype i = lineStarts_[static_cast<size_t>(line)]; i < index; ++i)
    x += advances_.of(data[i]);
  const qreal top = line * lineHeight() - verticalScrollBar()->value();
  return QRectF(x, top, advances_.of(data[index]), lineHeight())
      .translated(viewport()->pos());
}

qsizetype ResultView::boundaryAtPoint(const QPoint& widgetPos) const {
  return boundaryAt(widgetPos - viewport()->pos());
}

qsizetype ResultView::boundaryAt(const QPointF& pos) const {
  if (text_.isEmpty()) return 0;
  const qreal y = pos.y() + verticalScrollBar()->value();
  const qsizetype line = std::clamp<qsizetype>(
      static_cast<qsizetype>(std::floor(y / lineHeight())), 0, lineCount() - 1);
  if (y < 0) return 0;
  if (y >= lineCount() * lineHeight()) return text_.size();
  qreal x = lineLeft(line);
  const QChar* data = text_.constData();
  const qsizetype end = lineEnd(line);
  for (qsizetype i = lineStarts_[static_cast<size_t>(line)]; i < end; ++i) {
    const qreal w = advances_.of(data[i]);
    if (pos.x() < x + w / 2) return i;
    x += w;
  }
  return end;
}

qsizetype ResultView::caretOnLine(int step) const {
  // The caret keeps its place across the line, as far as the other line
  // reaches; past the first line it goes to the start, past the last to the
  // end.
  const qsizetype caret = cursorPosition();
  const qsizetype line = lineOf(caret);
  const qsizetype target = line + step;
  if (target < 0) return 0;
  if (target >= lineCount()) return text_.size();
  const QChar* data = text_.constData();
  qreal x = lineLeft(line);
  for (qsizetype i = lineStarts_[static_cast<size_t>(line)]; i < caret; ++i)
    x += advances_.of(data[i]);
  qreal left = lineLeft(target);
  const qsizetype end = lineEnd(target);
  for (qsizetype i = lineStarts_[static_cast<size_t>(target)]; i < end; ++i) {
    const qreal w = advances_.of(data[i]);
    if (x < left + w / 2) return i;
    left += w;
  }
  // The end of a line that goes on is the next line's start: stop before
  // its last character, so that the next press leaves this line.
  return target + 1 < lineCount() ? end - 1 : end;
}

qsizetype ResultView::dragTo(const QPointF& pos) {
  // Dragging past the top or bottom scrolls the lines along.
  QScrollBar* bar = verticalScrollBar();
  const qreal y = pos.y();
  if (y < 0)
    bar->setValue(bar->value() + static_cast<int>(y));
  else if (y > viewport()->height())
    bar->setValue(bar->value() + static_cast<int>(y - viewport()->height()));
  return boundaryAt(pos);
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

qsizetype ResultView::lineStart(qsizetype line) const {
  return lineStarts_[static_cast<size_t>(line)];
}

QString ResultView::lineText(qsizetype line) const {
  const qsizetype start = lineStart(line);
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
  const QColor highlight = QColor::fromRgba(colours::selection);
  for (qsizetype line = first; line < last; ++line) {
    const qreal top = line * height - offset;
    const qsizetype start = lineStarts_[static_cast<size_t>(line)];
    const qsizetype from = std::max(start, selectionStart());
    const qsizetype to = std::min(lineEnd(line), selectionEnd());
    if (from < to) {
      const QRectF head = characterRect(from).translated(-viewport()->pos());
      const QRectF tail = characterRect(to - 1).translated(-viewport()->pos());
      painter.fillRect(
          QRectF(head.left(), top, tail.right() - head.left(), height),
          highlight);
    }
    painter.drawText(QPointF(right - lineWidth(line), top + leading + ascent),
                     lineText(line));
  }
  if (hasFocus()) {
    painter.setClipping(false);
    focus_ring::paint(painter, QRectF(viewport()->rect()));
  }
}

bool ResultView::ownsKey(const QKeyEvent& event) {
  if (event.matches(QKeySequence::SelectAll)) return true;
  if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
    return false;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
  }
}

void ResultView::keyPressEvent(QKeyEvent* event) {
  if (!ownsKey(*event)) {
    event->ignore();
    return;
  }
  event->accept();
  if (event->matches(QKeySequence::SelectAll)) {
    throughDoor([this] { selectAll(); });
    return;
  }
  throughDoor([this, key = event->key(),
               shift = bool(event->modifiers() & Qt::ShiftModifier)] {
    moveCaret(key, shift);
  });
}

void ResultView::moveCaret(int key, bool shift) {
  const qsizetype anchor =
      shift ? (cursorPosition() == selectionStart() ? selectionEnd()
                                                    : selectionStart())
            : -1;
  qsizetype to = 0;
  switch (key) {
    case Qt::Key_Left: to = std::max<qsizetype>(0, cursorPosition() - 1); break;
    case Qt::Key_Right:
      to = std::min(text_.size(), cursorPosition() + 1);
      break;
    case Qt::Key_Up: to = caretOnLine(-1); break;
    case Qt::Key_Down: to = caretOnLine(1); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = text_.size(); break;
    default: return;
  }
  setSelection(anchor >= 0 ? anchor : to, to);
}
