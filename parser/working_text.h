#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

// A stretch of an evaluation text during evaluation: characters as they
// stand, or a value computed by an earlier stage. A value keeps its exact
// form and its digits are written only when a later stage needs them as
// characters, so a long power or factorial is not written and read back
// between stages.
class Piece {
 public:
  static Piece text(std::string chars);
  static Piece number(mpq_class value);

  bool isValue() const { return value_.has_value(); }
  const mpq_class& value() const { return *value_; }
  // The characters of this stretch: a value as its number text.
  const std::string& chars() const;

 private:
  std::optional<mpq_class> value_;
  mutable std::string chars_;
};

// An evaluation text as a run of pieces.
using WorkingText = std::vector<Piece>;

// The characters of the whole text.
std::string flatten(const WorkingText& text);

// Builds a working text piece by piece, joining neighbouring characters
// into one piece.
class WorkingTextBuilder {
 public:
  void addChar(char c) { chars_ += c; }
  void addPiece(Piece piece);
  WorkingText take();

 protected:
  void flushChars();

  WorkingText pieces_;
  std::string chars_;  // characters after the last finished piece
};

// The terms of a text split at its "+" and "-" separators: one term more
// than operators (none at all for the empty text).
struct TermList {
  std::vector<WorkingText> terms;
  std::vector<char> operators;
};
