// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <QtGlobal>

#include <array>

#include "calculator_screen/model/button_keys.h"

// What a key of the window as a whole does: it opens a window or changes
// the view, never the expression. The screen emits it; the window's owner
// serves it.
enum class WindowAction {
  None,  // the row is served where its key arrives (the model, a widget)
  History,
  Shortcuts,
  ZoomIn,
  ZoomOut,
  ZoomReset,
};

// The groups of the shortcuts window, in its order.
enum class KeyGroup { Entering, Editing, Results, Recall, View, Help };

// The group of a button's key.
constexpr KeyGroup groupOf(const Action& action) {
  switch (action.command) {
    case Command::Clear:
    case Command::Delete: return KeyGroup::Editing;
    case Command::Answer:
    case Command::Evaluate: return KeyGroup::Results;
    case Command::Help: return KeyGroup::Help;
    default: return KeyGroup::Entering;
  }
}

// A key, or another input, that no button has. `keys` are the key
// combinations that do it, in the order people are shown them; a row for
// something that is not a key (the wheel, a menu item) has none and says
// what it is in `input`, with `inputModifiers` held. Texts are English
// sources in the context "WindowKeys".
struct WindowKey {
  KeyGroup group;
  std::array<QKeyCombination, 4> keys;  // unused places are Qt::Key_unknown
  const char* description;
  WindowAction action = WindowAction::None;
  const char* input = nullptr;  // for a row without keys
  Qt::KeyboardModifiers inputModifiers = Qt::NoModifier;

  constexpr int keyCount() const {
    int count = 0;
    for (const QKeyCombination& key : keys)
      if (key.key() != Qt::Key_unknown) ++count;
    return count;
  }
};

// Every key and input the window understands besides the buttons' keys
// (kButtonKeys). The shortcuts window, the README's table and the screen's
// window-level keys read this one list.
// clang-format off
inline constexpr std::array<WindowKey, 24> kWindowKeys{{
    {KeyGroup::Entering,
     {Qt::Key_Comma},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Enters the decimal point where the desktop writes "
                       "decimals with a comma")},
    {KeyGroup::Entering,
     {Qt::Key_Right},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Moves power and root entry on, closing the exponent, "
                       "the degree or the radicand")},
    {KeyGroup::Entering,
     {Qt::Key_Tab, Qt::ShiftModifier | Qt::Key_Tab},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Moves the focus to the display, the result line and "
                       "every button in turn")},
    {KeyGroup::Entering,
     {Qt::Key_Space},
     QT_TRANSLATE_NOOP("WindowKeys", "Presses the focused button")},
    {KeyGroup::Editing,
     {Qt::ControlModifier | Qt::Key_V, Qt::ShiftModifier | Qt::Key_Insert},
     QT_TRANSLATE_NOOP("WindowKeys", "Pastes an expression")},
    {KeyGroup::Editing,
     {Qt::ControlModifier | Qt::Key_A},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Selects the whole display or the whole result")},
    {KeyGroup::Editing,
     {Qt::Key_Menu, Qt::ShiftModifier | Qt::Key_F10},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Opens the context menu of the display or the result "
                       "line")},
    {KeyGroup::Editing,
     {Qt::Key_Escape},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Closes the help or the keyboard shortcuts")},
    {KeyGroup::Results,
     {Qt::Key_Equal, Qt::Key_Enter},
     QT_TRANSLATE_NOOP("WindowKeys", "Evaluates the expression")},
    {KeyGroup::Results,
     {Qt::ControlModifier | Qt::Key_C},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Copies the selection, or else the whole result")},
    {KeyGroup::Results,
     {Qt::Key_PageUp, Qt::Key_PageDown},
     QT_TRANSLATE_NOOP("WindowKeys", "Scrolls a long result by a page")},
    {KeyGroup::Results,
     {Qt::ControlModifier | Qt::Key_Home, Qt::ControlModifier | Qt::Key_End},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Scrolls to the start or the end of a long result")},
    {KeyGroup::Results,
     {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "On the result line, moves its caret, Up and Down by "
                       "a line")},
    {KeyGroup::Results,
     {Qt::Key_Home, Qt::Key_End},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "On the result line, moves the caret to the start or "
                       "the end, on the display, scrolls to its start or "
                       "end")},
    {KeyGroup::Results,
     {Qt::ShiftModifier | Qt::Key_Left, Qt::ShiftModifier | Qt::Key_Right,
      Qt::ShiftModifier | Qt::Key_Home, Qt::ShiftModifier | Qt::Key_End},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "On the result line, selects as the caret moves, with "
                       "every caret key")},
    {KeyGroup::Recall,
     {Qt::Key_Up},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Recalls the expression evaluated before the one "
                       "shown")},
    {KeyGroup::Recall,
     {Qt::Key_Down},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Recalls the one after it, or past the newest the "
                       "expression being edited")},
    {KeyGroup::Recall,
     {Qt::ControlModifier | Qt::Key_H},
     QT_TRANSLATE_NOOP("WindowKeys", "Opens the history window"),
     WindowAction::History},
    {KeyGroup::View,
     {Qt::ControlModifier | Qt::Key_Plus, Qt::ControlModifier | Qt::Key_Equal},
     QT_TRANSLATE_NOOP("WindowKeys", "Zooms in"),
     WindowAction::ZoomIn},
    {KeyGroup::View,
     {Qt::ControlModifier | Qt::Key_Minus},
     QT_TRANSLATE_NOOP("WindowKeys", "Zooms out"),
     WindowAction::ZoomOut},
    {KeyGroup::View,
     {Qt::ControlModifier | Qt::Key_0},
     QT_TRANSLATE_NOOP("WindowKeys", "Resets the zoom"),
     WindowAction::ZoomReset},
    {KeyGroup::View,
     {},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Zooms in or out over the display or the result line"),
     WindowAction::None,
     //: The mouse wheel, turned with a modifier key held (named before it).
     QT_TRANSLATE_NOOP("WindowKeys", "Wheel"),
     Qt::ControlModifier},
    {KeyGroup::View,
     {},
     QT_TRANSLATE_NOOP("WindowKeys",
                       "Groups the digits in threes, by spacing alone"),
     WindowAction::None,
     //: Where the switch is: the item "Group Digits" of the context menus.
     QT_TRANSLATE_NOOP("WindowKeys", "Group Digits in the context menu")},
    {KeyGroup::Help,
     {Qt::ControlModifier | Qt::Key_Question,
      Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Slash},
     QT_TRANSLATE_NOOP("WindowKeys", "Shows the keyboard shortcuts"),
     WindowAction::Shortcuts},
}};
// clang-format on

// The row of a window-level key (one whose action is not None) that a key
// press with `key` and `modifiers` gives, or null. The keypad does not
// matter, and Shift may be part of the sign itself: Ctrl+? arrives as
// Ctrl+Shift+? or as Ctrl+Shift+/, Ctrl+Plus as Ctrl+Shift+Plus, Ctrl+Shift+=
// or the keypad's plus. A letter with Shift is another key.
const WindowKey* windowActionKey(int key, Qt::KeyboardModifiers modifiers);
