// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator_screen/model/button_keys.h"

#include "typed_keys/typed_keys.h"

const ButtonKey* buttonForKeyCode(ButtonKey::Match match, int key,
                                  Qt::KeyboardModifiers modifiers) {
  // A PlainKeyCode lookup with a shortcut modifier returns before the table is searched.
  if (match == ButtonKey::Match::PlainKeyCode &&
      typed_keys::makesShortcut(modifiers))
    return nullptr;
  // Searches all 24 entries in order; the first with both this match kind and this key code is
  // returned.
  for (const ButtonKey& button : kButtonKeys)
    if (button.match == match && button.key == key) return &button;
  return nullptr;
}
