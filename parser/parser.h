#pragma once

#include <string>
#include <string_view>

class PieceSink;  // the engine's own stages, in pieces.h

// The expression engine: evaluation text in, result text out.
class Parser {
 public:
  // A number text; a lone term as it was entered ("007", "2."); "" for the
  // empty text; "Syntax Error" for a text the syntax check refuses; "Math
  // Error" when a value does not exist or is too large to write.
  static std::string Calculate(std::string_view text);

 private:
  friend struct ParserStages;  // lets the tests drive the stage on its own

  // Replaces every power, root and factorial by its value, handing the text
  // on as the scan goes: each value is computed when the scan reaches it.
  static void SolveUnaryOps(std::string_view text, PieceSink& out);
};
