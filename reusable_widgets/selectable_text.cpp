// SPDX-FileCopyrightText: 2026 Quorvel Calculator contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/selectable_text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include "reusable_widgets/text_menu.h"

class SelectableText::Mouse : public QObject {
 public:
  explicit Mouse(SelectableText& text) : text_(text) {}

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons are the widget's.
        if (mouse->button() != Qt::LeftButton) return false;
        const qsizetype at = text_.boundaryAt(mouse->position());
        const bool extend = mouse->modifiers() & Qt::ShiftModifier;
        text_.setSelection(extend ? text_.anchor_ : at, at);
        return true;
      }
      case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
          text_.setSelection(text_.anchor_, text_.dragTo(mouse->position()));
        return true;
      }
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            text_.hasSelection())
          offerSelection(text_.selectedText());
        return true;
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
          text_.selectAll();
        return true;
      case QEvent::ContextMenu: {
        QMenu* menu = text_.createContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      default: return false;
    }
  }

 private:
  SelectableText& text_;
};

SelectableText::SelectableText(QWidget& surface)
    : mouse_(std::make_unique<Mouse>(*this)) {
  surface.installEventFilter(mouse_.get());
}

SelectableText::~SelectableText() = default;

QString SelectableText::selectedText() const {
  return text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void SelectableText::setSelection(qsizetype anchor, qsizetype cursor) {
  anchor_ = std::clamp<qsizetype>(anchor, 0, text().size());
  cursor_ = std::clamp<qsizetype>(cursor, 0, text().size());
  showSelection();
}

void SelectableText::selectAll() { setSelection(0, text().size()); }

void SelectableText::copy() const {
  if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

QAction* SelectableText::addCopyAction(QMenu& menu) {
  QAction* action = addTextAction(
      menu, QCoreApplication::translate("SelectableText", "&Copy"), "edit-copy",
      QKeySequence::Copy, hasSelection());
  QObject::connect(action, &QAction::triggered, action, [this] { copy(); });
  return action;
}

QAction* SelectableText::addSelectAllAction(QMenu& menu) {
  const bool allSelected =
      selectionStart() == 0 && selectionEnd() == text().size();
  QAction* action = addTextAction(
      menu, QCoreApplication::translate("SelectableText", "Select All"),
      "select-all", QKeySequence::SelectAll, !text().isEmpty() && !allSelected);
  QObject::connect(action, &QAction::triggered, action,
                   [this] { selectAll(); });
  return action;
}
