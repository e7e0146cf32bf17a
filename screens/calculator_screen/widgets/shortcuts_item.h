// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QMenu;

// The "Keyboard Shortcuts" item that the display's and the result line's
// context menus end with, after a separator: it runs `open`. Nothing is added
// without `open`.
void addShortcutsItem(QMenu& menu, const std::function<void()>& open);
