// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/modal_barrier.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "reusable_widgets/colours.h"
#include "typed_keys/typed_keys.h"

namespace {
constexpr int kInsetX = 40;
constexpr int kInsetY = 24;
constexpr int kMaxContentWidth = 560;
}  // namespace

ModalBarrier::ModalBarrier(QWidget* content, QWidget* covered, QWidget* parent)
    : QWidget(parent), content_(content), covered_(covered) {
  content_->setParent(this);
  parent->installEventFilter(this);
  hide();
}

void ModalBarrier::open() {
  if (isOpen()) return;
  focusBefore_ = window()->focusWidget();
  setGeometry(parentWidget()->rect());
  placeContent();
  show();
  raise();
  QWidget* target = content_;
  for (QWidget* child : content_->findChildren<QWidget*>()) {
    if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled()) {
      target = child;
      break;
    }
  }
  target->setFocus(Qt::PopupFocusReason);
  covered_->setEnabled(false);
}

void ModalBarrier::dismiss() {
  if (!isOpen()) return;
  covered_->setEnabled(true);
  // The focus goes back before the barrier hides, so that it never passes
  // through whatever comes next in the Tab order.
  if (focusBefore_) focusBefore_->setFocus(Qt::PopupFocusReason);
  hide();
}

void ModalBarrier::placeContent() {
  const int width =
      std::min(kMaxContentWidth, std::max(0, this->width() - 2 * kInsetX));
  const int wanted = content_->hasHeightForWidth()
                         ? content_->heightForWidth(width)
                         : content_->sizeHint().height();
  const int height =
      std::min(wanted, std::max(0, this->height() - 2 * kInsetY));
  QRect area(0, 0, width, height);
  area.moveCenter(rect().center());
  content_->setGeometry(area);
}

bool ModalBarrier::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize &&
      isOpen()) {
    setGeometry(parentWidget()->rect());
    placeContent();
  }
  return QWidget::eventFilter(watched, event);
}

void ModalBarrier::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(rect(), QColor::fromRgba(colours::barrier));
}

void ModalBarrier::mousePressEvent(QMouseEvent* event) {
  // Presses inside the content reach its widgets first; one that arrives
  // here fell on the barrier.
  if (!content_->geometry().contains(event->position().toPoint())) dismiss();
  event->accept();
}

void ModalBarrier::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    dismiss();
    event->accept();
    return;
  }
  // Nothing passes to the covered screen; a typed character is refused.
  if (typed_keys::typesCharacter(event->modifiers(), event->text()))
    emit inputRefused();
  event->accept();
}
