// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

#include "calculator_screen/model/window_keys.h"

// One line of the shortcuts window, in the program's language.
struct ShortcutRow {
  KeyGroup group;
  QString description;  // "Power", "Zooms in"
  QString keys;         // as the desktop names them: "^", "Ctrl++, Ctrl+="
  QString
      keyWords;  // for speech: "caret", "Control plus or Control equals sign"
};

// Every button's key (kButtonKeys, named by its button) and every row of
// kWindowKeys, grouped in KeyGroup's order: within a group the digits
// first, 0 to 9, then the other buttons in the grid's order, then the keys
// without buttons in the table's order.
std::vector<ShortcutRow> shortcutRows();

// A group's heading, in the program's language.
QString groupTitle(KeyGroup group);
