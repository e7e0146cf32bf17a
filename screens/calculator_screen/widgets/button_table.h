// SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

#include "calculator_screen/model/button_keys.h"

// One button of the calculator: its image, its width, what it tells
// assistive technology, and its key with the command it runs (the entry
// model's button_keys.h).
struct ButtonEntry {
  int row;            // 1 to 5: the grid, top to bottom; 0: the display panel
  const char* image;  // file name in the image directory
  int width;
  // English source texts, translated in the context "ButtonTable" (see
  // buttonName and describedWithKey).
  const char* name;         // accessible name
  const char* description;  // accessible description, without the key
  const ButtonKey& key;     // Command::Help for the help button
};

// Every button: the help button of the display panel first, then the grid
// row by row, left to right in each row (the order of kButtonKeys).
extern const std::array<ButtonEntry, 24> kButtonTable;

// The accessible name in the program's language: "Seven".
QString buttonName(const ButtonEntry& entry);

// A key as a synthesizer should hear it, in the program's language: a sign
// by its name ("caret" for "^", "at sign" for "@"), any other key by its
// label ("7", "Enter").
QString keyWords(const ButtonKey& key);
// The same for a key written `label` ("?", "=", "7", "Tab").
QString keyWords(const char* label);

// The accessible description with the button's key in words, in the
// program's language: "…, key caret".
QString describedWithKey(const ButtonEntry& entry);
