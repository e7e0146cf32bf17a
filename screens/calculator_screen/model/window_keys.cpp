// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/window_keys.h"

namespace {

// Returns the first matching row. Rows whose action is None are skipped, so keys such as Up or
// Ctrl+C never match.
const WindowKey* actionRowOf(QKeyCombination pressed) {
  for (const WindowKey& row : kWindowKeys) {
    if (row.action == WindowAction::None) continue;
    // Unused slots hold Qt::Key_unknown. Skipping them keeps a pressed Key_unknown from matching a
    // short row's padding.
    for (const QKeyCombination& key : row.keys)
      if (key.key() != Qt::Key_unknown && key == pressed) return &row;
  }
  return nullptr;
}

}  // namespace

const WindowKey* windowActionKey(int key, Qt::KeyboardModifiers modifiers) {
  // The keypad bit is dropped, so Ctrl+keypad 0 matches the row's Ctrl+0.
  const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
  const auto code = static_cast<Qt::Key>(key);
  if (const WindowKey* row = actionRowOf(QKeyCombination(held, code)))
    return row;
  // The Shift that types the sign ("?", "+") belongs to the sign.
  const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
  // The exact combination is tried first, so Ctrl+Shift+Slash matches its own key. Only afterwards
  // is Shift dropped: Ctrl+Shift+Plus retries as Ctrl+Plus and gives ZoomIn. Ctrl+Shift+H is a
  // letter, so it is not retried and gives null.
  if ((held & Qt::ShiftModifier) && !letter)
    return actionRowOf(QKeyCombination(held & ~Qt::ShiftModifier, code));
  return nullptr;
}
