// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window-level keys: how a key press, whatever the layout made of it,
// finds its row, and that no such key is also a button's or another row's.

#include <gtest/gtest.h>

#include "calculator_screen/model/calculator_input_formatter.h"
#include "calculator_screen/model/window_keys.h"

namespace {

struct Press {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  WindowAction action;  // None: no window-level key
};

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift =
    Qt::ControlModifier | Qt::ShiftModifier;

const Press kPresses[] = {
    {"question mark, Shift reported", Qt::Key_Question, kCtrlShift,
     WindowAction::Shortcuts},
    {"question mark alone", Qt::Key_Question, kCtrl, WindowAction::Shortcuts},
    {"slash with Shift", Qt::Key_Slash, kCtrlShift, WindowAction::Shortcuts},
    {"slash without Shift is no shortcut", Qt::Key_Slash, kCtrl,
     WindowAction::None},
    {"plain question mark is typing", Qt::Key_Question, Qt::ShiftModifier,
     WindowAction::None},
    {"plus with Shift", Qt::Key_Plus, kCtrlShift, WindowAction::ZoomIn},
    {"equals with Shift", Qt::Key_Equal, kCtrlShift, WindowAction::ZoomIn},
    {"equals", Qt::Key_Equal, kCtrl, WindowAction::ZoomIn},
    {"keypad plus", Qt::Key_Plus, kCtrl | Qt::KeypadModifier,
     WindowAction::ZoomIn},
    {"minus", Qt::Key_Minus, kCtrl, WindowAction::ZoomOut},
    {"keypad minus", Qt::Key_Minus, kCtrl | Qt::KeypadModifier,
     WindowAction::ZoomOut},
    {"zero", Qt::Key_0, kCtrl, WindowAction::ZoomReset},
    {"keypad zero", Qt::Key_0, kCtrl | Qt::KeypadModifier,
     WindowAction::ZoomReset},
    {"H", Qt::Key_H, kCtrl, WindowAction::History},
    {"Shift makes another letter shortcut", Qt::Key_H, kCtrlShift,
     WindowAction::None},
    {"Alt is another shortcut", Qt::Key_H, kCtrl | Qt::AltModifier,
     WindowAction::None},
    {"a typed minus", Qt::Key_Minus, Qt::NoModifier, WindowAction::None},
    {"copy is no window action", Qt::Key_C, kCtrl, WindowAction::None},
};

}  // namespace

TEST(WindowKeysTest, PressFindsItsRow) {
  for (const Press& press : kPresses) {
    const WindowKey* row = windowActionKey(press.key, press.modifiers);
    const WindowAction found =
        row != nullptr ? row->action : WindowAction::None;
    EXPECT_EQ(found, press.action) << press.name;
  }
}

// Every key of a window-level row finds that row again, and none of them is
// a button's key or means anything to the entry model.
TEST(WindowKeysTest, ActionKeysAreTheirRowsAlone) {
  int actionKeys = 0;
  for (const WindowKey& row : kWindowKeys) {
    if (row.action == WindowAction::None) continue;
    ASSERT_GT(row.keyCount(), 0) << row.description;
    for (int i = 0; i < row.keyCount(); ++i) {
      const QKeyCombination key = row.keys[static_cast<size_t>(i)];
      ++actionKeys;
      EXPECT_EQ(windowActionKey(key.key(), key.keyboardModifiers()), &row)
          << row.description;
      EXPECT_EQ(CalculatorInputFormatter::forKey(key.key(),
                                                 key.keyboardModifiers(), {})
                    .command,
                Command::None)
          << row.description;
      for (const ButtonKey::Match match :
           {ButtonKey::Match::KeyCode, ButtonKey::Match::PlainKeyCode})
        EXPECT_EQ(buttonForKeyCode(match, key.key(), key.keyboardModifiers()),
                  nullptr)
            << row.description;
    }
  }
  EXPECT_EQ(actionKeys, 7);
}

// A row shows keys or names its input, never neither.
TEST(WindowKeysTest, EveryRowHasKeysOrAnInput) {
  for (const WindowKey& row : kWindowKeys)
    EXPECT_NE(row.keyCount() > 0, row.input != nullptr) << row.description;
}
