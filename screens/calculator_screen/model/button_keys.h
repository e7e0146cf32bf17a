// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <Qt>

#include <array>

// What a button or a key does to the calculator. The right arrow, Up and
// Down are keys without buttons: the model's keyboard rules
// (CalculatorInputFormatter::forKey) name them. The screen serves Help; the
// entry model (CalculatorScreenState::perform) serves every other command.
enum class Command {
  None,      // the key means nothing to the calculator
  Help,      // open the help dialog
  Clear,     // C
  Delete,    // DEL, Backspace: delete the last entered symbol
  Answer,    // ANS: enter the last result
  Symbol,    // enter `symbol` as its button does
  Power,     // the power button
  Root,      // the root button
  Evaluate,  // "=", Enter, the keypad's Enter
  Close,     // right arrow: close the exponent, the degree or the radicand
  Older,     // Up: recall the expression evaluated before the one shown
  Newer,     // Down: recall the one after it, or past the newest the draft
};

struct Action {
  Command command = Command::None;
  QChar symbol;  // only for Command::Symbol

  friend constexpr bool operator==(const Action&, const Action&) = default;
};

// The key of one button: how people write it, the logical key (layout and
// Shift applied), and what the button does.
struct ButtonKey {
  Action action;
  const char* label;  // in the accessible description and the README
  Qt::Key key;
  // How a key press is recognised as this button's key:
  // - Typed: by the character the keyboard layout types (whatever key gives
  //   it); `key` is the usual one.
  // - KeyCode: by the key code, whatever the modifiers (Enter, Backspace).
  // - PlainKeyCode: by the key code, unless Ctrl, Alt or Meta make it a
  //   shortcut. The entry model's keyboard rules leave these keys alone; the
  //   screen presses their buttons.
  enum class Match { Typed, KeyCode, PlainKeyCode } match;
};

// Every button's key: the help button of the display panel first, then the
// grid row by row, left to right in each row. This is the only place that
// names a button's key.
inline constexpr std::array<ButtonKey, 24> kButtonKeys{{
    {{Command::Help, {}}, "F1", Qt::Key_F1, ButtonKey::Match::PlainKeyCode},
    {{Command::Clear, {}},
     "Escape",
     Qt::Key_Escape,
     ButtonKey::Match::PlainKeyCode},
    {{Command::Delete, {}},
     "Backspace",
     Qt::Key_Backspace,
     ButtonKey::Match::KeyCode},
    {{Command::Answer, {}}, "A", Qt::Key_A, ButtonKey::Match::PlainKeyCode},
    {{Command::Symbol, u'*'}, "*", Qt::Key_Asterisk, ButtonKey::Match::Typed},
    {{Command::Symbol, u'%'}, "%", Qt::Key_Percent, ButtonKey::Match::Typed},
    {{Command::Symbol, u'7'}, "7", Qt::Key_7, ButtonKey::Match::Typed},
    {{Command::Symbol, u'8'}, "8", Qt::Key_8, ButtonKey::Match::Typed},
    {{Command::Symbol, u'9'}, "9", Qt::Key_9, ButtonKey::Match::Typed},
    {{Command::Symbol, u'/'}, "/", Qt::Key_Slash, ButtonKey::Match::Typed},
    {{Command::Power, {}},
     "^",
     Qt::Key_AsciiCircum,
     ButtonKey::Match::PlainKeyCode},
    {{Command::Symbol, u'4'}, "4", Qt::Key_4, ButtonKey::Match::Typed},
    {{Command::Symbol, u'5'}, "5", Qt::Key_5, ButtonKey::Match::Typed},
    {{Command::Symbol, u'6'}, "6", Qt::Key_6, ButtonKey::Match::Typed},
    {{Command::Symbol, u'-'}, "-", Qt::Key_Minus, ButtonKey::Match::Typed},
    {{Command::Root, {}}, "@", Qt::Key_At, ButtonKey::Match::PlainKeyCode},
    {{Command::Symbol, u'1'}, "1", Qt::Key_1, ButtonKey::Match::Typed},
    {{Command::Symbol, u'2'}, "2", Qt::Key_2, ButtonKey::Match::Typed},
    {{Command::Symbol, u'3'}, "3", Qt::Key_3, ButtonKey::Match::Typed},
    {{Command::Symbol, u'+'}, "+", Qt::Key_Plus, ButtonKey::Match::Typed},
    {{Command::Symbol, u'!'}, "!", Qt::Key_Exclam, ButtonKey::Match::Typed},
    {{Command::Symbol, u'0'}, "0", Qt::Key_0, ButtonKey::Match::Typed},
    {{Command::Symbol, u'.'}, ".", Qt::Key_Period, ButtonKey::Match::Typed},
    {{Command::Evaluate, {}},
     "Enter",
     Qt::Key_Return,
     ButtonKey::Match::KeyCode},
}};

// The key of the button that does `action`. Used in constant expressions:
// an action without a button does not compile.
constexpr const ButtonKey& buttonKey(const Action& action) {
  for (const ButtonKey& key : kButtonKeys)
    if (key.action == action) return key;
  throw "no button does this";
}

// The button of `match` whose key code is `key`, or null. A PlainKeyCode
// key with Ctrl, Alt or Meta is a shortcut, never a button's key.
const ButtonKey* buttonForKeyCode(ButtonKey::Match match, int key,
                                  Qt::KeyboardModifiers modifiers);
