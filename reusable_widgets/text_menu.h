// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QPoint;
class QWidget;

// What the calculator's read-only text widgets share: the standard actions
// of their context menus and the X11 primary selection.

// Adds an action named `name` (as Qt's own text widgets name theirs, e.g.
// "edit-copy") with the standard shortcut `key`, enabled or not.
QAction* addTextAction(QMenu& menu, const QString& label, const char* name,
                       QKeySequence::StandardKey key, bool enabled);

// Whether `key` asks for the focused widget's context menu: the Menu key or
// Shift+F10, as on every desktop.
bool opensContextMenu(const QKeyEvent& key);

// Shows `menu`, the context menu of `owner`, at `globalPos` for the
// keyboard: its first enabled item is the current one, so that the menu and
// that item are what a screen reader hears and Down and Up move on from
// there. Once the menu has closed, assistive technology is told again that
// `owner` has the focus.
//
// Qt tells assistive technology that the owner's window became active
// whenever the menu's window takes the keyboard focus and when it gives it
// back; a screen reader then speaks the window and stays on it. So the
// current item is chosen once the menu's window has the focus, and the
// owner's focus is told once its window has the focus again.
void popupForKeyboard(QMenu& menu, const QPoint& globalPos, QWidget& owner);

// Offers a mouse selection for middle-click pasting, where the desktop has a
// primary selection.
void offerSelection(const QString& selected);
