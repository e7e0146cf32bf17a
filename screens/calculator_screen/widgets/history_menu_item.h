// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QKeyEvent;
class QMenu;

// Whether `event` is the history window's key (the key table's History
// row, Ctrl+H), in the calculator window and in the history window itself.
bool opensHistory(const QKeyEvent& event);

// Adds "History" (Ctrl+H), after a separator, to the display's and the
// result line's context menus; nothing when `open` is empty.
void addHistoryItem(QMenu& menu, const std::function<void()>& open);
