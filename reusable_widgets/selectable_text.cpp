// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reusable_widgets/selectable_text.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

#include "reusable_widgets/text_menu.h"

// An event filter that passes focus changes and keyboard menu requests on the focus widget, and
// the surface's mouse events, on to its SelectableText.
class SelectableText::Mouse : public QObject {
 public:
  Mouse(SelectableText& text, QWidget& widget, QWidget& surface)
      : text_(text), widget_(widget), surface_(surface) {}

  // Returning true consumes the event so the watched object never sees it; false lets it pass on.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Gaining or losing the focus shows or hides the caret and the focus
    // ring: the text is painted again.
    if (watched == &widget_ && (event->type() == QEvent::FocusIn ||
                                event->type() == QEvent::FocusOut)) {
      text_.showSelection();
      return false;
    }
    // The Menu key and Shift+F10 open the menu at once, before the widget's
    // own key handling (which may wait for an evaluation).
    if (watched == &widget_ && event->type() == QEvent::KeyPress &&
        opensContextMenu(*static_cast<QKeyEvent*>(event))) {
      text_.openContextMenu();
      return true;
    }
    // A context-menu request not made by the mouse opens at menuPosition; a mouse one on the
    // surface is handled below, at the pointer.
    if (watched == &widget_ && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() !=
            QContextMenuEvent::Mouse) {
      text_.openContextMenu();
      return true;
    }
    if (watched != &surface_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons are the widget's.
        if (mouse->button() != Qt::LeftButton) return false;
        const QPointF position = mouse->position();
        // Shift keeps anchor_ and moves only the cursor, extending the selection; a plain press
        // puts both ends at the same boundary.
        const bool extend = mouse->modifiers() & Qt::ShiftModifier;
        // The position and flag are captured by value, since the change may run later through the
        // door.
        text_.throughDoor([&text = text_, position, extend] {
          const qsizetype at = text.boundaryAt(position);
          text.setSelection(extend ? text.anchor_ : at, at);
        });
        return true;
      }
      case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a drag with the left button held changes the selection, but every move on the
        // surface is consumed.
        if (mouse->buttons() & Qt::LeftButton)
          text_.throughDoor([&text = text_, position = mouse->position()] {
            text.setSelection(text.anchor_, text.dragTo(position));
          });
        return true;
      }
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
          text_.throughDoor([&text = text_] {
            // After a left release, only a non-empty selection is passed to offerSelection.
            if (text.hasSelection()) offerSelection(text.selectedText());
          });
        return true;
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
          text_.throughDoor([&text = text_] { text.selectAll(); });
        return true;
      case QEvent::ContextMenu: {
        QMenu* menu = text_.createContextMenu();
        // The menu deletes itself once it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      default: return false;
    }
  }

 private:
  SelectableText& text_;
  QWidget& widget_;   // takes the focus
  QWidget& surface_;  // takes the mouse
};

SelectableText::SelectableText(QWidget& widget, QWidget& surface)
    : widget_(widget), mouse_(std::make_unique<Mouse>(*this, widget, surface)) {
  surface.installEventFilter(mouse_.get());
  // The widget is filtered separately only when it is not the surface, so no widget gets the
  // filter twice.
  if (&widget != &surface) widget.installEventFilter(mouse_.get());
}

SelectableText::~SelectableText() = default;

QString SelectableText::selectedText() const {
  return text().mid(selectionStart(), selectionEnd() - selectionStart());
}

void SelectableText::setSelection(qsizetype anchor, qsizetype cursor) {
  const qsizetype start = selectionStart();
  const qsizetype end = selectionEnd();
  const bool hadSelection = hasSelection();
  const qsizetype oldCursor = cursor_;
  // Both ends are clamped to the text; for example, setSelection(-3, 99) on a five-character text
  // gives 0 and 5.
  anchor_ = std::clamp<qsizetype>(anchor, 0, text().size());
  cursor_ = std::clamp<qsizetype>(cursor, 0, text().size());
  showSelection();
  // An empty selection that moves with the caret is no selection change.
  const bool selectionChanged =
      (hadSelection || hasSelection()) &&
      (start != selectionStart() || end != selectionEnd());
  // Assistive technology hears of any selection or caret change; a caret move alone sends only the
  // cursor event.
  if (selectionChanged || oldCursor != cursor_)
    announceSelection(selectionChanged);
}

