// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

// What the calculator's read-only text widgets share: the standard actions
// of their context menus and the X11 primary selection.

// Adds an action named `name` (as Qt's own text widgets name theirs, e.g.
// "edit-copy") with the standard shortcut `key`, enabled or not.
QAction* addTextAction(QMenu& menu, const QString& label, const char* name,
                       QKeySequence::StandardKey key, bool enabled);

// Offers a mouse selection for middle-click pasting, where the desktop has a
// primary selection.
void offerSelection(const QString& selected);
