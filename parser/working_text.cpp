/*
 * Turns a stretch of an evaluation text into either literal characters or an exact value, and
 * builds such texts in order. A value piece writes its number text only when chars() is first
 * asked for it, then keeps that text in the mutable chars_ for later calls. The builder collects
 * single characters in chars_ and turns them into one text piece whenever a value piece is added
 * or the text is taken, so neighbouring characters always form one piece and pieces keep their
 * order.
 */
#include "working_text.h"

#include "math_lib_operations/number_text.h"

Piece Piece::text(std::string chars) {
  Piece piece;
  piece.chars_ = std::move(chars);
  return piece;
}

Piece Piece::number(mpq_class value) {
  Piece piece;
  piece.value_ = std::move(value);
  return piece;
}

const std::string& Piece::chars() const {
  // An empty chars_ on a value piece means its text has not been written yet; after the first call
  // the cached text is returned without formatting the value again.
  if (value_ && chars_.empty()) chars_ = mlo::toNumberText(*value_);
  return chars_;
}

std::string flatten(const WorkingText& text) {
  std::string result;
  // Each value piece is formatted here if no earlier call to chars() has done it.
  for (const Piece& piece : text) result += piece.chars();
  return result;
}

void WorkingTextBuilder::addPiece(Piece piece) {
  // Pending characters are flushed first, so they land before the value piece, as they did in the
  // text.
  flushChars();
  pieces_.push_back(std::move(piece));
}

WorkingText WorkingTextBuilder::take() {
  flushChars();
  // Characters still pending at the end become the last piece before the pieces are handed over.
  WorkingText done = std::move(pieces_);
  // The moved-from vector is cleared so it is left empty and the builder can start a new text.
  pieces_.clear();
  return done;
}

void WorkingTextBuilder::flushChars() {
  // An empty buffer adds no piece, so two value pieces in a row have no empty text piece between
  // them.
  if (chars_.empty()) return;
  pieces_.push_back(Piece::text(std::move(chars_)));
  chars_.clear();
}