void SelectableText::announceSelection(bool selectionChanged) const {
  if (!QAccessible::isActive()) return;
  if (selectionChanged) {
    QAccessibleTextSelectionEvent selection(&widget_,
                                            static_cast<int>(selectionStart()),
                                            static_cast<int>(selectionEnd()));
    selection.setCursorPosition(static_cast<int>(cursor_));
    QAccessible::updateAccessibility(&selection);
  }
  QAccessibleTextCursorEvent caret(&widget_, static_cast<int>(cursor_));
  QAccessible::updateAccessibility(&caret);
}

// The changed span is found as the common prefix, then the common suffix; for example, "12+3"
// becoming "12*3" gives start 2, tail 1, one character removed and one inserted.
void SelectableText::announceTextChange(const QString& before) const {
  if (!QAccessible::isActive()) return;
  const QString& after = text();
  const QChar* const old = before.constData();
  const QChar* const now = after.constData();
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype start = 0;
  while (start < shorter && old[start] == now[start]) ++start;
  qsizetype tail = 0;  // characters equal at both ends, after `start`
  // Bounding the suffix by shorter - start keeps it from reusing prefix characters; for example,
  // "11" becoming "111" gives start 2, tail 0 and one character inserted.
  while (tail < shorter - start &&
         old[before.size() - 1 - tail] == now[after.size() - 1 - tail])
    ++tail;
  const qsizetype removed = before.size() - start - tail;
  const qsizetype inserted = after.size() - start - tail;
  if (removed > 0 || inserted > 0) {
    // The reported removed and inserted texts are each cut to at most kMaxEventText characters.
    QAccessibleTextUpdateEvent changed(
        &widget_, static_cast<int>(start),
        before.mid(start, std::min(removed, kMaxEventText)),
        after.mid(start, std::min(inserted, kMaxEventText)));
    changed.setCursorPosition(static_cast<int>(cursor_));
    QAccessible::updateAccessibility(&changed);
  }
  // The caret event is sent even when the text did not change.
  QAccessibleTextCursorEvent caret(&widget_, static_cast<int>(cursor_));
  QAccessible::updateAccessibility(&caret);
}

void SelectableText::openContextMenu() {
  QMenu* menu = createContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu is placed at menuPosition, mapped to screen coordinates from the widget.
  popupForKeyboard(*menu, widget_.mapToGlobal(menuPosition()), widget_);
}

void SelectableText::selectAll() { setSelection(0, text().size()); }

// With a door set, the change is handed to it, and it may run the change later; without one the
// change runs at once. Mouse selection changes and menu actions all go through here.
void SelectableText::throughDoor(Change change) {
  if (door_)
    door_(std::move(change));
  else
    change();
}

void SelectableText::copy() const {
  if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

// The enabled state is fixed when the menu is built: menuCopyEnabled_ if set, else whether there
// is a selection. When triggered, menuCopy_ likewise replaces copy().
QAction* SelectableText::addCopyAction(QMenu& menu) {
  QAction* action = addTextAction(
      menu, QCoreApplication::translate("SelectableText", "&Copy"), "edit-copy",
      QKeySequence::Copy,
      menuCopyEnabled_ ? menuCopyEnabled_() : hasSelection());
  QObject::connect(action, &QAction::triggered, action, [this] {
    throughDoor([this] {
      if (menuCopy_)
        menuCopy_();
      else
        copy();
    });
  });
  return action;
}

QAction* SelectableText::addSelectAllAction(QMenu& menu) {
  // Select All is disabled when the text is empty or already wholly selected.
  const bool allSelected =
      selectionStart() == 0 && selectionEnd() == text().size();
  QAction* action = addTextAction(
      menu, QCoreApplication::translate("SelectableText", "Select All"),
      "select-all", QKeySequence::SelectAll, !text().isEmpty() && !allSelected);
  QObject::connect(action, &QAction::triggered, action,
                   [this] { throughDoor([this] { selectAll(); }); });
  return action;
}
