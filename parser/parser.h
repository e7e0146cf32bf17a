#pragma once

#include <string>
#include <string_view>

// The expression engine: evaluation text in, result text out.
//
// Calculate answers every text: a number text, a lone term returned as
// entered, "" for the empty text, "Syntax Error" or "Math Error".
// Everything else in the class is an implementation stage.
class Parser {
 public:
  static std::string Calculate(std::string_view text);

 private:
  friend struct ParserStages;  // lets the tests reach the stages one by one
};
