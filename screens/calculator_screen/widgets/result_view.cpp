// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/result_view.h"

#include <QGlyphRun>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "calculator_screen/model/result_digits.h"
#include "calculator_screen/speech/announcements.h"
#include "calculator_screen/widgets/grouping_action.h"
#include "calculator_screen/widgets/history_menu_item.h"
#include "calculator_screen/widgets/screen_style.h"
#include "calculator_screen/widgets/shortcuts_item.h"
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
  gaps_.setText(text_, 0);
  resetSelection(0);
  relayout();
  verticalScrollBar()->setValue(0);
  updateGeometry();
  viewport()->update();
  // Assistive technology hears the new result, also when C empties it.
  announceTextChange(before);
}

void ResultView::setTextFont(const QFont& font) {
  setFont(font);
  advances_ = CharAdvances(font);
  relayout();
  updateGeometry();
  viewport()->update();
}

void ResultView::showSelection() { viewport()->update(); }

QMenu* ResultView::createContextMenu() {
  auto* menu = new QMenu(this);
  // A result that does not fit its line: its number of digits, first.
  if (const QString count = digitCountText(); !count.isEmpty()) {
    menu->addAction(count)->setEnabled(false);
    menu->addSeparator();
  }
  addCopyAction(*menu);
  menu->addSeparator();
  addSelectAllAction(*menu);
  connect(addGroupingAction(*menu, digitGrouping()), &QAction::toggled, this,
          &ResultView::groupingRequested);
  addHistoryItem(*menu, historyOpener_);
  addShortcutsItem(*menu, openShortcuts_);
  return menu;
}

