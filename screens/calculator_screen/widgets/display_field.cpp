// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/widgets/display_field.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "calculator_screen/widgets/grouping_action.h"
#include "calculator_screen/widgets/history_menu_item.h"
#include "calculator_screen/widgets/screen_style.h"
#include "calculator_screen/widgets/shortcuts_item.h"
#include "reusable_widgets/colours.h"
#include "reusable_widgets/text_menu.h"

namespace {
constexpr qreal kSidePadding = 2;
constexpr int kVerticalPadding = 8;
// A notch is 120 units of angleDelta, so one notch scrolls 48 pixels.
constexpr qreal kWheelStep = 48;  // pixels per wheel notch
}  // namespace

DisplayField::DisplayField(QWidget* parent)
    : QWidget(parent),
      SelectableText(*this, *this),
      ruler_(screen_style::displayFont()) {
  setFont(screen_style::displayFont());
  // No focus until clicked, tabbed into or asked for: the window opens with
  // nothing focused, by design, so stray keys at start-up enter nothing.
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::IBeamCursor);
  setAttribute(Qt::WA_InputMethodEnabled, false);  // keys arrive as key events
  // paintEvent fills its whole rect with the background, so Qt need not erase the widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  //: The calculator's display field, where the expression is entered.
  setAccessibleName(tr("Display"));
  setAccessibleDescription(tr("The entered expression"));
}

// Each callback may be empty, and every use checks it before calling.
void DisplayField::setInput(Input input) { input_ = std::move(input); }

void DisplayField::setText(const QString& text) {
  const QString& old = ruler_.text();
  // The same data pointer with the same size is the same shared string, so nothing has changed and
  // nothing is announced.
  if (text.constData() == old.constData() && text.size() == old.size()) return;
  const QString before = old;  // shared, not copied
  ruler_.setText(text);
  resetSelection(text.size());
  // A shorter text can lower maximumScroll, so the old offset is clamped back into [0,
  // maximumScroll].
  scroll_ = std::clamp(scroll_, 0.0, maximumScroll());
  update();
  // Assistive technology hears only the changed span: typing after a long
  // expression sends one character, not the whole text.
  announceTextChange(before);
}

void DisplayField::setTextFont(const QFont& font) {
  // Whether the view showed the end is judged with the old font. If it did, the view stays at the
  // end of the remeasured text; otherwise the offset is only clamped.
  const bool atEnd = scroll_ >= maximumScroll();
  setFont(font);
  ruler_.setFont(font);
  scroll_ = atEnd ? maximumScroll() : std::clamp(scroll_, 0.0, maximumScroll());
  // sizeHint's height follows the font's line height.
  updateGeometry();
  update();
}

qreal DisplayField::maximumScroll() const {
  // The result is zero when the whole text fits; originX then right-aligns the text instead of
  // scrolling it.
  return std::max(0.0, ruler_.width() - textArea().width());
}

void DisplayField::setScrollOffset(qreal offset) {
  const qreal clamped = std::clamp(offset, 0.0, maximumScroll());
  if (clamped == scroll_) return;
  scroll_ = clamped;
  update();
}

void DisplayField::scrollToEnd() { setScrollOffset(maximumScroll()); }

void DisplayField::setDigitGrouping(bool on) {
  if (on == ruler_.grouping()) return;
  const bool atEnd = scroll_ >= maximumScroll();
  ruler_.setGrouping(on);
  scroll_ = atEnd ? maximumScroll() : std::clamp(scroll_, 0.0, maximumScroll());
  update();
}

std::pair<qsizetype, qsizetype> DisplayField::visibleRange() const {
  if (text().isEmpty()) return {0, 0};
  const QRectF area = textArea();
  const qreal origin = originX();
  const qsizetype first = ruler_.boundaryAt(area.left() - origin);
  // Area edges are turned into text coordinates by subtracting the origin.
  const qsizetype last = ruler_.boundaryAt(area.right() - origin);
  // Include the characters cut by either edge.
  return {std::max<qsizetype>(0, first - 1), std::min(text().size(), last + 1)};
}

QRectF DisplayField::textArea() const {
  return QRectF(rect()).adjusted(kSidePadding, 0, -kSidePadding, 0);
}

