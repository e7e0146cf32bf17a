// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAction;
class QMenu;

// The "Group Digits" check item of the display's and the result line's
// context menus, after a separator, checked while grouping is `on`. Its
// `toggled` signal is the user's wish; the owner applies it.
QAction* addGroupingAction(QMenu& menu, bool on);
