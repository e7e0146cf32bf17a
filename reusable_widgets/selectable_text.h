// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

class QAction;
class QMenu;
class QObject;
class QPoint;
class QPointF;
class QWidget;

// What a read-only text widget does with its selection: one range between
// an anchor and the cursor, Copy, and the mouse of a read-only text. A left
// press places the cursor (with Shift it extends the selection), a drag
// selects, a double click selects everything, a release offers the
// selection to middle-click pasting, and the context menu is the widget's.
// The context menu opens at the pointer for a right click, and at the caret
// for the Menu key or Shift+F10 while the widget has the focus, with its
// first enabled item current. A widget derives from its QWidget class and
// from this.
class SelectableText {
 public:
  SelectableText(const SelectableText&) = delete;
  SelectableText& operator=(const SelectableText&) = delete;
  virtual ~SelectableText();

  virtual const QString& text() const = 0;

  bool hasSelection() const { return anchor_ != cursor_; }
  qsizetype cursorPosition() const { return cursor_; }
  qsizetype selectionStart() const { return std::min(anchor_, cursor_); }
  qsizetype selectionEnd() const { return std::max(anchor_, cursor_); }
  QString selectedText() const;
  void setSelection(qsizetype anchor, qsizetype cursor);
  void selectAll();
  void copy() const;
  // What the context menu's Copy does, and whether it is enabled: `copy()`,
  // with a selection, unless the owner gives another way (say, the way its
  // Ctrl+C copies).
  void setMenuCopy(std::function<void()> menuCopy,
                   std::function<bool()> menuCopyEnabled) {
    menuCopy_ = std::move(menuCopy);
    menuCopyEnabled_ = std::move(menuCopyEnabled);
  }

  // Every change the user asks of the selection (a click, a drag, a double
  // click, the menu's Select All, the widget's own selection keys) and the
  // menu's Copy pass through `door`, which applies each now or later, in
  // order (say, once a text about to be shown is there). Without a door
  // they apply at once.
  using Change = std::function<void()>;
  void setDoor(std::function<void(Change)> door) { door_ = std::move(door); }

  // The widget's context menu; the caller owns it.
  virtual QMenu* createContextMenu() = 0;
  // Opens the context menu at the caret, as the Menu key does, at once
  // (also while the door holds changes back: its actions go through the
  // door).
  void openContextMenu();

 protected:
  // Applies `change` through the door.
  void throughDoor(Change change);

  // `widget` is the one assistive technology sees; `surface` receives the
  // widget's mouse events: the widget itself, or the viewport of a scroll
  // area.
  SelectableText(QWidget& widget, QWidget& surface);

  // The text was replaced: the cursor stands at `position`, nothing is
  // selected. The widget repaints itself.
  void resetSelection(qsizetype position) { anchor_ = cursor_ = position; }

  // Tells assistive technology that the text changed from `before` to the
  // current text: one update event for the span that differs (found from
  // the common start and end, so typing at the end of a long text costs one
  // comparison and sends one character), then the caret. A change of more
  // than kMaxEventText characters carries only its first kMaxEventText
  // removed and inserted characters; the text itself is always whole.
  void announceTextChange(const QString& before) const;
  static constexpr qsizetype kMaxEventText = 4096;

  // The menu's Copy (enabled as setMenuCopy says, else with a selection)
  // and Select All (enabled while not everything is selected).
  QAction* addCopyAction(QMenu& menu);
  QAction* addSelectAllAction(QMenu& menu);

 private:
  class Mouse;

  // The character boundary nearest to a point of the surface.
  virtual qsizetype boundaryAt(const QPointF& surfacePos) const = 0;
  // A drag with the left button reached `surfacePos`, maybe past the text's
  // edge: scroll the text along; returns the boundary the selection extends
  // to.
  virtual qsizetype dragTo(const QPointF& surfacePos) = 0;
  // The selection or the focus changed: paint the text again.
  virtual void showSelection() = 0;
  // Where a context menu opened from the keyboard appears, in the widget's
  // coordinates: below the caret, inside the widget.
  virtual QPoint menuPosition() const = 0;

  // The caret, and the selection when it changed, to assistive technology.
  void announceSelection(bool selectionChanged) const;

  QWidget& widget_;               // the widget assistive technology sees
  std::unique_ptr<Mouse> mouse_;  // filters the surface's mouse events and
                                  // the widget's focus changes
  std::function<void()> menuCopy_;
  std::function<bool()> menuCopyEnabled_;
  std::function<void(Change)> door_;
  qsizetype anchor_ = 0;
  qsizetype cursor_ = 0;
};