qreal DisplayField::originX() const {
  const QRectF area = textArea();
  // Example: in a widget 204 wide the area is [2, 202], and a 50-pixel text starts at 152,
  // right-aligned. Wider text starts scroll_ pixels left of the area.
  if (ruler_.width() <= area.width()) return area.right() - ruler_.width();
  return area.left() - scroll_;
}

QRectF DisplayField::characterRect(qsizetype index) const {
  // An index outside the text gets an empty rect.
  if (index < 0 || index >= text().size()) return {};
  const qreal left = originX() + ruler_.x(index);
  // The gap before the next character is not part of this one.
  const qreal right =
      originX() + ruler_.x(index + 1) - ruler_.gapBefore(index + 1);
  return QRectF(left, 0, right - left, height());
}

qsizetype DisplayField::boundaryAtPoint(qreal widgetX) const {
  return ruler_.boundaryAt(widgetX - originX());
}

QSize DisplayField::sizeHint() const {
  const int line =
      static_cast<int>(std::ceil(ruler_.advances().metrics().height()));
  return {screen_style::dividerWidth, line + 2 * kVerticalPadding};
}

QSize DisplayField::minimumSizeHint() const {
  return {40, sizeHint().height()};
}

void DisplayField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(colours::background));
  const QRectF area = textArea();
  painter.setClipRect(area);
  painter.setFont(font());
  const QFontMetricsF& metrics = ruler_.advances().metrics();
  const qreal baseline =
      area.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  painter.setPen(QColor::fromRgba(colours::text));

  if (text().isEmpty()) {
    // The "0" is only painted and is never part of text(), so an empty display still reads as
    // zero.
    const QString hint = QStringLiteral("0");
    painter.drawText(
        QPointF(area.right() - metrics.horizontalAdvance(hint), baseline),
        hint);
    return;
  }

  const qreal origin = originX();
  // The highlight ends before the gap preceding selectionEnd, so no trailing gap is coloured. It
  // is inset vertically by half the padding on each side.
  if (hasSelection()) {
    const QColor highlight = QColor::fromRgba(colours::selection);
    const qreal left = origin + ruler_.x(selectionStart());
    const qreal right =
        origin + ruler_.x(selectionEnd()) - ruler_.gapBefore(selectionEnd());
    painter.fillRect(QRectF(left, area.top() + kVerticalPadding / 2.0,
                            right - left, area.height() - kVerticalPadding),
                     highlight);
  }
  // Only the visible characters are drawn, so a very long text costs no more than its visible
  // span.
  const auto [first, last] = visibleRange();
  if (!ruler_.grouping()) {
    painter.drawText(QPointF(origin + ruler_.x(first), baseline),
                     text().mid(first, last - first));
    return;
  }
  // Grouped: each group where its gap puts it.
  qsizetype group = first;
  // A group runs up to the next index with a gap, or to `last`, and is drawn at its own x, which
  // already includes the gaps before it. Example: gaps before 1 and 4 in a seven-character slice
  // draw [0,1), [1,4) and [4,7).
  for (qsizetype i = first + 1; i <= last; ++i) {
    if (i < last && ruler_.gapBefore(i) == 0) continue;
    painter.drawText(QPointF(origin + ruler_.x(group), baseline),
                     text().mid(group, i - group));
    group = i;
  }
}

void DisplayField::keyPressEvent(QKeyEvent* event) {
  // The screen's key handler comes first. Only keys it declines reach the field's copy,
  // select-all, paste and Home/End scrolling.
  if (input_.key && input_.key(*event)) {
    event->accept();
    return;
  }
  // Keys the calculator has no use for: the field's own non-editing keys.
  if (event->matches(QKeySequence::Copy)) {
    copy();
  } else if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
  } else if (event->matches(QKeySequence::Paste)) {
    pasteClipboard();
  } else if (event->key() == Qt::Key_Home) {
    setScrollOffset(0);
  } else if (event->key() == Qt::Key_End) {
    scrollToEnd();
  } else {
    // An ignored key goes on to the parent widget.
    event->ignore();
    return;
  }
  event->accept();
}

void DisplayField::mousePressEvent(QMouseEvent* event) {
  // The left button selects (SelectableText). The X11 habit: a middle click
  // pastes the primary selection.
  if (event->button() == Qt::MiddleButton &&
      QGuiApplication::clipboard()->supportsSelection()) {
    // An empty selection text pastes nothing, as in pasteFrom.
    pasteFrom(QClipboard::Selection);
    return;
  }
  event->ignore();
}

