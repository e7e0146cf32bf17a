#pragma once

#include <array>

class CalculatorScreenState;

// One button of the calculator's grid: its image, its width, what it tells
// assistive technology, and the model handler it calls.
struct ButtonEntry {
  int row;            // 1 to 5, top to bottom
  const char* image;  // file name in the image directory
  int width;
  const char* name;         // accessible name
  const char* description;  // accessible description
  void (*press)(CalculatorScreenState&);
};

// The grid, row by row, left to right in each row.
extern const std::array<ButtonEntry, 23> kButtonTable;