QString ResultView::digitCountText() const {
  if (fitsOneLine()) return {};
  const std::optional<ResultDigits> digits = resultDigits(text_);
  return digits ? announcements::digitCount(*digits) : QString();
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

void ResultView::setDigitGrouping(bool on) {
  if (on == gaps_.enabled()) return;
  gaps_.setEnabled(on);
  relayout();
  updateGeometry();
  viewport()->update();
}

qreal ResultView::gapBefore(qsizetype index, qsizetype start) const {
  return index > start && gaps_.before(index) ? DigitGaps::width(advances_) : 0;
}

qreal ResultView::xInLine(qsizetype line, qsizetype index) const {
  const qsizetype start = lineStart(line);
  const QChar* data = text_.constData();
  qreal x = 0;
  for (qsizetype i = start; i < index; ++i)
    x += gapBefore(i, start) + advances_.of(data[i]);
  // The gap before `index` belongs to it, unless it starts the next line.
  if (index < lineEnd(line)) x += gapBefore(index, start);
  return x;
}

QRectF ResultView::characterRect(qsizetype index) const {
  if (index < 0 || index >= text_.size()) return {};
  const qsizetype line = lineOf(index);
  const qreal x = lineLeft(line) + xInLine(line, index);
  const qreal top = line * lineHeight() - verticalScrollBar()->value();
  return QRectF(x, top, advances_.of(text_[index]), lineHeight())
      .translated(viewport()->pos());
}

qsizetype ResultView::boundaryInLine(qsizetype line, qreal x) const {
  const qsizetype start = lineStart(line);
  const qsizetype end = lineEnd(line);
  const QChar* data = text_.constData();
  qreal left = lineLeft(line);
  for (qsizetype i = start; i < end; ++i) {
    // A point in the gap before a character is nearest to the boundary
    // before it.
    left += gapBefore(i, start);
    const qreal w = advances_.of(data[i]);
    if (x < left + w / 2) return i;
    left += w;
  }
  return -1;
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
  const qsizetype at = boundaryInLine(line, pos.x());
  return at >= 0 ? at : lineEnd(line);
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
  const qreal x = lineLeft(line) + xInLine(line, caret);
  const qsizetype at = boundaryInLine(target, x);
  if (at >= 0) return at;
  // The end of a line that goes on is the next line's start: stop before
  // its last character, so that the next press leaves this line.
  const qsizetype end = lineEnd(target);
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
  return xInLine(line, lineEnd(line));
}

int ResultView::contentHeight() const {
  return static_cast<int>(fullWidthLines_ * lineHeight());
}

std::vector<qsizetype> ResultView::breakLines(qreal width) const {
  // Each line takes as many characters as fit, at least one. With grouping
  // on, a line that would end inside a group ends at the group's start
  // instead, if the line holds that gap.
  // Inside one run of digits, where every digit has the same advance, a
  // line is followed by lines just like it as long as the run goes on: they
  // are repeated without measuring their digits again (the sums are the
  // same additions, so the breaks are exactly those of measuring).
  bool sameDigits = true;
  for (char16_t d = u'1'; d <= u'9'; ++d)
    sameDigits = sameDigits && advances_.of(d) == advances_.of(u'0');
  const qsizetype size = text_.size();
  const QChar* data = text_.constData();
  std::vector<qsizetype> starts{0};
  qsizetype start = 0;
  while (start < size) {
    qreal used = 0;
    qsizetype next = start;  // the first character that does not fit
    for (; next < size; ++next) {
      const qreal w = gapBefore(next, start) + advances_.of(data[next]);
      if (used + w > width && next > start) break;
      used += w;
    }
    if (next >= size) break;
    qsizetype end = next;
    for (qsizetype g = next; g > start && g > next - digit_grouping::kGroupSize;
         --g) {
      if (gaps_.before(g)) {
        end = g;
        break;
      }
    }
    starts.push_back(end);
    // Repeat the line while it and the character that ended it stay in one
    // run of digits, keeping the groups in step.
    const qsizetype length = end - start;
    const auto [first, last] = gaps_.digitRun(start);
    if (sameDigits && first <= start && next < last &&
        (!gaps_.enabled() || length % digit_grouping::kGroupSize == 0)) {
      const qsizetype repeats = (last - 1 - next) / length;
      starts.reserve(starts.size() + static_cast<size_t>(repeats) + 2);
      for (qsizetype k = 1; k <= repeats; ++k)
        starts.push_back(end + k * length);
    }
    start = starts.back();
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
    const qreal baseline = top + leading + ascent;
    const qreal left = right - lineWidth(line);
    if (!gaps_.enabled()) {
      painter.drawText(QPointF(left, baseline), lineText(line));
      continue;
    }
    drawGrouped(painter, line, QPointF(left, baseline));
  }
  if (hasFocus()) {
    painter.setClipping(false);
    focus_ring::paint(painter, QRectF(viewport()->rect()));
  }
}

void ResultView::drawGrouped(QPainter& painter, qsizetype line,
                             const QPointF& origin) {
  const qsizetype start = lineStart(line);
  const qsizetype end = lineEnd(line);
  const QChar* data = text_.constData();
  // One glyph run with the gaps in its positions: no shaping, so a grouped
  // line costs no more than a plain one.
  if (!(rawFontOf_ == font())) {
    rawFont_ = QRawFont::fromFont(font());
    rawFontOf_ = font();
  }
  const QList<quint32> glyphs =
      rawFont_.glyphIndexesForString(text_.mid(start, end - start));
  if (glyphs.size() == end - start && !glyphs.contains(0)) {
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (qsizetype i = start; i < end; ++i) {
      x += gapBefore(i, start);
      positions.append(QPointF(x, 0));
      x += advances_.of(data[i]);
    }
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(origin, run);
    return;
  }
  // A character the font lacks: each group as text, where its gap puts it.
  qsizetype group = start;
  qreal groupLeft = origin.x();
  qreal x = origin.x();
  for (qsizetype i = start; i < end; ++i) {
    if (const qreal gap = gapBefore(i, start); gap > 0) {
      painter.drawText(QPointF(groupLeft, origin.y()),
                       text_.mid(group, i - group));
      x += gap;
      groupLeft = x;
      group = i;
    }
    x += advances_.of(data[i]);
  }
  painter.drawText(QPointF(groupLeft, origin.y()),
                   text_.mid(group, end - group));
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