qsizetype DisplayField::boundaryAt(const QPointF& pos) const {
  return boundaryAtPoint(pos.x());
}

qsizetype DisplayField::dragTo(const QPointF& pos) {
  const QRectF area = textArea();
  const qreal x = pos.x();
  // Dragging past an edge scrolls the text along.
  if (x < area.left())
    setScrollOffset(scroll_ - (area.left() - x));
  else if (x > area.right())
    setScrollOffset(scroll_ + (x - area.right()));
  // The boundary is taken at the clamped x, so a drag past an edge selects up to the edge's
  // character.
  return boundaryAtPoint(std::clamp(x, area.left(), area.right()));
}

QPoint DisplayField::menuPosition() const {
  const QRectF area = textArea();
  // The menu opens at the bottom edge under the caret, kept inside the text area. With empty text
  // it opens at the right edge, where the hint is drawn.
  const qreal caret =
      text().isEmpty() ? area.right() : originX() + ruler_.x(cursorPosition());
  return {static_cast<int>(std::clamp(caret, area.left(), area.right())),
          height()};
}

void DisplayField::wheelEvent(QWheelEvent* event) {
  const QPoint pixels = event->pixelDelta();
  const QPoint angle = event->angleDelta();
  qreal delta = 0;
  // Pixel deltas are used as they are, and otherwise the angle delta is converted by notches.
  // Horizontal motion wins over vertical. A positive delta lowers scroll_ and shows earlier text.
  if (!pixels.isNull())
    delta = pixels.x() != 0 ? pixels.x() : pixels.y();
  else
    delta = (angle.x() != 0 ? angle.x() : angle.y()) / 120.0 * kWheelStep;
  const qreal before = scroll_;
  setScrollOffset(scroll_ - delta);
  // The event is accepted only if the view moved, so a wheel turned at either end propagates to
  // the parent.
  event->setAccepted(scroll_ != before);
}

QMenu* DisplayField::createContextMenu() {
  auto* menu = new QMenu(this);
  const auto add = [menu](const QString& label, const char* name,
                          QKeySequence::StandardKey key, bool enabled) {
    return addTextAction(*menu, label, name, key, enabled);
  };
  const QString clip = QGuiApplication::clipboard()->text();
  // Paste is enabled only for non-empty clipboard text that the pasteAccepted callback accepts.
  const bool pasteOk =
      !clip.isEmpty() && input_.pasteAccepted && input_.pasteAccepted(clip);

  // Undo, Redo, Cut and Delete are always disabled here, and nothing is connected to them.
  add(tr("&Undo"), "edit-undo", QKeySequence::Undo, false);
  add(tr("&Redo"), "edit-redo", QKeySequence::Redo, false);
  menu->addSeparator();
  add(tr("Cu&t"), "edit-cut", QKeySequence::Cut, false);
  addCopyAction(*menu);
  QAction* pasteAction =
      add(tr("&Paste"), "edit-paste", QKeySequence::Paste, pasteOk);
  connect(pasteAction, &QAction::triggered, this,
          &DisplayField::pasteClipboard);
  add(tr("Delete"), "edit-delete", QKeySequence::UnknownKey, false);
  menu->addSeparator();
  addSelectAllAction(*menu);
  // Toggling the item only emits groupingRequested. The field's grouping changes only through
  // setDigitGrouping.
  connect(addGroupingAction(*menu, digitGrouping()), &QAction::toggled, this,
          &DisplayField::groupingRequested);
  addHistoryItem(*menu, historyOpener_);
  addShortcutsItem(*menu, openShortcuts_);
  return menu;
}

void DisplayField::pasteClipboard() { pasteFrom(QClipboard::Clipboard); }

void DisplayField::pasteFrom(QClipboard::Mode mode) {
  const QString clip = QGuiApplication::clipboard()->text(mode);
  // With an empty clipboard or no paste callback, nothing happens.
  if (!clip.isEmpty() && input_.paste) input_.paste(clip);
}

void DisplayField::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A wider widget can lower maximumScroll. The offset is only clamped and is not pinned to the
  // end, unlike after a font or grouping change.
  scroll_ = std::clamp(scroll_, 0.0, maximumScroll());
}
