#pragma once

#include <QString>
#include <Qt>

#include <array>

class CalculatorScreenState;
class QKeyEvent;

// The key that stands for a button.
struct ButtonKey {
  // How people write the key: in the accessible description and the README.
  const char* label;
  Qt::Key key;  // the logical key (layout and Shift applied)
  // Who acts on it: the entry model's keyboard rules (typed symbols, Enter,
  // Backspace), or the screen, which runs the button's own handler.
  enum class Road { Model, Screen } road;
};

// One button of the calculator: its image, its width, what it tells
// assistive technology, its key, and the model handler it calls.
struct ButtonEntry {
  int row;            // 1 to 5: the grid, top to bottom; 0: the display panel
  const char* image;  // file name in the image directory
  int width;
  const char* name;         // accessible name
  const char* description;  // accessible description, without the key
  ButtonKey key;
  // The model handler; null for the help button, which the screen serves.
  void (*press)(CalculatorScreenState&);
};

// Every button: the help button of the display panel first, then the grid
// row by row, left to right in each row.
extern const std::array<ButtonEntry, 24> kButtonTable;

// The accessible description with the button's key: "…, key ^".
QString describedWithKey(const ButtonEntry& entry);

// The button whose key the screen handles and that `event` presses, or null.
// Ctrl, Alt and Meta make a shortcut, never a button's key.
const ButtonEntry* buttonForKey(const QKeyEvent& event);
